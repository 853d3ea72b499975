/*
 * Plays a braiding board stage by stage. HairComb shows a stage's hair and hands its task from the
 * record to the guide and tracker, to the plate, or to the closing steps. Touches then feed both
 * tracker and plate, and a traced stroke or a dropped tool leads to advanceAfter, which clears the
 * stage and calls HairComb with the next number. Guide, tracker and plate exist only once build
 * has made them, so HairComb must not run sooner.
 */
#include "scenes/hair/board/hair_board.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr std::string_view kIdleLines[] = {
    "Hey she is waiting, where are you_.mp3",
    "Hey, she is getting late,hurry up. where are you_.mp3",
    "Hey, we are not done yet ,where are you_.mp3",
};
constexpr std::string_view kPraise[] = {
    "Hey, you are going great.mp3",
    "It's an easy one.mp3",
    "Make a braid.mp3",
    "Some turns.mp3",
    "Some twists.mp3",
    "You are doing good.mp3",
    "You have got nice skills.mp3",
};
constexpr int kPraiseDraws = 13;
/// Besides the first, the one stage that opens without praise.
constexpr int kQuietStage = 19;

constexpr int kShortcutZ = 100000;
// Also the length of the comb's slide after the first stroke. With a shorter pause than slide, the
// comb would be parked before it arrived.
constexpr Seconds kStrokePause = 0.9s;

}  // namespace

HairBoard::HairBoard(int style, const BoardRecord& record)
    : HairScene({"A good hair style can change complete look.mp3", kIdleLines}), style_(style), record_(record) {}

void HairBoard::build() {
    addHelpers();
    addControls();
    openSalon(kScreenCenter + record_.interfaceShift);
    guardFor(1s);
    addBride();
    // The tracker keeps a reference to the guide, so addBride, which makes the guide, has to run
    // first.
    tracker_.emplace(this, *guide_, record_.trailStamp);
    plate_.emplace(this, record_);
    if (record_.trailOverPlate) tracker_->canvas()->reorder(0);
    setPosition(record_.layerPosition);
    HairComb(1);
}

void HairBoard::addControls() {
    toLevels_ = asControl(createSprite(this, kLevelButtonImage, record_.levelButton - Point{kHairMargin, 0}, kButtonZ));
    addNextButton(shortcutTo(SceneId::HairDecorationView, {950 + kHairMargin, 715}));
    addPreviousButton(shortcutTo(SceneId::HairSelection, {160 - kHairMargin, 715}));
}

// The scene is captured by value, because the button calls leave after this method has returned.
NavButton HairBoard::shortcutTo(SceneId scene, Point position) const {
    return {.position = position + record_.interfaceShift,
            .z = kShortcutZ,
            .sound = kPickSound,
            .inputOff = InputOff::Everything,
            .press = {.scale = 1.1f, .there = 0.5s, .back = 0.5s, .leavesAfter = 0s},
            .levelStep = 0,
            .leave = [scene] { goToScene(scene, roundFade(0.5s)); }};
}

void HairBoard::addBride() {
    Layer* bride = add<Layer>();
    // Only her hair is braided.
    asScenery(createSprite(bride, kBodyImage, record_.body))->setScaleX(record_.bodyScaleX);
    hair_ = createSprite(bride, "", record_.hair);
    guide_.emplace(bride);
    comb_ = createSprite(bride, "HD_Comb.png", kParked);
    comb_->setRotation(record_.comb.rotation);
}

// Picture and task are looked up separately. If the plan has entries for stages 1 and 4 only,
// stage 3 finds 4 as the first entry above it and steps back to the task of stage 1, yet it shows
// picture 3 unless otherPictures names another. The plan therefore needs an entry for stage 1.
void HairBoard::HairComb(int stage) {
    stage_ = stage;
    hair_->setImage(fmt::format("Hair_Design{}_{}.png", style_, record_.pictureAt(stage)));
    if (stage != 1 && stage != kQuietStage) Appreciation();
    std::visit([this](const auto& task) { begin(task); }, record_.taskAt(stage));
}

void HairBoard::begin(const Stroke& stroke) {
    guide_->place(stroke, record_.offset);
    // Odd stages start armed, so the trail can begin with the first move after a touch on the
    // start dot. In stage 2 or 4 a move must first fall inside that dot.
    tracker_->expectStroke(stage_ % 2 == 1);
    if (stage_ == 1) comb_->setPosition(record_.comb.from);
}

void HairBoard::begin(Completion) {
    say("Wow! a wonderful hairstyle is ready.mp3");
    const auto parkControls = [this] {
        for (Sprite* control : {toLevels_, nextButton(), previousButton()}) park(control);
    };
    finish(5s, parkControls, record_.interfaceShift);
}

void HairBoard::Appreciation() {
    maybePraise(kPraise, kPraiseDraws);
}

void HairBoard::Hide_Intersection() {
    guide_->parkAll();
    // Its slide ends in the same frame, and would bring it back.
    comb_->stopAllActions();
    park(comb_);
}

// A beginning and an end list only their own finger, and a move every finger that is down. A hand resting on the glass
// thus neither stops a stroke or a tool, nor moves it.
void HairBoard::onAllTouchesBegan(std::span<const Touch> touches) {
    restartIdleTime();
    if (isLocked() || tapToLeave(toLevels_) || tapNavButtons() || worker_.isHeld()) return;

    // Two separate calls, not one || expression: both have effects of their own, and a short
    // circuit would skip pickUp whenever a stroke starts.
    const bool startsStroke = tracker_->begin(touchPoint());
    const bool takesTool = plate_->pickUp(touchPoint());
    if (takesTool) {
        TapButtonSound();
        hints()->RoundHint(plate_->hintPoint(), 0.02s);
    }
    if (startsStroke || takesTool) worker_.take(touches.front());
}

void HairBoard::onAllTouchesMoved(std::span<const Touch> touches) {
    if (!record_.idlesWhileTouched) suspendIdleTime();
    if (isLocked() || (worker_.isHeld() && !worker_.moved(touches))) return;

    tracker_->move(touchPoint());
    if (plate_->isHeld()) dragTool();
}

void HairBoard::onAllTouchesEnded(std::span<const Touch> touches) {
    if (!record_.idlesWhileTouched) restartIdleTime();
    const bool isFree = worker_.letsGo(touches.front());
    if (!isLocked() && isFree) ToolTouchEnd();
}

void HairBoard::dragTool() {
    const bool dropped = plate_->drag(touchPoint());
    // Hides the level button while the tool travels. It returns here on a drop, or in ToolTouchEnd
    // if the finger lifts first.
    toLevels_->setVisible(dropped);
    if (!dropped) return;
    hints()->HideRoundHint();
    advanceAfter(0s);
}

void HairBoard::ToolTouchEnd() {
    toLevels_->setVisible(true);
    if (tracker_->lift(record_.liftDisarms)) {
        if (stage_ == 1) comb_->run(moveTo(record_.comb.to, kStrokePause));
        advanceAfter(kStrokePause);
    }
    if (plate_->isHeld()) {
        hints()->HideRoundHint();
        guardFor(ToolPlate::kReturnTime);
        plate_->release();
    }
}

void HairBoard::advanceAfter(Seconds pause) {
    // After a tool the dot is parked, so the burst is only heard.
    particles()->ResetParticle(false, guide_->middleDot().center(), 0s, 1, true);
    guide_->parkArrows();
    guardFor(pause);
    // The old guide is parked before HairComb runs, because the next stroke is laid out with the
    // same sprites and parking them afterwards would take it away again.
    runAfter(pause, [this] {
        Hide_Intersection();
        HairComb(stage_ + 1);
    });
}

}  // namespace wedding
