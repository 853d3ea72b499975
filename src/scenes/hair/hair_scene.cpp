/*
 * Gives the hair scenes their background, narrator, idle timer and ways to leave or finish. Two
 * sound handles keep the narrator's lines apart, voice_ for say() and idleVoice_ for the calls to
 * an idle child, so restartIdleTime() silences only the latter. addHelpers() must have run before
 * finish(), which uses the particles.
 */
#include "scenes/hair/hair_scene.h"

#include "kit/scene_kit.h"
#include "screens/popups/open_popup.h"
#include "screens/popups/well_done_popup.h"

namespace wedding {
namespace {

constexpr std::string_view kIdleTimer = "idleVocal";
constexpr Seconds kIdleTime = 15s;

constexpr int kHelperZ = 1000;
constexpr int kPopupZ = 500;
constexpr int kPopupTag = 555;

}  // namespace

Sprite* HairScene::openSalon(Point position) {
    Sprite* salon = createSprite(this, "HS_BG.png", position);
    setGuard(salon);
    scheduleOnce("Start_Vocal", 1s, [this] { Start_Vocal(); });
    restartIdleTime();
    return salon;
}

void HairScene::addHelpers() {
    particles_ = addChild(makeNode<ParticleSetup>(), kHelperZ);
    hints_ = addChild(makeNode<HintAnimation>(), kHelperZ);
}

void HairScene::say(std::string_view line) {
    replaceSound(voice_, line);
}

void HairScene::maybePraise(Lines lines, int draws) {
    audio().stopEffect(voice_);
    if (const int draw = rng().below(draws); draw % 2 == 0) say(lines[draw / 2]);
}

void HairScene::idleVocal() {
    if (isGuarded()) return;
    audio().stopAllEffects();
    idleVoice_ = audio().playEffect(rng().pick(narration_.idle));
}

void HairScene::restartIdleTime() {
    audio().stopEffect(idleVoice_);
    schedule(kIdleTimer, kIdleTime, [this] { idleVocal(); });
}

void HairScene::suspendIdleTime() {
    audio().stopEffect(idleVoice_);
    unschedule(kIdleTimer);
}

bool HairScene::tapToLeave(Node* button) {
    if (!isTouched(button)) return false;
    pressToLeave(button, 1.1f);
    leaveSoon();
    return true;
}

void HairScene::onKeyReleased(Key key) {
    if (key == Key::Back && !isLocked()) leaveSoon();
}

void HairScene::finish(Seconds popupDelay, std::function<void()> makeWay, Point popupPosition) {
    suspendIdleTime();
    // Covers the wait for the popup. Once that is open, popup_ keeps isLocked() true.
    guardFor(500s);
    // Stays ahead of the runAfter() calls, so that it cannot stop what they start.
    stopAllActions();
    // The helper holds one burst only, and that of the last tool may still be waiting in it.
    runAfter(0.02s, [this] { particles_->ResetParticle(true, {0, 0}, 0s, 1, true); });
    runAfter(popupDelay, [this, makeWay = std::move(makeWay), popupPosition] {
        makeWay();
        popup_ = openPopup<WellDonePopup>(this, kPopupZ, kPopupTag);
        popup_->setPosition(popupPosition);
    });
}

}  // namespace wedding
