/*
 * Builds the salon, decides what a touch may start and celebrates finished work. A touch that
 * finds the lock free and the hand empty tries the completion sign, the tools and the shade panel
 * in turn; one that none of them handles goes on to the navigation buttons, and an open popup
 * keeps touches from all of these. The finger that picked a tool or holds a press is remembered,
 * so that only its lift ends the carry or the press. Popups report back through calls that mark a
 * tool done, and once all five are done the completion sign appears.
 */
#include "scenes/salon/parlour/phase8.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "kit/custom_actions.h"
#include "kit/scene_kit.h"
#include "scenes/salon/parlour/paint_popups.h"
#include "scenes/salon/spray/spray_popup.h"

namespace wedding {
namespace {

constexpr int kOpenPopupTag = 333;
/// A close-up's tag until it starts to open.
constexpr int kNewPopupTag = 444;
constexpr int kPraiseAllowed = 1;
constexpr int kPraiseResting = 10;

constexpr Press kSalonPress{.scale = 1.1f, .there = 0.5s, .back = 0.5s, .leavesAfter = 0s};
constexpr Point kCheeks{560, 430};
constexpr std::string_view kPraise[] = {"it suits me.mp3", "nice.mp3", "awesome.mp3", "beautiful.mp3"};

NavButton salonButton(std::string_view image, Point position) {
    return {.image = image,
            .position = position,
            .z = 5,
            .onlyWhenIdle = true,
            .sound = kPanelTapSound,
            .inputOff = InputOff::Everything,
            .press = kSalonPress,
            .levelStep = 0};
}

}  // namespace

Phase8::Phase8() : SceneFrame({.reportPrefix = "Quillora", .keyDelay = 3s}) {}

void Phase8::init() {
    demoClass::ZovraPromotion_HideMoreButton();
    SceneFrame::init();
}

void Phase8::build() {
    particles_ = addChild(makeNode<ParticleSetup>(), 1000);
    // Starts transparent, and the tap test needs full opacity, so the sign cannot be tapped until
    // `ViewComplete` shows it.
    completionSign_ = asControl(createTransparentSprite(this, "Common_Complete.png", {550, 190}, 1000));
    pulseForever(completionSign_, 1.02f, 0.3s, 0.3s);
    dimmer_ = createTransparentSprite(this, "Complete_PopupBg.png", kScreenCenter, 1000);

    addRoom();
    addButtons();
    createToolView();
    shades_.createBlushPanel(this);
    addArrows();
    // A sprite used as a timed switch: its tag says whether praise may be spoken, and `RandomAprs`
    // runs on it the action that resets the tag.
    praiseGate_ = add<Sprite>();
    praiseGate_->setTag(kPraiseAllowed);
    scheduleOnce(kStartVocalTimer, 1.5s, [this] { Start_Vocal(); });
}

void Phase8::addRoom() {
    Sprite* room = createSprite(this, kSalonImage, kScreenCenter);
    // This second copy is stretched by 1 / `kSqueeze`, but the chair and the girl hang on the
    // first copy, so the stretch does not reach them.
    createSprite(room, kSalonImage, kScreenCenter)->setScaleX(1 / kSqueeze);
    createSprite(room, "P5_chair.png", {560, 10});
    girl_.createCharacter(room);
    // The tools work on her as they are carried to the arrows, so a hand that rests on her or her chair starts nothing.
    for (const auto& part : room->children()) asScenery(part.get());

    ColorLayer* strip = add<ColorLayer>(kBlack.withAlpha(100));
    strip->setSize({kDesignSize.width, 100});
    strip->setScaleX(1 / kSqueeze);

    hairShine_ = {AddParticle(this, kShineParticles, {375, 500}, true, false, 14),
                  AddParticle(this, kShineParticles, {740, 500}, true, false, 14)};
    hairShine_[Right]->setScaleX(1.5f);
}

void Phase8::addButtons() {
    addLevelButton(salonButton("Setting_2_11.png", {190 - I5_Width, 720}));
    addNextButton(salonButton({}, {970 + I5_Width, 720}));
    NavButton previous = salonButton({}, {870 + I5_Width, 720});
    previous.leave = [] { goToScene(SceneId::MakeupView, roundFade(0.5s)); };
    addPreviousButton(std::move(previous));
}

void Phase8::Start_Vocal() {
    playSFX("Make up will enhance her beauty, so let's help her in doing a trendy make up.mp3");
    // The line starts 1.5s after the build and holds touches for 5.36s, so a tool picked in those
    // first 1.5s can be in hand when the hold begins.
    lock_.HoldTouchOff(5.36s);
}

bool Phase8::onTouchesBegan(const Touch& touch) {
    if (isPopupOpen()) return true;
    // A timed lock can run out while a tool is in hand, and a second pick would strand the first.
    const bool isFree = !lock_.isBusy() && !inHand_;
    if (isFree && (tapCompletionSign() || tapTools() || tapShadePanel())) {
        if (inHand_) carrier_.take(touch);
        if (lock_.awaitsRelease()) presser_.take(touch);
        return true;
    }
    if (!tapLevelButton()) tapPreviousButton();
    return true;
}

void Phase8::onTouchesEnded(const Touch& touch) {
    // Another finger's lift leaves the tool in hand, the press held, the arrows and the buttons as they are.
    if (inHand_ && !carrier_.letsGo(touch)) return;
    if (lock_.awaitsRelease() && !presser_.letsGo(touch)) return;
    // Comes before the popup test because `tapTools` hides the buttons even when the tap opens the
    // spray popup at once; they must return when that finger lifts.
    setNavButtonsVisible(true);
    if (isPopupOpen()) return;
    setIndication(Target::None);
    if (lock_.awaitsRelease()) lock_.HoldTouchOff(0.7s);
    // A tool that has landed is no longer in hand, so a lift during its work does not send it home
    // early.
    if (inHand_) toolTouchEnd();
}

bool Phase8::checkSpriteInterection(Sprite* sprite, Point point, bool sound) {
    // `answersTouch` goes first: the second test takes the lock when it succeeds, which must not
    // happen for a sprite that cannot be touched.
    if (!answersTouch(*sprite) || !lock_.checkSpriteInTouch(sprite, point)) return false;
    sprite->run(pulse(1.1f, 0.2s, 0.2s));
    if (sound) TapButtonSound();
    return true;
}

bool Phase8::tapCompletionSign() {
    if (!checkSpriteInterection(completionSign_, touchPoint(), true)) return false;
    park(completionSign_);
    lock_.HoldTouchOff(200s);
    particles_->ResetParticle(true, kScreenCenter, 0s, 1, true);
    return true;
}

bool Phase8::tapShadePanel() {
    if (const std::optional<int> number = tappedShade()) {
        burstAt(kCheeks, 0s, 0.5f);
        // The shade already worn gets the burst, but no new praise, sparkle or blush.
        if (shades_.isChosen(*number)) return true;
        chooseShade(*number);
    } else if (checkSpriteInterection(shades_.check(), touchPoint(), true)) {
        finishBlusher();
    }
    return tapPageArrows();
}

std::optional<int> Phase8::tappedShade() {
    for (int number = 1; number <= ShadePanel::kShades; ++number)
        if (checkSpriteInterection(shades_.shade(number), touchPoint(), true)) return number;
    return std::nullopt;
}

bool Phase8::tapPageArrows() {
    const bool back = checkSpriteInterection(shades_.arrows().previous, touchPoint(), false);
    if (!back && !checkSpriteInterection(shades_.arrows().next, touchPoint(), false)) return false;
    MainPanelTapSound();
    lock_.HoldTouchOff(0.6s);
    shades_.turnTo(back ? 0 : 1);
    return true;
}

void Phase8::chooseShade(int number) {
    RandomAprs();
    SparkleSound();
    girl_.setBlush(number);
    shades_.choose(number);
}

void Phase8::finishBlusher() {
    // Praise and the completion check come only the first time, while the panels swap back on
    // every confirmation.
    if (firstTime(tools_[Blusher].done)) ToolDone();
    // `takeInHand` hid this picture and the blusher's landing does not show it again, so it has to
    // reappear before the panel slides in.
    tools_[Blusher].onPanel->setVisible(true);
    tools_[Blusher].onPanel->setScale(0.9f);
    burstAt(kCheeks, 0.1s, 0.6f);
    shades_.check()->run(sequence(scaleTo(1, 0.3s), scaleTo(0.9f, 0.3s)));
    slider_.EntrySpriteTool(toolPanelNodes(), Wing::Left, 0.5s);
    slider_.ExitSpriteTool(shades_.nodes(), Wing::Left, 0s);
}

void Phase8::openPopup(Popup type) {
    lock_.holdForTool(1.5s);
    switch (type) {
        case Popup::Spray: return addPopup<Spray_Popup>(kOpenPopupTag)->SprayViewZoomOutAtPoint({-108.46f, -656.79f});
        case Popup::Lipstick: return addPopup<LipStick_Popup>(kNewPopupTag)->ViewStartEntry({409, 437});
        case Popup::EyeShadow: return addPopup<EyeShadow_Popup>(kNewPopupTag)->ViewStartEntry({413, 606});
        // Adds no child, so `isPopupOpen` stays false and the salon keeps handling the touches on
        // the shades.
        case Popup::Shades:
            slider_.ExitSpriteTool(toolPanelNodes(), Wing::Left, 0s);
            slider_.EntrySpriteTool(shades_.nodes(), Wing::Left, 0.6s);
    }
}

bool Phase8::isPopupOpen() const {
    return childWithTag(kOpenPopupTag) || childWithTag(kNewPopupTag);
}

void Phase8::Change() {
    finish(Lipstick, 0.2s);
    burstAt({560, 420}, 0.1s, 0.7f);
    girl_.wearLipstick();
    girl_.setMasking();
}

void Phase8::eyeShadowChange(Color lashes) {
    finish(EyeShadow, 0.2s);
    burstAt({560, 530}, 0.1s, 0.7f);
    girl_.wearEyeShadow(lashes);
    girl_.setMasking();
}

void Phase8::finish(ToolId id, Seconds delay) {
    // `done` is set at once and only the celebration waits, so a second call within the delay
    // queues nothing.
    if (firstTime(tools_[id].done)) runAfter(delay, [this] { ToolDone(); });
}

void Phase8::burstAt(Point position, Seconds delay, float scale) {
    particles_->ResetParticle(false, position, delay, scale, true);
}

void Phase8::ToolDone() {
    addChild(makeNode<ParticleSetup>(), 4)->ResetParticle(false, {566, 963}, 0.2s, 0.3f, true);
    // Opens the gate early, so a finished tool is praised even within the 3s rest after the last
    // praise.
    praiseGate_->setTag(kPraiseAllowed);
    RandomAprs();
    HappyExp();
    runAfter(0.6s, [this] { ViewComplete(); });
}

void Phase8::RandomAprs() {
    // A shade chosen at 0s is praised, one at 2s passes in silence, and one after the 3s rest is
    // praised again.
    if (praiseGate_->tag() != kPraiseAllowed) return;
    praiseGate_->setTag(kPraiseResting);
    praiseGate_->run(sequence(wait(3s), ZoTagChange::create(kPraiseAllowed)));
    replaceSound(voice_, rng().pick(kPraise));
}

void Phase8::HappyExp() {
    if (!isPopupOpen()) replaceSound(laugh_, fmt::format("girl laugh {}.mp3", rng().between(1, 3)));
}

void Phase8::ViewComplete() {
    // The order matters: `firstTime` would use up `completed_` on the first finished tool if it
    // ran before all five were done.
    if (!std::ranges::all_of(tools_, &Tool::done) || !firstTime(completed_)) return;
    replaceSound(voice_,
                 "Awesome! this has definitely enhanced her looks and she feels more relaxed than before, "
                 "thank you so much.mp3");
    completionSign_->setOpacity(255);
    AddParticle(completionSign_, kShineParticles, completionSign_->size().center(), false, false, 0)->setRotation(90);
}

}  // namespace wedding
