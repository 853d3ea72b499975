/*
 * Runs the scene in which the ring in its box is decorated. A tap on the panel chooses one of four
 * categories: three bring their list onto the panel, while the second opens the diamond close-up,
 * which sends its picture back through onDecorated. Picks go to box_, and every category used is
 * ticked off in used_; once all four are, the scene celebrates. While the close-up is open it
 * handles the touches, and this scene ignores them.
 */
#include "scenes/designers/ring/phase2_ring_dimond.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "kit/scene_kit.h"
#include "scenes/designers/ring/phase2_dimond_zoom.h"

namespace wedding {
namespace {

constexpr Point kBoxPosition{543, 475};
constexpr Point kPutAway{-1500, 0};
constexpr Seconds kEntryTime = 0.5s;
constexpr int kStoneDesigns = 10;

}  // namespace

void Phase2_RingDimond::init() {
    demoClass::ZovraPromotion_HideMoreButton();
    ResetKeyback();
    demoClass::Hide_Banner();
    RingScene::init();
}

void Phase2_RingDimond::build() {
    hidePromotions();
    p2Dimond = addChild(makeNode<Phase2_DimondZoom>(), 10000);
    // box_ is created further down. The callback reads it only when the close-up closes, long
    // after build has finished.
    p2Dimond->onDecorated = [this](std::shared_ptr<Texture> diamond) { box_->setCentreDiamond(std::move(diamond)); };

    const float margin = 0.9f * I5_Width;
    addNavButtons({880 + margin, 720}, {790 + margin, 720}, kPickSound);
    createBackground(this, kRingBenchImage)->setScaleX(kRingBenchWidening);
    doneButton_ = asControl(createSprite(this, kRingDoneImage, {170 - margin, 720}, 10));
    badge_ = asControl(createSprite(this, "Common_Complete.png", {1573, 508.5f}, 10));
    box_ = add<RingBox>();
    box_->setPosition(kBoxPosition);
    createPanel();
    // Must follow createPanel, which moves the panel aside and so gives this something to bring
    // in.
    ViewStartEntry(0s);
    scheduleStartVocal(this);
}

void Phase2_RingDimond::createPanel() {
    entering_ = {addLeftPanel(this, 429, 0)};
    addRightPanel(this, {957 + kRingPanelMargin, 429}, 0);
    arrows_ = addPageArrows(this, {1014 + kRingPanelMargin, 676}, {925 + kRingPanelMargin, 176}, 0, 0);
    categories_ = CategoryBar(this, "p2_Ring_button-0{}.png", {588, 484, 379, 277}, 0);
    addCloseUpCue();
    entering_.insert(entering_.end(), {arrows_.previous, arrows_.next});
    entering_.insert(entering_.end(), categories_.frames().begin(), categories_.frames().end());
    // Everything is laid out at its final place, then shifted by -1500 at once. ViewStartEntry
    // moves it by +1500, so it ends exactly where it was laid out. The right panel is not in
    // entering_ and stays put.
    for (Node* node : entering_) node->run(moveBy(kPutAway, 0s));

    const std::vector<Point> colorSlots = column(975 + kRingPanelMargin, {584, 478, 374, 268});
    const std::vector<Point> stoneSlots = column(970 + kRingPanelMargin, {602, 512, 425, 338, 251});
    colors_ = PagedItems(this, kColorItems, std::ssize(kRingColors), colorSlots, 0);
    middleStones_ = PagedItems(this, "p2_Ring_dimond_Mid_{}.png", kStoneDesigns, stoneSlots, 0);
    smallStones_ = PagedItems(this, "p2_Ring_dimond_Small_{}.png", kStoneDesigns, stoneSlots, 0);
    // The colours are put away as well, and ViewStartEntry brings them back along with the panel.
    for (PagedItems* list : {&colors_, &middleStones_, &smallStones_}) list->putAway(kPutAway, false);
}

void Phase2_RingDimond::addCloseUpCue() {
    Sprite* button = categories_.frames()[CloseUp - 1];
    ParticleSystem* cue = AddParticle(button, "ToolCompleteParticle.plist", button->size().center(), false, false, 10);
    cue->setDuration(ParticleSystem::kEndless);
    cue->setScale(0.2f);
}

void Phase2_RingDimond::ViewStartEntry(Seconds delay) {
    for (Node* node : entering_) node->run(sequence(wait(delay), moveBy(-kPutAway, kEntryTime)));
    colors_.bringBack(delay, kEntryTime);
}

bool Phase2_RingDimond::onTouchesBegan(const Touch& /*touch*/) {
    if (p2Dimond->isOpen()) return true;
    // Asked before the hold, so that navigation works even while other taps are ignored.
    if (tapNavButtons()) return false;
    if (hold_.isHeld()) return true;
    isTouched(doneButton_) || isLitAt(badge_, touchPoint()) ? tapDone() : tapPanel();
    return true;
}

void Phase2_RingDimond::drawContents(const DrawPass& pass, const Transform& toTarget) {
    // True only at exactly full size, so the scene behind is still drawn while the close-up zooms
    // in or out. Particles at z 100000 lie above the close-up and are drawn in either case.
    const bool covered = p2Dimond->scale() == Point{1, 1};
    for (const auto& child : children())
        if (!covered || child->z() >= p2Dimond->z()) child->drawTree(pass, toTarget);
}

void Phase2_RingDimond::tapPanel() {
    if (const auto number = categories_.numberAt(touchPoint())) choose(static_cast<Category>(*number));
    // Read after choose, which may have changed shown_.
    if (const auto number = shown_->numberAt(touchPoint())) {
        if (shown_ == &colors_) return pickColor(*number);
        // A stone stays busy for the second its pulse and wait take, and a tap on it then falls
        // through to the arrows. Colours have no such pause.
        if (!shown_->item(*number)->isBusy()) return pickStones(*number);
    }
    if (isLitAt(arrows_.previous, touchPoint())) PrevAction();
    if (isLitAt(arrows_.next, touchPoint())) NextAction();
}

void Phase2_RingDimond::choose(Category category) {
    Tap_Sound();
    HoldTouchOFF(0.5s);
    category_ = category;
    // The close-up has no list, so the highlight stays on the category whose list is still on the
    // panel.
    if (category != CloseUp) categories_.highlight(category);
    MainPanelAction();
}

void Phase2_RingDimond::MainPanelAction() {
    if (category_ == CloseUp) {
        p2Dimond->ViewStartEntry();
        // Opening the close-up is enough to count as using it, whether or not anything is changed
        // there.
        return markUsed(CloseUp);
    }
    // The old list has to leave before shown_ is changed, as nothing else remembers which one it
    // was.
    shown_->putAway(kPutAway, false);
    shown_ = category_ == Colors ? &colors_ : category_ == MiddleStones ? &middleStones_ : &smallStones_;
    shown_->bringBack();
    arrows_.follow(*shown_);
}

void Phase2_RingDimond::turnPage(int pages) {
    HoldTouchOFF(0.5s);
    playSFX(kButtonSound);
    (pages < 0 ? arrows_.next : arrows_.previous)->setOpacity(255);
    if (category_ == CloseUp) return;
    shown_->turn(pages);
    arrows_.follow(*shown_);
}

void Phase2_RingDimond::pickColor(int number) {
    Tap_Sound();
    HoldTouchOFF(0.5s);
    box_->tintRing(kRingColors[number - 1]);
    markUsed(Colors);
    RandomAprs();
    box_->burstAt(RingBox::Row::Middle);
}

void Phase2_RingDimond::pickStones(int number) {
    // Colours were dealt with in tapPanel, so the list here is one of the two with stones.
    const bool middle = shown_ == &middleStones_;
    RandomAprs();
    HoldTouchOFF(1s);
    box_->setStones(middle ? RingBox::Row::Middle : RingBox::Row::Small, number);
    shown_->item(number)->run(sequence(pulse(0.9f, 0.25s, 0.25s), wait(0.5s)));
    markUsed(middle ? MiddleStones : SmallStones);
}

void Phase2_RingDimond::markUsed(Category category) {
    used_[category - 1] = true;
    ViewComplete();
}

void Phase2_RingDimond::ViewComplete() {
    // The order matters: firstTime is reached only once all four are used. Asked first, it would
    // use up its one true answer on an earlier pick, and the celebration would not come.
    if (!std::ranges::all_of(used_, std::identity{}) || !firstTime(completed_)) return;
    celebrate();
    playSFX("wow! Ring looks very beautiful.mp3");
}

void Phase2_RingDimond::tapDone() {
    Tap_Sound();
    // Done celebrates whatever has been used and leaves completed_ alone, so completing all four
    // afterwards still brings its own celebration.
    celebrate();
    scheduleOnce("LoadingScreenCall", 5s, LoadingScreenCall);
    scheduleViewChange(6s);
}

void Phase2_RingDimond::celebrate() {
    addChild(makeNode<ParticleSetup>(), 100000)->ResetParticle(true, kScreenCenter, 0s, 1, true);
    ViewChange();
}

void Phase2_RingDimond::ViewChange() {
    pulseForever(nextButton(), 0.9f, 0.3s, 0.2s);
}

void Phase2_RingDimond::EntryExitSprite(Sprite* sprite, bool first, bool second, Seconds delay, Seconds duration) {
    slideByFlags(sprite, first, second, -kPutAway.x, delay, duration);
}

}  // namespace wedding
