/*
 * Supplies the trays, page arrows, category buttons and small helpers from which the side panels
 * are put together. The left-hand pieces are shifted outwards by `kRingPanelMargin`, while the
 * right tray and the arrows stand where the caller says. `CategoryBar` draws the choice and finds
 * the button under a point, but does not remember which one is chosen.
 */
#include "scenes/designers/ring/side_panels.h"

#include <fmt/core.h>

#include "kit/sounds.h"
#include "kit/sprites.h"

namespace wedding {
namespace {

constexpr std::string_view kFrameImage = "p2_Ring_button.png";
constexpr std::string_view kChosenFrameImage = "p2_Ring_button-select.png";

void Start_Vocal() {
    playSFX("");
}

}  // namespace

void scheduleStartVocal(Node* layer) {
    layer->scheduleOnce("Start_Vocal", 1.5s, Start_Vocal);
}

void burstAfterPick(ParticleSetup* bursts, Point position) {
    bursts->ResetParticle(false, position, 0.1s, 0.7f, true);
}

std::vector<Point> column(float x, std::initializer_list<float> heights) {
    std::vector<Point> places;
    for (const float y : heights) places.emplace_back(x, y);
    return places;
}

Sprite* addLeftPanel(Node* parent, float y, int z) {
    return asScenery(createSprite(parent, kRingTrayImage, {69 - kRingPanelMargin, y}, z));
}

Sprite* addRightPanel(Node* parent, Point position, int z) {
    Sprite* panel = asScenery(createSprite(parent, kRingTrayImage, position, z));
    panel->setFlippedX(true);
    return panel;
}

PageArrows addPageArrows(Node* parent, Point up, Point down, float downAnchorX, int z) {
    const PageArrows arrows{asControl(createSprite(parent, kRingPageUpImage, up, z)),
                            asControl(createSprite(parent, kRingPageDownImage, down, z))};
    arrows.previous->setAnchor({1, 0.5f});
    // There is no page before the first, so this arrow starts dimmed.
    arrows.previous->setOpacity(PageArrows::kDimmed);
    arrows.next->setAnchor({downAnchorX, 0.5f});
    return arrows;
}

// A hit plays the tap sound, so call this once for a tap and not as a plain query.
// `CategoryBar::numberAt` uses `isLitAt` itself and stays silent.
bool checkSpriteInterection(const Sprite* sprite, Point point) {
    if (!isLitAt(sprite, point)) return false;
    TapButtonSound();
    return true;
}

void slideByFlags(Node* node, bool first, bool second, float length, Seconds delay, Seconds duration) {
    // The move is relative, so the node slides from wherever it stands when the delay ends. Two
    // false flags send it right just as two true ones do.
    node->run(sequence(wait(delay), moveBy({first == second ? length : -length, 0}, duration)));
}

CategoryBar::CategoryBar(Node* parent, std::string_view icons, const std::array<float, 4>& heights, int z) {
    for (int index = 0; index < std::ssize(frames_); ++index) {
        Sprite* frame = frames_[index] =
            asControl(createSprite(parent, kFrameImage, {50 - kRingPanelMargin, heights[index]}, z));
        // The pattern is known only at run time, hence `fmt::runtime`. The icon is a child of its
        // frame and moves with it.
        createSprite(frame, fmt::format(fmt::runtime(icons), index + 1), frame->size().center());
    }
    highlight(1);
}

std::optional<int> CategoryBar::numberAt(Point point) const {
    for (int index = 0; index < std::ssize(frames_); ++index)
        if (isLitAt(frames_[index], point)) return index + 1;
    return std::nullopt;
}

// Every frame is set again, which clears the former choice. 3 marks `frames_[2]`, and a number
// outside 1 to 4 leaves none marked. A default-constructed bar has null frames and must not get
// here.
void CategoryBar::highlight(int number) {
    for (int index = 0; index < std::ssize(frames_); ++index)
        frames_[index]->setImage(index + 1 == number ? kChosenFrameImage : kFrameImage);
}

}  // namespace wedding
