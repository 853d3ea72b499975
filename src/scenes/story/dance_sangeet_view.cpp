/*
 * Runs the dancing level, from the first guest on the floor to the popup that ends it. build fills
 * the parallel lists of spectators, dancers and bars, and calls the first dancer. From then on a
 * tap raises a bar through TapEffectOnCharacter, a full bar brings in the next dancer through
 * ShowNewCharacter, and drainFrom restarts the countdown each time. A drained bar loses the level
 * and the win timer wins it; both go through endDance, which lets only the first of them open a
 * popup.
 */
#include "scenes/story/dance_sangeet_view.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/storage/settings.h"
#include "kit/scene_kit.h"
#include "screens/popups/open_popup.h"
#include "screens/popups/result_popups.h"

namespace wedding {
namespace {

// A bar's values, in percent.
constexpr float kLeastStart = 50;
// A new dancer's bar starts at random between these two. From 50 it runs out after 10 seconds,
// from 85 after 17.
constexpr float kMostStart = 85;
// Leaving the draining aside, a bar at 85 needs four quick taps to fill: 89, 93, 97, 101.
constexpr float kGainPerTap = 4;
constexpr float kFull = 100;
// A bar counts as run out here, not at zero.
constexpr float kRunOut = 30;
/// A bar takes this long to run out for each percent that it starts from.
constexpr Seconds kDrainRate = 0.2s;

/// A dancer whose bar has filled takes no taps for a while, and its opacity says so.
constexpr int kTappable = 255;
// One step below full opacity, so the dancer looks much the same but fails the test in
// onTouchesBegan.
constexpr int kResting = 254;
constexpr Seconds kRest = 3s;

// Counted from the moment when the last dancer joins. A bar that starts at 50 runs out in the same
// 10 seconds, so the child has to go on tapping until the end.
constexpr Seconds kTimeToWin = 10s;

// Visibility is the record of who has been called. Dancers start hidden, and nothing here hides
// them again.
bool isOnFloor(const Performer& dancer) {
    return dancer.skeleton()->isVisible();
}

// The scene plays music of its own, so the level screen's has to be started again on the way out.
void leaveForLevelScreen() {
    audio().playMusic(kLevelMusic, true);
    goToLevelScreen();
}

}  // namespace

void DanceSangeetView::build() {
    state().RunningLevel = kDanceLevel;
    audio().playMusic("dance musicc.mp3", true);

    background_ = createSprite(this, "DanceSangeet_Bg_Ipad_1.png", kScreenCenter);
    addNavButtons();
    asScenery(createSprite(this, "DanceSangeet_Bg_Ipad_2.png", kScreenCenter, 3));
    settings().flushOnceAfter([this] { addPerformers(); });  // The cache notes each new skeleton there.
    schedule("RandomAnimation", 0s, [this] { RandomAnimation(); });

    // Needs the lists that addPerformers fills. With no dancers the all_of test in there would
    // hold, and the win timer would start at once.
    ShowNewCharacter();
    PlayVocal(this, 1s,
              "keep tapping on these people to make them dancing. and maintain the green progress bar in order to "
              "enjoy their dance.mp3");
}

void DanceSangeetView::addNavButtons() {
    addLevelButton({.position = {60 - I5_Width, 705},
                    .z = 10,
                    .stopsActions = true,
                    .press = kSoftPress,
                    .leave = leaveForLevelScreen});
    addNextButton({.position = {964 + I5_Width, 719}, .z = 10, .stopsActions = true});
    addPreviousButton({.position = {160 - I5_Width, 719}, .z = 10, .stopsActions = true, .press = kSoftPress});
}

void DanceSangeetView::addPerformers() {
    // Only the dancers on the floor take taps.
    for (const Role& role : sangeetMusicians()) asScenery(musicians_.emplace_back(this, role).skeleton());
    for (const Guest& guest : sangeetGuests()) {
        // Taken before the dancer is added, so it is the index that the dancer is about to get.
        // The tag, the bar and the waiting list all use it, so the lists must grow together, one
        // entry per guest.
        const int index = static_cast<int>(dancers_.size());
        asScenery(spectators_.emplace_back(this, guest.spectator).skeleton());
        Node* dancer = dancers_.emplace_back(this, guest.dancer).skeleton();
        dancer->setVisible(false);
        dancer->setTag(index);
        bars_.push_back(addProgress(dancer, guest.bar));
        waitingList_.push_back(index);
    }
}

// The bar is a child of its back, and the back of the dancer. ShowNewCharacter reaches the back
// through the bar's parent to make both visible.
ProgressBar* DanceSangeetView::addProgress(Node* node, Point position) {
    Sprite* back = asScenery(createSprite(node, "Progress_Back.png", position));
    back->setVisible(false);
    // Roughly undoes the dancer's scale, so that all bars are of a size and fill from the left.
    const float scale = node->scale().x;
    // For a scale of 0.5 the back gets 1.5, which makes 0.75 on screen; for -0.63 it gets 1.37,
    // which makes about 0.86.
    back->setScale(scale == 0 ? 1 : 2 - std::abs(scale));
    if (scale < 0) {
        logDebug("Flip");
        back->setRotation(180);
    }
    auto* bar = asScenery(back->add<ProgressBar>("Progress_Fill.png"));
    bar->setPosition(back->size().center());
    return bar;
}

void DanceSangeetView::RandomAnimation() {
    for (const Performer& musician : musicians_) musician.keepPerforming();
    for (const Performer& dancer : dancers_) dancer.keepPerforming();
    for (const Performer& spectator : spectators_) spectator.keepWatching();
}

bool DanceSangeetView::onTouchesBegan(const Touch& /*touch*/) {
    if (tapNavButtons()) return false;
    // Stops at the first match, so one touch feeds one dancer, even where several overlap.
    const auto tapped = std::ranges::find_if(dancers_, [this](const Performer& dancer) {
        return isOnFloor(dancer) && dancer.skeleton()->opacity() == kTappable && isTouched(dancer.skeleton());
    });
    if (tapped != dancers_.end()) {
        TapButtonSound();
        TapEffectOnCharacter(tapped->skeleton());
    }
    return true;
}

// The waiting list is shuffled but never shortened. Those already on the floor are skipped, which
// leaves a random pick among the others, or none once all have come.
void DanceSangeetView::ShowNewCharacter() {
    rng().shuffle(waitingList_);
    const auto next = std::ranges::find_if(waitingList_, [this](int index) { return !isOnFloor(dancers_[index]); });
    if (next != waitingList_.end()) {
        logDebug("index:: {}", *next);
        Node* dancer = dancers_[*next].skeleton();
        spectators_[*next].skeleton()->setVisible(false);
        dancer->setVisible(true);
        dancer->setOpacity(kTappable);
        barOf(dancer)->parent()->setVisible(true);
        drainFrom(std::lerp(kLeastStart, kMostStart, rng().unit()), dancer);
    }
    // With everyone on the floor, each bar that fills again comes through here and starts another
    // timer. The first to fire opens the popup, and the later ones stop at endDance.
    if (std::ranges::all_of(dancers_, isOnFloor)) background_->runAfter(kTimeToWin, [this] { LevelComplete(); });
}

void DanceSangeetView::TapEffectOnCharacter(Node* dancer) {
    const float percent = getPercentage(dancer) + kGainPerTap;
    drainFrom(percent, dancer);
    if (percent < kFull) return;

    ShowNewCharacter();
    // The bar goes on draining during the rest. From 100 it loses about 10 points in 3 seconds, so
    // the next tap doesn't fill it again at once.
    dancer->setOpacity(kResting);
    dancer->run(sequence(wait(kRest), fadeTo(kTappable, 0s)));
}

void DanceSangeetView::drainFrom(float percent, const Node* dancer) {
    ProgressBar* bar = barOf(dancer);
    // The earlier countdown must go first, or it would still end the level at its old time.
    bar->stopAllActions();
    bar->setPercent(percent);
    // The time depends on the whole percentage, not on the distance to 30, so a low bar sinks more
    // slowly: 100 falls 70 points in 20 seconds, while 34 takes 6.8 seconds for its last 4.
    bar->run(sequence(progressFromTo(percent, kRunOut, percent * kDrainRate),
                      call([this, index = dancer->tag()] { HideStageCharacter(index); })));
}

void DanceSangeetView::HideStageCharacter(int /*index*/) {
    if (endDance()) openPopup<GameOver>(this, kResultPopupZ);
}

void DanceSangeetView::LevelComplete() {
    if (!endDance()) return;
    addLevelCompletedParticle(this);
    openPopup<LevelCompleted>(this, kResultPopupZ);
}

// The open popup is what marks the dance as over. Stopping the bars keeps the others from running
// out behind it; a win timer may still fire, but it finds the popup and does nothing.
bool DanceSangeetView::endDance() {
    if (childWithTag(kOpenPopupTag)) return false;
    for (ProgressBar* bar : bars_) bar->stopAllActions();
    return true;
}

}  // namespace wedding
