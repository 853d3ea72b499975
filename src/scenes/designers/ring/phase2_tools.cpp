// The five tools of the ring workshop.

#include <algorithm>

#include "kit/scene_kit.h"
#include "scenes/designers/ring/phase2.h"

namespace wedding {
namespace {

// How one tool behaves; kTools is indexed by Tool, so its rows must keep that order, as must the
// handlers listed in moveTool.
struct ToolSpec {
    /// Where it works, counted from the finger, and how widely.
    Point probeOffset;
    float probeScale;
    // Whether picking the tool up zooms the view in on the ring.
    bool zooms;
    WorkshopHints::Kind hint;
    std::string_view voice;
};

using enum WorkshopHints::Kind;
constexpr ToolSpec kTools[] = {
    {{0, 60}, 1, true, Towel, "need to clean it.mp3"},
    {{-20, 80}, 0.3f, true, Hammer, "use the hammer carefully.mp3"},
    {{40, 100}, 0.3f, true, Torch, "fix the problem.mp3"},
    {{0, 0}, 1, false, Diamond, "choose a stunning diamond for the ring.mp3"},
    {{40, 210}, 0.5f, false, Spray, "add some shine to the ring.mp3"},
};

/// Where the hammer stands for each dent.
constexpr Point kStrikePoints[] = {{429.14f, 313.12f}, {544.95f, 414.95f}, {771.57f, 298.14f}};

/// Where the torch lands for a crack, and the two points between which it then works.
struct Weld {
    Point start, a, b;
};
// The index is that of the crack in the view's list. For the first one the torch lands at (312.36,
// 253.22), then swings between a point 20 to the right of that and one 20 below it.
constexpr Weld kWelds[] = {
    {{312.36f, 253.22f}, {332.36f, 253.22f}, {312.36f, 233.22f}},
    {{671.74f, 197.31f}, {711.74f, 197.31f}, {691.74f, 177.31f}},
    {{405.18f, 382}, {425.18f, 382}, {405.18f, 362}},
    {{605.85f, 365.03f}, {635.85f, 365.03f}, {595.85f, 355.03f}},
};

constexpr Point kZoomPoint{476.85f, 467.07f};
constexpr Point kDiamondTarget{523.98f, 279.17f};
constexpr Point kSprayTarget{528.97f, 529.76f};
constexpr Point kTorchTip{120, 150};
constexpr Point kSprayNozzle{57, 179};
// Marks a dent or crack as dealt with from the moment it is hit, before its animation has ended.
constexpr int kStruckTag = 100;

/// Adds particles that move with the tool.
ParticleSystem* emitFrom(Sprite* tool, std::string_view file, Point position, int z = 100) {
    ParticleSystem* particles = AddParticle(tool, file, position, false, false, z);
    particles->setGrouped(true);
    return particles;
}

Action hopTo(Point position, Seconds duration = 0.3s) {
    return jumpTo(position, 50, 1, duration);
}

// The view of the name is kept until the action runs, so the text must live that long; string
// literals do.
Action sound(std::string_view file) {
    return call([file] { playSFX(file); });
}

// An empty list counts as all struck.
bool allStruck(std::span<Sprite* const> damages) {
    return std::ranges::all_of(damages, [](const Sprite* damage) { return damage->tag() == kStruckTag; });
}

}  // namespace

void Phase2::createToolView() {
    tools_.emplace(this, slider_);
    emitFrom(tools_->held[Torch], "P2_Welding_1.plist", kTorchTip, 0);
}

void Phase2::pickTool(Tool tool) {
    const ToolSpec& spec = kTools[tool];
    TapButtonSound();
    if (spec.zooms) view_->ZoomIn(kZoomPoint, 1.5f);
    hints_->setIndication(spec.hint);
    // The torch is picked four times, and its line comes at any of them.
    if (!introduced_[tool] && (tool != Torch || rng().below(2) == 0)) {
        introduced_[tool] = true;
        playSound(spec.voice);
    }
    holdingTool_ = true;
    tool_ = tool;
    // The icon makes way for the held tool, and toolTouchEnd shows it again.
    tools_->icons[tool]->setVisible(false);
    heldTool()->setPosition(touchPoint());
}

void Phase2::moveTool(Point onScreen) {
    static constexpr std::array uses{&Phase2::useTowel, &Phase2::useHammer, &Phase2::useTorch, &Phase2::useDiamond,
                                     &Phase2::useSpray};
    setNavButtonsVisible(false);
    heldTool()->setPosition(touchPoint());
    // The probe has to be placed before the tool is used, because each handler tests against it. A
    // tool that is done still follows the finger but has no further effect.
    DummuMoveAction(onScreen);
    if (!done_[tool_]) (this->*uses[tool_])();
}

void Phase2::DummuMoveAction(Point onScreen) {
    view_->placeProbe(onScreen, kTools[tool_].probeOffset, kTools[tool_].probeScale);
}

void Phase2::useTowel() {
    const auto spots = view_->damages(Damage::Dirt);
    const auto isGone = [](const Sprite* spot) { return spot->opacity() == 0; };
    for (Sprite* spot : spots) {
        // Spots already rubbed away are skipped, so they neither sound nor clear the hint again.
        if (isGone(spot) || !spot->boundingBox().intersects(view_->probe())) continue;
        hints_->setIndication(Hint::None);
        playRubSFX("towel rub.mp3");
        view_->rub(spot);
    }
    if (!std::ranges::all_of(spots, isGone)) return;

    // In this order, so that a completion burst takes the place of the tool's, and not the other way round.
    ToolDone();
    markDone(0.1s);
    toolTouchEnd();
}

void Phase2::playRubSFX(std::string_view file) {
    // useTowel asks for the sound on every move over dirt; the gate lets it start at most once in
    // half a second.
    if (rubGate_.isHeld()) return;
    rubGate_.hold(0.5s);
    replaceSound(rubSound_, file);
}

void Phase2::useHammer() {
    const auto dents = view_->damages(Damage::Dent);
    for (std::size_t index = 0; index < dents.size(); ++index) {
        if (!strikes(dents[index])) continue;
        Action blow = sequence(rotateBy(15, 0.4s), sound("Hammer.mp3"), rotateBy(-15, 0.1s));
        // The hop takes 0.3 s and the two blows 2 * (0.4 + 0.1) = 1 s, so the tool is finished
        // after 1.3 s, the delay used for the burst below. It goes home 0.1 s later.
        heldTool()->run(sequence(hopTo(kStrikePoints[index]), repeat(std::move(blow), 2), wait(0.1s),
                                 call([this] { toolTouchEnd(); })));
        view_->flatten(dents[index]);
    }
    if (!allStruck(dents)) return;

    markDone(1.3s);
    scheduleToolDone(1.3s);
    scheduleOnce("fdsf", 1.4s, [this] { playSound("welldone.mp3"); });
}

void Phase2::useTorch() {
    const auto cracks = view_->damages(Damage::Crack);
    for (std::size_t index = 0; index < cracks.size(); ++index) {
        if (!strikes(cracks[index])) continue;
        const Weld& weld = kWelds[index];
        // The hop of 0.3 s and two swings of 1 s each make 2.3 s, again the delay used below. The
        // crack disappears at 1.9 s, while the torch is still over it.
        heldTool()->run(sequence(hopTo(weld.start), call([this] { weldingParticle(); }),
                                 repeat(sequence(moveTo(weld.a, 0.5s), moveTo(weld.b, 0.5s)), 2), wait(0.1s),
                                 call([this] { toolTouchEnd(); })));
        cracks[index]->run(sequence(wait(1.9s), scaleTo(0.0f, 0s), fadeOut(0s)));
    }
    if (!allStruck(cracks)) return;

    markDone(2.3s);
    scheduleToolDone(2.3s);
}

void Phase2::weldingParticle() {
    // Lasts as long as the two swings that follow it.
    emitFrom(tools_->held[Torch], "P2_Welding_2.plist", kTorchTip)->setDuration(2s);
    playSFX("Welding.mp3");
}

void Phase2::useDiamond() {
    if (!view_->probe().contains(kDiamondTarget)) return;
    letGo(5s);
    // Set directly instead of through markDone, so the icon is not dimmed and there is no burst on
    // the ring.
    done_[Diamond] = true;
    scheduleToolDone(0s);

    heldTool()->run(sequence(hopTo({529.97f, 243.23f}, 0.5s), place(kParked)));
    tools_->icons[Diamond]->run(sequence(wait(1s), show()));
    // The stone begins to appear just before the hop ends at 0.5 s and the held diamond is parked,
    // so there is no gap between the two.
    view_->stone()->run(sequence(wait(0.49s), fadeIn(0.1s)));
    slider_.ExitSpriteTool(tools_->nodes, Wing::Left, 0s);
    slider_.EntrySpriteTool(stones_->nodes, Wing::Right, 0.7s);
}

void Phase2::useSpray() {
    if (!view_->probe().contains(kSprayTarget)) return;
    letGo(5s);
    sprayParticle();
    // The moves add up to 0.3 + 0.5 + 1 + 0.5 = 2.3 s, so the burst at 2.1 s comes just before the
    // can goes home. The sound is a separate action, repeated for 6 * 0.3 = 1.8 s.
    heldTool()->run(sequence(moveTo({465.91f, 376.17f}, 0.3s), moveTo({277.22f, 361.2f}, 0.5s),
                             moveTo({487.88f, 233.41f}, 1s), moveTo({200.35f, 230.41f}, 0.5s),
                             call([this] { toolTouchEnd(); })));
    heldTool()->run(repeat(sequence(wait(0.3s), sound("spray.mp3")), 6));
    view_->shine();
    markDone(2.1s);
    scheduleToolDone(2.1s);
}

void Phase2::sprayParticle() {
    Sprite* can = tools_->held[Spray];
    can->run(repeat(playFrames({"p2_Use_5_0.png", "p2_Use_5_1.png"}, 0.1s), 12));
    emitFrom(can, "p2_Spray.plist", kSprayNozzle)->setDuration(2.3s);
}

bool Phase2::strikes(Sprite* damage) {
    // A damage scaled down to nothing is already repaired and cannot be hit again.
    if (damage->scale().x <= 0 || !damage->boundingBox().intersects(view_->probe())) return false;
    damage->setTag(kStruckTag);
    // Longer than the 1.4 s of the hammer and the 2.4 s of the torch; toolTouchEnd then asks for
    // 0.7 s.
    letGo(10s);
    return true;
}

// Ends the finger's part while the tool works on by itself. tool_ is left unchanged, because
// markDone and toolTouchEnd still find the icon by it.
void Phase2::letGo(Seconds lockTime) {
    setNavButtonsVisible(true);
    hints_->setIndication(Hint::None);
    lock_.HoldTouchOff(lockTime);
    holdingTool_ = false;
}

void Phase2::markDone(Seconds burstDelay) {
    done_[tool_] = true;
    tools_->icons[tool_]->setOpacity(kSpent);
    burstOn(view_->ring(), burstDelay);
}

void Phase2::scheduleToolDone(Seconds delay) {
    scheduleOnce("ToolDone", delay, [this] { ToolDone(); });
}

void Phase2::ToolDone() {
    outerBox_->run(rotateBy(360, 0.5s));
    ViewComplete();
}

void Phase2::toolTouchEnd() {
    view_->ZoomOut();
    lock_.HoldTouchOff(0.7s);
    holdingTool_ = false;

    Sprite* icon = tools_->icons[tool_];
    icon->run(sequence(wait(0.5s), show()));
    // Clears what may still be running on the tool, so that nothing disturbs its way home.
    heldTool()->stopAllActions();
    // The flight takes 0.5 s, the same as the icon's wait, so the icon appears as the tool arrives
    // and is parked. The hold of 0.7 s covers both.
    heldTool()->run(sequence(moveTo(icon->position(), 0.5s), place(kParked)));
    ViewComplete();
}

}  // namespace wedding
