/*
 * Shows twelve level thumbnails on three pages, with one more that opens the sequel's store page.
 * The page number and the offset of the pages live in the shared state, so a new instance opens
 * where the last one stood. One touch handler turns pages, goes home, or records the chosen level
 * and leaves for its introduction; it does none of this while the background or the pages are
 * busy.
 */
#include "screens/level_screen.h"

#include <cstdlib>

#include "bridge/demo_class.h"
#include "kit/scene_kit.h"
#include "screens/more_apps_button.h"
#include "screens/web_links.h"

namespace wedding {
namespace {

constexpr int kLevelCount = 12;
constexpr int kLastPage = 2;
constexpr float kPageWidth = kDesignSize.width + I5_Width;
constexpr Point kSlots[] = {{235, 606}, {780, 606}, {512, 409}, {235, 242}, {802, 242}};
// Doubles as a flag: the touch handler compares an arrow's opacity with this value to tell that it
// leads nowhere.
constexpr int kInactiveArrow = 180;

Sprite* addThumbnail(Node* pages, int number) {
    // Number 7 gives 6 / 5 = 1, remainder 1: second page, second slot. The sequel, number 13,
    // takes the third slot of the third page.
    const auto [page, slot] = std::div(number - 1, static_cast<int>(std::size(kSlots)));
    return asControl(
        createSprite(pages, fmt::format("lvlScreen{}.png", number), kSlots[slot] + Point{page * kPageWidth, 0}));
}

}  // namespace

void LevelScreen::build() {
    state().resetOutfit();
    MoreAppBTNCommon::addTo(this);
    runAfter(1s, [] {
        demoClass::Show_Banner();
        demoClass::ZovraPromotion_ShowMoreButton();
        audio().playMusic(kLevelMusic, true);
    });

    background_ = createBackground(this, "lvlScreenbg.png");
    background_->run(wait(2s));
    addThumbnails();
    backArrow_ = asControl(createSprite(this, "lvlScreenback.png", {85 - I5_Width, 410}));
    nextArrow_ = asControl(createSprite(this, "lvlScreennext.png", {939 + I5_Width, 410}));
    dimArrows();
    homeButton_ = asControl(createSprite(this, "settingHome.png", {60 - I5_Width, 708}));
}

void LevelScreen::addThumbnails() {
    pages_ = add<Layer>();
    pages_->setPosition(state().LevelPosition);
    for (int level = 1; level <= kLevelCount; ++level) levels_.push_back(addThumbnail(pages_, level));
    sequel_ = addThumbnail(pages_, kLevelCount + 1);
    sequel_->setY(380);
}

void LevelScreen::dimArrows() {
    backArrow_->setOpacity(state().lyrPagecount > 0 ? 255 : kInactiveArrow);
    nextArrow_->setOpacity(state().lyrPagecount < kLastPage ? 255 : kInactiveArrow);
}

bool LevelScreen::onTouchesBegan(const Touch& /*touch*/) {
    if (background_->isBusy()) return true;
    if (pages_->isBusy()) return false;

    // A dimmed arrow is ignored, which keeps the page number within 0 to 2.
    if (isTouched(backArrow_) && backArrow_->opacity() != kInactiveArrow)
        turnPage(-1);
    else if (isTouched(nextArrow_) && nextArrow_->opacity() != kInactiveArrow)
        turnPage(1);
    else if (isTouched(homeButton_))
        pressHome();
    else if (startTouchedLevel())
        return false;

    if (isTouched(sequel_) && !sequel_->isBusy()) {
        Tap_Sound();
        openSequelStorePage();
    }
    return true;
}

void LevelScreen::turnPage(int step) {
    Tap_Sound();
    state().lyrPagecount += step;
    // Set together with the page number, because a rebuilt screen takes its offset from one and
    // its arrows from the other. Page 2 puts the layer at x = -2 * kPageWidth.
    state().LevelPosition = {-state().lyrPagecount * kPageWidth, 0};
    pages_->run(easeIn(moveTo(state().LevelPosition, 1s), 0.2f));
    dimArrows();
}

void LevelScreen::pressHome() {
    audio().stopAllEffects();
    pressAndThen(homeButton_, 0.3s, goToMainScreen);
    demoClass::ZovraPromotion_HideMoreButton();
}

bool LevelScreen::startTouchedLevel() {
    const std::optional<int> index = touchedIdleButton(levels_);
    if (!index) return false;

    Sprite* thumbnail = levels_[*index];
    TapEffect(thumbnail);
    // The index counts from 0 and levels from 1, so the first thumbnail starts level 1.
    state().RunningLevel = *index + 1;
    addParticle(thumbnail, thumbnail->size().center());
    disableListeners();
    demoClass::ZovraPromotion_HideMoreButton();
    runAfter(0.5s, [] { goToIntroduction(); });
    return true;
}

void LevelScreen::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    disableListeners();
    audio().stopAllEffects();
    goToMainScreen();
}

}  // namespace wedding
