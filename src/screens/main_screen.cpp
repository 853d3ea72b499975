/*
 * Builds the title screen and answers its touches: the privacy link, play, the title, the two
 * sound switches and the bride, tested in that order, so that one touch acts on one of them. The
 * switches keep their settings in the shared state, from which their pictures and the volumes
 * follow. Some sprites carry their own state, such as the title, whose opacity tells whether it
 * may speak again. Play shuts off the listeners and, after a short delay, opens the level screen.
 */
#include "screens/main_screen.h"

#include "bridge/demo_class.h"
#include "bridge/java_state.h"
#include "engine/log.h"
#include "engine/scene/director.h"
#include "engine/storage/settings.h"
#include "engine/text/label.h"
#include "kit/scene_kit.h"
#include "kit/skeleton/skeletons.h"
#include "screens/level_screen.h"
#include "screens/more_apps_button.h"
#include "screens/web_links.h"

namespace wedding {
namespace {

constexpr std::string_view kTitleVoice = "Corvanta Part - 1.mp3";
constexpr Point kTitlePieces[] = {{716, 645}, {797, 566}, {799, 501}};
/// The opacity that marks the title as still speaking.
constexpr int kTitleBusy = 254;
constexpr std::string_view kIdles[] = {"Idle", "Idle_EB", "Happy"};

// One sound button described as data. The member pointers name the flag in the shared state and
// the volume setter it controls, so the same code serves music and voice.
struct SoundSwitch {
    Point position;
    std::string_view onImage;
    std::string_view offImage;
    bool SharedState::*isOn;
    void (Audio::*setVolume)(float);

    std::string_view image() const { return state().*isOn ? onImage : offImage; }

    void flip(Sprite* button) const {
        playSFX(kButtonSound);
        // The flag is flipped first, because image() reads it to choose the new picture.
        const bool on = state().*isOn = !(state().*isOn);
        TapEffect(button);
        button->setImage(image());
        (audio().*setVolume)(on ? 1 : 0);
    }
};

constexpr SoundSwitch kMusicSwitch{
    {60 - I5_Width, 708}, "setting0.png", "setting01.png", &SharedState::isPlayBackgroundMusic, &Audio::setMusicVolume};
constexpr SoundSwitch kVoiceSwitch{
    {60 - I5_Width, 598}, "setting1.png", "setting11.png", &SharedState::isPlayVocal, &Audio::setEffectsVolume};

}  // namespace

void MainScreen::build() {
    // Offset and page number are reset together, so that the level screen opens on its first page
    // after a visit here.
    state().LevelPosition = {0, 0};
    state().lyrPagecount = 0;
    demoClass::ZovraPromotion_ShowMoreButton();
    demoClass::ZovraPromotion_ShowHomeScreenPopup(true);
    runAfter(0.7s, [] { audio().playMusic("main screen.mp3", true); });

    MoreAppBTNCommon::addTo(this);
    privacyLink_ = asControl(addChild(makeNode<Label>("Privacy Policy", Font::system(40)), 20));
    privacyLink_->setPosition({70, 230});
    privacyLink_->setColor(kBlack);

    createBackground(this, "mainscrnbg.png");
    addBride();
    asScenery(createSprite(this, "mainscrntable.png", {772, 122}));
    playButton_ = asControl(createSprite(this, "mainscrnPlaybtn.png", {772, 249}));
    addTitle();
    musicSwitch_ = asControl(createSprite(this, kMusicSwitch.image(), kMusicSwitch.position));
    voiceSwitch_ = asControl(createSprite(this, kVoiceSwitch.image(), kVoiceSwitch.position));
}

void MainScreen::addBride() {
    // She answers a tap with a smile, and nothing else.
    bride_ = asControl(addSkeleton(this, "main", {314, -27}));
    bride_->setAnimation(kSceneTrack, "Idle", false);
    keepAnimating(bride_, [this] { RandomAnimation(); });
}

void MainScreen::RandomAnimation() {
    queueIdles(bride_, kIdles);
}

void MainScreen::addTitle() {
    // A tap on the title says it again; its pieces lie on it.
    titleBack_ = asControl(createSprite(this, "mainscrnTitleBackpart.png", {775, 570}));
    // The title ignores taps for its first 4 s: 1 s before the voice starts and 3 s while it
    // speaks. The closing fadeIn of no length then lifts the opacity off the mark, which is what
    // allows a tap.
    titleBack_->setOpacity(kTitleBusy);
    titleBack_->run(sequence(wait(1s), call([] { playSFX(kTitleVoice); }), wait(3s), fadeIn(0s)));

    // The pieces pop up one after another, at 2.0, 2.3 and 2.6 s.
    for (int i = 0; i < std::ssize(titlePieces_); ++i) {
        Sprite* piece = titlePieces_[i] =
            asControl(createSprite(this, fmt::format("mainscrntitle0{}.png", i + 1), kTitlePieces[i]));
        piece->setScale(0);
        // Only the pop bounces: a bounce over the wait as well would flash the piece in long before its turn.
        piece->run(sequence(wait(2s + i * 0.3s), easeBounceOut(scaleTo(1.0f, 0.3s))));
    }
}

bool MainScreen::onTouchesBegan(const Touch& /*touch*/) {
    if (isTouched(privacyLink_)) {
        openPrivacyPolicy();
    } else if (isTouched(playButton_)) {
        // A second tap while the button is still busy must not start the change of scene again.
        if (!playButton_->isBusy()) play();
        return false;
    } else if (isTouched(titleBack_) && titleBack_->opacity() != kTitleBusy) {
        sayTitleAgain();
    } else if (isTouched(musicSwitch_)) {
        kMusicSwitch.flip(musicSwitch_);
    } else if (isTouched(voiceSwitch_)) {
        kVoiceSwitch.flip(voiceSwitch_);
    } else if (isTouched(bride_) && passGate(bride_, 3s)) {
        smile();
    }
    return true;
}

void MainScreen::play() {
    audio().stopAllEffects();
    addParticle(playButton_, playButton_->size().center());
    TapEffect(playButton_);
    disableListeners();
    demoClass::ZovraPromotion_HideMoreButton();
    runAfter(0.3s, [] {
        // Read when the delay is over, not at the tap, so a value that arrives in between still
        // counts. With an ad the fade is much shorter, 0.1 s in place of 0.6 s.
        const bool showsAd = javaState().isshowFullAdAtLevelScreenFromService;
        if (showsAd) demoClass::ShowFullScreenAd();
        director().replaceScene(LevelScreen::createScene(), showsAd ? fade(0.1s) : roundFade(0.6s));
    });
}

void MainScreen::sayTitleAgain() {
    titleBack_->setOpacity(kTitleBusy);
    titleBack_->run(sequence(wait(3s), fadeIn(0s)));
    playSFX(kTitleVoice);
    // The pieces blink in turn, starting at 0.2, 0.5 and 0.8 s and taking 0.5 s each. The last is
    // done at 1.3 s, well before the title accepts another tap at 3 s.
    for (Seconds delay = 0.2s; Sprite * piece : titlePieces_) {
        piece->setOpacity(kTitleBusy);
        piece->run(sequence(wait(delay), easeBounceOut(sequence(fadeOut(0.2s), fadeIn(0.3s)))));
        delay += 0.3s;
    }
}

void MainScreen::smile() {
    // Whatever idles are still queued are dropped first, so that the smile does not have to wait
    // behind them.
    bride_->clearTracks();
    queueAnimations(bride_, {"Look_smile"});
    playSFX("Look_smile.mp3");
}

void MainScreen::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    demoClass::getInstance();
    logDebug("Keyback Working");
}

void MainScreen::ViewScaleFirstTime() {
    constexpr float kFlattened = 0.85f;
    Scene* scene = director().runningScene();
    // The scene is tested first: a call made before any scene runs does not reach firstTime, and a
    // later call can still do the work.
    if (!scene || !firstTime(state().isFirstTimeScale)) return;
    unschedule("ViewScaleFirstTime");
    scene->setScaleY(kFlattened);
    settings().setFloat("Scale_Ratio", kFlattened);
    settings().flush();
}

}  // namespace wedding
