/*
 * Runs the brush popup: opening it swaps in the given picture of the diamond, takes the shape from
 * the shared state and allows drawing half a second later. Taps choose a brush or turn the page,
 * and finger moves stamp the brush onto the strokes canvas. When it closes, ViewEnd passes a
 * picture of that canvas to onPainted and zooms out.
 */
#include "scenes/designers/ring/phase2_pencile_view.h"

#include "engine/render/renderer.h"
#include "kit/custom_actions.h"
#include "kit/popup/masking.h"
#include "kit/popup/snapshot.h"
#include "kit/scene_kit.h"
#include "scenes/designers/ring/diamond_images.h"

namespace wedding {
namespace {

constexpr int kOpenTag = 121212;
constexpr int kPanelZ = 5;
constexpr Point kDiamondPosition{512, 417};
constexpr float kDiamondScale = 0.8f;
constexpr Rect kPaintArea{355, 300, 680, 555};

constexpr int kRainbowBrush = 1;
// Button n takes entry n - 1, and the length of the table sets the number of buttons. Button 1 is
// the rainbow, so the first entry is not used as a colour but keeps the others in step.
constexpr Color kBrushColors[] = {{255, 255, 255}, {240, 8, 115},   {240, 4, 0},   {240, 240, 240}, {255, 179, 64},
                                  {228, 244, 1},   {25, 105, 16},   {1, 235, 6},   {1, 222, 142},   {0, 150, 165},
                                  {84, 160, 255},  {164, 116, 255}, {222, 87, 255}};

}  // namespace

Phase2_PencileView::Phase2_PencileView() : RingPopup("Quillora", TouchStyle::OneByOne, kOpenTag, kSqueeze) {}

void Phase2_PencileView::build() {
    addChild(makeNode<ParticleSetup>(), 100000);
    createBackground(this, "Complete_PopupBg.png")->setScaleX(1.3f);
    doneButton_ = asControl(createSprite(this, kRingDoneImage, {824, 717}, 50));
    createSprite(this, "p2_Pencile_popup.png", {512, 428});
    addDiamond();
    strokes_ = addCanvas(this, 3);
    brush_ = addChild(makeNode<StampBrush>(), -10);
    brush_->setPosition({386.99f, 672.74f});
    createPanel();
    setScale(0);
}

void Phase2_PencileView::addDiamond() {
    diamond_ = createSprite(this, diamondBackImage(1), kDiamondPosition, 1);
    diamondTop_ = createSprite(this, diamondTopImage(1), kDiamondPosition, 5);
    Sprite* collar = createSprite(this, kDiamondCollarImage, {513, 319}, 5);
    // Nothing is masked here: strokes show wherever they fall until the close-up takes them.
    addCanvas(this, 4);
    maskCopy_ = addCutter(this, diamondBackImage(1), kDiamondPosition);
    for (Sprite* part : {diamond_, diamondTop_, collar, maskCopy_}) part->setScale(kDiamondScale);
}

void Phase2_PencileView::createPanel() {
    addRightPanel(this, {958 + kRingPanelMargin, 430}, kPanelZ);
    arrows_ = addPageArrows(this, {1015 + kRingPanelMargin, 687}, {935 + kRingPanelMargin, 173}, 0, kPanelZ);
    brushes_ = PagedItems(this, "p2_Paint_BrushPanel_{}.png", std::ssize(kBrushColors),
                          column(970 + kRingPanelMargin, {565, 476, 388, 301, 211}), kPanelZ);
    // Anchored at the lower edge, so the pulse of a chosen brush makes it grow upwards from its
    // slot.
    for (Sprite* button : brushes_.items()) button->setAnchor({0.5f, 0});
}

void Phase2_PencileView::ViewStartEntry(std::shared_ptr<Texture> diamond) {
    if (diamond) diamond_->setTexture(std::move(diamond));
    diamondTop_->setImage(diamondTopImage(state().p2_DimondNo));
    maskCopy_->setImage(diamondBackImage(state().p2_DimondNo));
    zoomIn({0, 0});
    HoldTouchOFF(1s);
    scheduleOnce("setMasking", 0.2s, setMasking);
    // Moves are gated by draws_ alone, not by the tap hold: drawing starts after 0.5 s, while
    // brushes can be chosen only after 1 s.
    draws_ = false;
    scheduleOnce("setIsDraw", 0.5s, [this] { setIsDraw(); });
}

void Phase2_PencileView::setMasking() {
    renderer().flush();
}

bool Phase2_PencileView::onTouchesBegan(const Touch& /*touch*/) {
    if (isTouchHeld()) return true;
    if (tapDone(10s)) {
        // Stops a finger that slides on after Done from adding strokes while the popup closes.
        draws_ = false;
        return true;
    }
    // Buttons may overlap at the point; each one hit is chosen in turn, and the last decides the
    // colour.
    for (const int number : brushes_.allAt(touchPoint())) chooseBrush(number);
    tapArrows();
    return true;
}

void Phase2_PencileView::onTouchesMoved(const Touch& touch) {
    if (draws_) brush_->stroke(strokes_, toLocal(touch.previous), touchPoint(), kPaintArea);
}

void Phase2_PencileView::chooseBrush(int number) {
    TapButtonSound();
    HoldTouchOFF(0.5s);
    for (Sprite* other : brushes_.items()) {
        if (other == brushes_.item(number)) continue;
        // A pulse stopped midway would leave the button enlarged, so its scale is put back too.
        other->stopAllActions();
        other->setScale(1);
    }
    brushes_.item(number)->run(pulse(1.05f, 0.5s, 0.5s));
    number == kRainbowBrush ? brush_->dipInRainbow() : brush_->dipIn(kBrushColors[number - 1]);
}

void Phase2_PencileView::ViewEnd() {
    // The close-up gets its strokes before the popup shrinks away. Only the strokes are in the
    // picture, since the close-up has its own diamond below them.
    TakePhoto();
    zoomOut();
    run(spawn(wait(2s), ZoTagChange::create(kClosedTag)));
}

void Phase2_PencileView::TakePhoto() {
    auto picture = takeSnapshot("PencileViewIMG.png", std::array<Node*, 1>{strokes_});
    if (onPainted) onPainted(std::move(picture));
}

void Phase2_PencileView::EntryExitSprite(Sprite* sprite, bool first, bool second, Seconds delay, Seconds duration) {
    slideByFlags(sprite, first, second, 1000, delay, duration);
}

}  // namespace wedding
