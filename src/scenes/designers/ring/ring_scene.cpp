/*
 * Holds what the ring scenes share: praise, twinkling stars, navigation buttons, sounds and the
 * timed change of scene. A derived scene calls `scheduleViewChange`, and the timer calls its
 * `ViewChange`. The navigation buttons compete with that timer, so a tap on one of them cancels it
 * and blocks later requests through `leaving_`.
 */
#include "scenes/designers/ring/ring_scene.h"

#include "engine/scene/director.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr std::string_view kViewChangeTimer = "ViewChange";
constexpr int kNavZ = 50;

}  // namespace

void RandomAprs(SoundId& voice) {
    // Draws run from 0 to 6. Five of the seven match neither test and leave the current line
    // playing.
    const int draw = rng().below(7);
    if (draw == 6) replaceSound(voice, "nice.mp3");
    if (draw == 2) replaceSound(voice, "welldone.mp3");
}

Sprite* addTwinkle(Node* parent, Point position) {
    // These are drawn once for each star, so it repeats one rhythm while its neighbours drift
    // apart from it. With draws between 0 and 1, a cycle lasts from 0.6 + 0.6 + 0.8 = 2 s to 1 + 1
    // + 1.5 = 3.5 s.
    const Seconds swelling{0.6f + 0.4f * rng().unit()};
    const float scale = 0.5f + 0.3f * rng().unit();
    const Seconds shrinking{0.6f + 0.4f * rng().unit()};
    const Seconds rest{0.8f + 0.7f * rng().unit()};

    Sprite* star = createSprite(parent, "p2_Ring_star effect.png", position, 10);
    star->run(forever(sequence(scaleTo(scale, swelling), scaleTo(0.0f, shrinking), wait(rest))));
    return star;
}

RingNavButtons ringNavButtons(Point next, Point previous, std::string_view sound, const std::function<void()>& onTap) {
    return {.level = {.position = {60 - 0.9f * I5_Width, 705},
                      .z = kNavZ,
                      .stopsActions = true,
                      .sound = kPanelTapSound,
                      .inputOff = InputOff::Everything,
                      .onTap = onTap,
                      .press = kQuickPress},
            .next = {.position = next,
                     .z = kNavZ,
                     .sound = sound,
                     .inputOff = InputOff::Everything,
                     .onTap = onTap,
                     .press = kPulsePress,
                     .leave = [] { goToIntroduction(0.5s); }},
            .previous = {.position = previous,
                         .z = kNavZ,
                         .onlyWhenIdle = true,
                         .sound = sound,
                         .inputOff = InputOff::Everything,
                         .onTap = onTap,
                         .press = kPulsePress}};
}

RingScene::RingScene()
    : SceneFrame({.reportPrefix = "Quillora", .keyDelay = 3s, .hidesPromotions = false, .enablesInput = false}) {
    scheduleUpdate();
}

void RingScene::ResetKeyback() {
    state().isKeybackTR = false;
}

void RingScene::addNavButtons(Point next, Point previous, std::string_view sound) {
    // The buttons switch all input off, and a ring scene that took over now would not switch it on again.
    const auto cancelViewChange = [this] {
        // Unscheduling stops a change that is already due, and the flag stops one that is asked
        // for later.
        leaving_ = true;
        unschedule(kViewChangeTimer);
    };
    const RingNavButtons buttons = ringNavButtons(next, previous, sound, cancelViewChange);
    addLevelButton(buttons.level);
    addNextButton(buttons.next);
    addPreviousButton(buttons.previous);
}

void RingScene::scheduleViewChange(Seconds delay) {
    // A second request does not move the first: if a change is due in 3 s, asking for one in 1 s
    // has no effect.
    if (!leaving_ && !isScheduled(kViewChangeTimer)) scheduleOnce(kViewChangeTimer, delay, [this] { ViewChange(); });
}

void RingScene::playSound(std::string_view file) {
    // Praise from `RandomAprs` shares this id, so it replaces a spoken line. Effects have an id of
    // their own and leave the voice alone.
    replaceSound(voice_, file);
}

void RingScene::playSFXStop(std::string_view file) {
    replaceSound(effect_, file);
}

void RingScene::update(Seconds /*elapsed*/) {
    if (Node* scene = director().runningScene()) scene->setScaleY(1);
}

}  // namespace wedding
