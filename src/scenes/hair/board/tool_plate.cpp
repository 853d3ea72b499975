/*
 * Slides in a plate with a band or pin on it, lets a finger carry that tool to its place in the
 * hair, then clears plate and tool away. offer() sets use_, which decides the sprite and the
 * target that pickUp(), drag() and release() work with, and drop() clears it. Targets are keyed by
 * the address of each ToolUse in the board's plan, so the board must outlive this object and
 * offer() needs the plan's own entry, not a copy.
 */
#include "scenes/hair/board/tool_plate.h"

#include "kit/scene_kit.h"
#include "scenes/hair/hair_scene.h"

namespace wedding {
namespace {

constexpr Point kPlateIn{109.45f - kHairMargin, 416.16f};
constexpr Point kPlateOut = kPlateIn - Point{300, 0};
constexpr Point kPlatePoint{171.35f - kHairMargin, 416.16f};
constexpr Seconds kSlideTime = 0.3s;
/// A held tool stays clear of the child's hand.
constexpr Point kLift{0, 100};

constexpr int kToolZ = 2;

}  // namespace

ToolPlate::ToolPlate(Node* scene, const BoardRecord& board)
    : shift_(board.interfaceShift),
      // A hand may rest on the plate; what is taken is the tool on it.
      plate_(asScenery(createSprite(scene, "HS_PlateWithHand.png", kPlateOut + shift_))),
      band_(createSprite(scene, kBandImage, kParked, kToolZ)),
      pin_(createSprite(scene, kPinImage, kParked, kToolZ)) {
    // On the wide screen the plate is not quite out of sight when it is out.
    plate_->setVisible(false);
    for (const auto& [stage, task] : board.plan)
        if (const auto* use = std::get_if<ToolUse>(&task)) addTargets(scene, *use);
}

void ToolPlate::addTargets(Node* scene, const ToolUse& use) {
    if (use.hasTargetZone) {
        Sprite* zone = targetZones_[&use] = createSprite(scene, kBandImage, use.hint);
        zone->setVisible(false);
    }
    if (use.placedPin) {
        Sprite* pin = placedPins_[&use] = addPlacedPin(scene, *use.placedPin);
        pin->setOpacity(0);
    }
}

void ToolPlate::HandPlateEntry() {
    plate_->stopAllActions();
    plate_->setVisible(true);
    plate_->run(moveTo(kPlateIn + shift_, kSlideTime));
}

void ToolPlate::HandPlateExit() {
    plate_->stopAllActions();
    plate_->run(sequence(moveTo(kPlateOut + shift_, kSlideTime), hide()));
}

void ToolPlate::offer(const ToolUse& use) {
    use_ = &use;
    HandPlateEntry();
    tool()->run(moveTo(kPlatePoint + shift_, kSlideTime));
}

bool ToolPlate::pickUp(Point finger) {
    // use_ is tested first because tool() reads through it.
    if (!use_ || !answersTouch(*tool()) || !tool()->contains(finger)) return false;
    held_ = true;
    return true;
}

bool ToolPlate::drag(Point finger) {
    tool()->setPosition(finger + kLift);
    if (!hasArrived()) return false;
    drop();
    return true;
}

// For a zone, overlapping boxes are enough; otherwise the tool must cover one point, which is the
// hint when there is no drop point.
bool ToolPlate::hasArrived() const {
    if (use_->hasTargetZone) return tool()->boundingBox().intersects(targetZones_.at(use_)->boundingBox());
    return tool()->contains(use_->dropPoint.value_or(use_->hint));
}

void ToolPlate::drop() {
    HandPlateExit();
    // tool() and both maps are looked up through use_, so it is cleared only after everything is
    // put away.
    park(tool());
    if (use_->hasTargetZone) park(targetZones_.at(use_));
    if (use_->placedPin) placedPins_.at(use_)->setOpacity(255);
    use_ = nullptr;
    held_ = false;
}

// use_ stays set, so the tool can be picked up again. A returnPoint is used as written, without
// shift_.
void ToolPlate::release() {
    tool()->run(moveTo(use_->returnPoint.value_or(kPlatePoint + shift_), kReturnTime));
    held_ = false;
}

}  // namespace wedding
