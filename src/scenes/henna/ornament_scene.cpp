#include "scenes/henna/ornament_scene.h"

#include <algorithm>

#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr int kOrnaments = 11;
constexpr Seconds kPraisePause = 3s;
/// Takes the ornament panel off the screen while the nails are painted.
constexpr float kPanelAway = 300;

}  // namespace

OrnamentScene::OrnamentScene(const OrnamentLimb& limb)
    : SceneFrame({.touches = TouchStyle::AllAtOnce}),
      limb_(limb),
      rings_(this, fmt::format("{}_Used_1_", limb.prefix), limb.ringShine, limb.newRingZ) {}

void OrnamentScene::build() {
    const auto add = [this](const OrnamentLimb::Picture& picture, int z = 0) {
        return createSprite(this, picture.file, picture.position, z);
    };
    createBackground(this, limb_.background);
    addLevelButton({.position = limb_.levelButton, .z = 3, .stopsEffects = false});
    addNextButton({.position = limb_.nextButton, .z = 3, .stopsEffects = false});
    // Rings are carried onto her, so a finger that lands on her starts nothing, and a hand may rest there.
    asScenery(add(limb_.body));
    add(limb_.nails);
    nailColour_ = add(limb_.nailColour);
    nailColour_->setVisible(false);
    painter_ = addPainter(this, limb_.nailColour.file, limb_.nailColour.position, 0,
                          ZoSpriteFloodFillMahendi::kNailView, 0.25f);
    painter_->canDraw = false;

    createLeftPanel();
    createRightPanel();
    bracelet_ = asScenery(add(limb_.bracelet, 15));
    bracelet_->setVisible(false);
    brush_ = createSprite(this, "HD_Brush.png", kParked, 150);
    brush_->setAnchor({0.83f, 0.15f});
    if (!limb_.openingLine.empty()) PlayVocal(this, 1s, std::string(limb_.openingLine));
}

void OrnamentScene::createLeftPanel() {
    std::vector<std::string> thumbnails;
    for (int number = 1; number <= kCategories; ++number)
        thumbnails.push_back(fmt::format("{}_MainThumb_{}.png", limb_.prefix, number));
    PanelLayout layout{.picture = "Makeup_Panel_L.png",
                       .picturePosition = {75, 421},
                       .hasArrows = false,
                       .slots = {{68, 532}, {68, 356}, {68, 185}}};
    categories_ = addChild(makeNode<CategoryPanel>(std::move(layout), thumbnails), 5);
    categories_->setX(-I5_Width);
}

void OrnamentScene::createRightPanel() {
    PanelLayout layout{.picture = "Makeup_Panel_R.png",
                       .picturePosition = {945, 396},
                       .nextArrow = {968, 114},
                       .previousArrow = {968, 681},
                       .slots = {{960, 508}, {960, 331}, {960, 154}}};
    ornaments_ = addChild(makeNode<PagedPanel>(std::move(layout)), 5);
    ornaments_->setX(I5_Width);
    for (const std::string& file : thumbnailsOf(kRings)) ornaments_->addEntry(file);
}

std::vector<std::string> OrnamentScene::thumbnailsOf(int category) const {
    std::vector<std::string> names;
    for (int number = 1; number <= kOrnaments; ++number)
        names.push_back(fmt::format("{}_{}_{}_{}.png", limb_.prefix, limb_.thumbnails, category + 1, number));
    return names;
}

// A beginning and an end list only their own finger, so that any finger may tap while another rests on the glass.
void OrnamentScene::onAllTouchesBegan(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    if (tapNavButtons() || ornaments_->tapArrows(touch.location)) return;
    if (const auto category = categories_->otherAt(touch.location)) return selectCategory(*category);

    // While a page turns, a slot that folds away still answers, and so does one that unfolds.
    for (const int slot : ornaments_->entriesAt(touch.location)) {
        tapOrnament(slot);
        // The new ring keeps its frame.
        if (categories_->current() == kRings) return;
    }
    // One finger holds one ring: another one that lands on a ring or a handle meanwhile takes nothing over.
    if (!ringFinger_.isHeld() && rings_.press(touch.location)) ringFinger_.take(touch);
}

// A move lists every finger that is down. A held ring follows its own finger, and the brush the first finger that
// moves it, until that one lifts.
void OrnamentScene::onAllTouchesMoved(std::span<const Touch> touches) {
    if (const Touch* holder = ringFinger_.moved(touches)) {
        rings_.drag(*holder);
        if (rings_.isCarried()) setNavButtonsVisible(false);
    } else if (const Touch& moved = movedFinger(touches);
               !ringFinger_.isHeld() && categories_->current() == kNailPaint && brushFinger_.mayAct(moved)) {
        brushFinger_.take(moved);
        brushAt(touchPoint());
    }
}

void OrnamentScene::onAllTouchesEnded(std::span<const Touch> touches) {
    const Touch& touch = touches.front();
    completeIfDone();
    if (ringFinger_.release(touch)) rings_.release();
    // Another finger's lift leaves the brush, and the buttons out of its way.
    if (!brushFinger_.letsGo(touch) || ringFinger_.isHeld()) return;
    setNavButtonsVisible(true);
    park(brush_);
}

void OrnamentScene::selectCategory(int category) {
    if (firstTime(prompted_[category])) PlayVocal(this, 0.5s, std::string(limb_.prompts[category]));
    MainPanelTapSound();
    categories_->select(category);
    painter_->canDraw = category == kNailPaint;
    if (category == kNailPaint) return ornaments_->setX(I5_Width + kPanelAway);

    ornaments_->setX(I5_Width);
    ResetRightPanel();
    ornaments_->refill(thumbnailsOf(category));
    if (category == kBracelets && worn_) ornaments_->mark(*worn_);
}

void OrnamentScene::tapOrnament(int slot) {
    ornaments_->press(slot);
    TapButtonSound();
    if (categories_->current() == kRings) addRing(slot + 1);
    if (categories_->current() == kBracelets) toggleBracelet(slot);
}

void OrnamentScene::addRing(int number) {
    rings_.addRing(number);
    used_[kRings] = true;
    praiseIfIdle(this, Praise::Ornaments, kPraisePause);
}

void OrnamentScene::toggleBracelet(int slot) {
    if (worn_ == slot) {
        worn_.reset();
        ornaments_->unmark();
        bracelet_->setVisible(false);
        return;
    }
    praiseIfIdle(this, Praise::Ornaments, kPraisePause);
    used_[kBracelets] = true;
    worn_ = slot;
    ornaments_->mark(slot);
    bracelet_->setVisible(true);
    bracelet_->setImage(fmt::format("{}_Used_2_{}.png", limb_.prefix, slot + 1));
    addParticle(this, bracelet_->position());
    setAnckleGlliter(slot + 1);
}

void OrnamentScene::brushAt(Point point) {
    brush_->setPosition(point);
    setNavButtonsVisible(false);
    // The nail colour's picture is never shown, and only its box counts, hidden as it is.
    if (nailColour_->contains(point)) used_[kNailPaint] = true;
}

void OrnamentScene::completeIfDone() {
    if (!std::ranges::all_of(used_, std::identity{}) || !firstTime(done_)) return;
    addLevelCompletedParticle(this);
    pulseForever(levelButton(), 1.05f, 0.5s, 0.5s);
    PlayVocal(this, 1s, std::string(limb_.closingLine));
}

}  // namespace wedding
