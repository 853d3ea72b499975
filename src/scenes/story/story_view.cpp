/*
 * Runs a scripted phone call as a chain of numbered views. setView shows an exchange: the line is
 * spoken with moving lips, and then the answers are offered. A tap on a row goes to answer, which
 * speaks it and lets judge either move on to the next view or open the game over popup; the view
 * after the last exchange ends the scene. currentView_ links these steps, and the script and
 * kLayouts are both read at view - 1, so their entries have to stay in the same order.
 */
#include "scenes/story/story_view.h"

#include "bridge/demo_class.h"
#include "engine/scene/director.h"
#include "kit/scene_kit.h"
#include "kit/skeleton/skeletons.h"
#include "screens/popups/open_popup.h"
#include "screens/popups/result_popups.h"

namespace wedding {
namespace {

/// Where the line and the answers of one exchange stand.
struct ViewLayout {
    // The label is anchored at the middle of its left edge, so this is where the box begins, not
    // its centre.
    Point linePosition;
    AnswerLayout answers = {};
    /// A long line is set smaller, in a larger box.
    bool isLongLine = false;
};

constexpr float kAnswerWidth = 450 + 0.7f * I5_Width;
constexpr Size kAnswerBox{kAnswerWidth, 50};

// One entry for each view, in script order. Their number sets kLastView, 10 here, so a new
// exchange needs a layout too; without one, setView takes its number for the ending.
constexpr ViewLayout kLayouts[] = {
    {{586, 572}},
    {{586, 572}},
    {{621, 602}, {20, 30, Size{480 + I5_Width, 50}}},
    {{595, 628}, {0, 0, kAnswerBox}},
    {{63, 624}, {0, 10, kAnswerBox}},
    {{83, 610}, {0, 30, Size{kAnswerWidth, 100}}},
    {{81, 608}, {0, 10, kAnswerBox}},
    {{607, 627}, {0, 10, kAnswerBox}},
    {{607, 595}, {0, 10, kAnswerBox}, true},
    {{607, 595}, {80, 90, kAnswerBox}, true},
};
constexpr int kLastView = std::size(kLayouts);

/// The breath that each takes before speaking.
constexpr Seconds kPause = 1s;
constexpr int kGameOverTag = 2222;

constexpr std::string_view kGroomIdleAnimations[] = {"Phone_Idle", "Phone_Idle_EB", "Phone_View_Idle_EB"};
constexpr std::string_view kBrideIdleAnimations[] = {"Idle", "Idle_EB", "Happy", "Laugh", "Happy_EB"};
constexpr std::string_view kGroomPhrase[] = {"Phone_View_Lipsing_2", "Phone_View_Lipsing_2", "Phone_View_Lipsing_2_EB"};
constexpr std::string_view kBridePhrase[] = {"Lipsing_girl", "Lipsing_girl", "Lipsing_girl"};
/// More than the longest speech needs.
constexpr int kQueuedPhrases = 50;

// Views count from 1 and the script from 0, so view 3 reads entry 2. The range is not checked
// here: setView lets through only 1 to kLastView, and answer relies on currentView_ being within
// it.
const Exchange& exchangeOf(int view) {
    return conversationScript()[view - 1];
}

}  // namespace

void StoryView::build() {
    demoClass::Hide_Banner();
    addLevelButton({.position = {50 - I5_Width, 460}, .z = 10, .press = kSoftPress});
    addNextButton({.position = {50 - I5_Width, 376}, .z = 10, .stopsEffects = false});
    addScenery();
    addLineLabel();
    answers_.build(this);
    addCallers();

    // Comes after the label, the answers and the callers, because view 1 is presented at once and
    // uses them; lipSync also needs background_ to carry its actions.
    setView(currentView_);
    schedule("RandomAnimation", 0s, [this] { RandomAnimation(); });
    scheduleUpdate();
}

void StoryView::addScenery() {
    background_ = createBackground(this, "StoryBg_Ipad.png");
    // The x lies far beyond the screen, yet the sprite is a child of the scene, so actions can run
    // on it.
    actionCarrier_ = createSprite(this, "SettingNext.png", {4500005, kScreenCenter.y});
    actionCarrier_->setAnchor({0, 0.5f});
    linePanel_ = asScenery(createSprite(this, "Story_popup.png", {512, 634}));
    centreLine_ = asScenery(createSprite(this, "Story_centerline.png", {488, 384}));
}

void StoryView::addLineLabel() {
    lineLabel_ = asScenery(addChild(makeNode<Label>("", Font{kStoryFont, 40}), 3));
    lineLabel_->setColor(kBlack);
    lineLabel_->setAnchor({0, 0.5f});
    lineLabel_->setBox({400, 200});
}

void StoryView::addCallers() {
    // They only talk; the child answers in the rows above their heads.
    groom_ =
        asScenery(createSkeletonAnimation(this, "Boy for Front.json", "Boy for Front.atlas", 0.9f, {823, -375}, 0));
    // The minus sign mirrors him while the size stays at 0.9.
    groom_->setScaleX(-0.9f);
    groom_->setAnimation(kSceneTrack, "Phone_Idle", false);
    bride_ =
        asScenery(createSkeletonAnimation(this, "Front_Boy_Girl.json", "Front_Boy_Girl.atlas", 0.6f, {214, -349}, 0));
    bride_->setAnimation(kSceneTrack, "Idle", false);
}

// Puts the running scene's vertical scale back to 1 on each update, so a value set elsewhere does
// not last while this view is updated.
void StoryView::update(Seconds /*elapsed*/) {
    if (Node* scene = director().runningScene()) scene->setScaleY(1);
}

// Idles come back through here once lipSync has cleared a track; lipSync itself does not restart
// them.
void StoryView::RandomAnimation() {
    if (needsAnimations(groom_)) queueIdles(groom_, kGroomIdleAnimations);
    if (needsAnimations(bride_)) queueIdles(bride_, kBrideIdleAnimations);
}

void StoryView::BoyLipsingAnimation(Seconds delay, Seconds duration) {
    lipSync(groom_, kGroomPhrase, delay, duration);
}

void StoryView::GirlLipsingAnimation(Seconds delay, Seconds duration) {
    lipSync(bride_, kBridePhrase, delay, duration);
}

void StoryView::moveLips(Speaker speaker, Seconds duration) {
    speaker == Speaker::Groom ? BoyLipsingAnimation(kPause, duration) : GirlLipsingAnimation(kPause, duration);
}

void StoryView::lipSync(SkeletonAnimation* caller, std::span<const std::string_view> phrase, Seconds delay,
                        Seconds duration) {
    // The span is copied but does not own the names, so a phrase has to outlive the delay, as the
    // constexpr arrays above do.
    const auto speak = [caller, phrase] {
        // Drops the idles still queued, or the lips would move only after them. Fifty rounds of
        // three names queue 150 animations, and the second clearTracks cuts off what is left when
        // the duration is over.
        caller->clearTracks();
        for (int count = 0; count < kQueuedPhrases; ++count)
            for (const std::string_view name : phrase) caller->addAnimation(kSceneTrack, name, false);
    };
    background_->run(sequence(wait(delay), call(speak), wait(duration), call([caller] { caller->clearTracks(); })));
}

// Leaves currentView_ alone; judge raises it before calling here.
void StoryView::setView(int view) {
    answers_.hideRows();
    if (view >= 1 && view <= kLastView) present(view);
    if (view == kLastView + 1) hangUp();
}

void StoryView::present(int view) {
    const Exchange& exchange = exchangeOf(view);
    const ViewLayout& layout = kLayouts[view - 1];
    // Voice and lips share kPause so that they start together, and the answers wait for that pause
    // plus the line: after a line of 4 s they are offered at 5 s. The text is set at once, a
    // second before the voice.
    PlayVocal(this, kPause, exchange.line.voiceFile());
    moveLips(exchange.speaker, exchange.line.duration);

    lineLabel_->setPosition(layout.linePosition);
    // A box of 500 by 300 at 0.8 covers 400 by 240: as wide as for an ordinary line, but taller.
    // The scale and the box are not set back, so long lines have to come last, as views 9 and 10
    // do.
    if (layout.isLongLine) {
        lineLabel_->setScale(0.8f);
        lineLabel_->setBox({500, 300});
    }
    lineLabel_->setText(std::string(exchange.line.text));

    if (view > 1) answers_.parkBoxes();
    answers_.offer(exchange, layout.answers, kPause + exchange.line.duration);
}

bool StoryView::onTouchesBegan(const Touch& /*touch*/) {
    if (tapNavButtons()) return false;
    const std::optional<int> row = answers_.rowAt(touchPoint());
    // A tap outside the rows leaves this view's flag untouched, because the && stops first.
    if (row && firstTime(answeredInView_.at(currentView_))) answer(*row);
    return true;
}

void StoryView::answer(int row) {
    const Exchange& exchange = exchangeOf(currentView_);
    const Answer& chosen = exchange.answers.at(row);
    TapButtonSound();
    answers_.tick(row);
    moveLips(exchange.answerer(), chosen.speech.duration);
    // The lambdas hold a reference to the answer until judge runs, so the script's entry has to
    // stay in place that long. The sound waits for kPause as the lips do; for a speech of 2 s the
    // verdict falls 3 s after the tap.
    actionCarrier_->run(sequence(wait(kPause), call([&chosen] { playSFX(chosen.speech.voiceFile()); }),
                                 wait(chosen.speech.duration), call([this, &chosen] { judge(chosen); })));
}

void StoryView::judge(const Answer& answer) {
    // Raised before the call, so that setView and the next tap work with the same number: a right
    // answer in view 10 gives 11, the ending. A wrong answer keeps the view.
    if (answer.isRight)
        setView(++currentView_);
    else
        openPopup<GameOver>(this, kResultPopupZ, kGameOverTag);
}

void StoryView::hangUp() {
    lineLabel_->setText("");
    linePanel_->run(moveBy({0, 300}, 1s));
    levelButton()->run(moveTo({levelButton()->position().x, 719}, 1s));
    nextButton()->run(moveTo({nextButton()->position().x, 639}, 1s));
    addLevelCompletedParticle(this);
    disableListeners();
    // Raised before the introduction opens, because IntroductionPopup looks up its text by this
    // level.
    ++state().RunningLevel;
    runAfter(5s, [] { goToIntroduction(); });
}

}  // namespace wedding
