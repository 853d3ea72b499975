/*
 * Plays a short timed animation and then replaces itself with the level screen. Nothing is loaded
 * or measured here: the bar, the letters and the change of scene each run on their own fixed
 * times, which have to be kept in step by hand.
 */
#include "screens/loading_scene.h"

#include "engine/scene/director.h"
#include "engine/scene/progress_bar.h"
#include "kit/scene_kit.h"
#include "screens/level_screen.h"

namespace wedding {

void LoadingScene::build() {
    runAfter(0.5s, [] { audio().stopAllEffects(); });
    audio().stopMusic();
    audio().playMusic(kLevelMusic, true);

    createBackground(this, "Loading_BG.jpg");
    addRemote();
    addLetters();
    addBar();
    // The bar waits 0.2 s and fills in 2 s, so the change of scene at 2.2 s comes just as it is
    // full.
    scheduleOnce("Redirect", 2.2s, Redirect);
    DisableTouch();
    run(wait(1s));
}

void LoadingScene::addRemote() {
    constexpr Point kWobble[] = {{1.1f, 1.1f}, {1, 1.1f}, {1.1f, 1}, {1, 1.1f}, {1, 1}};
    std::vector<Action> steps{wait(0.5s)};
    for (const Point scale : kWobble) steps.push_back(scaleTo(scale, 0.5s));
    createSprite(this, "Loading_Remote.png", {516, 594})->run(forever(sequence(std::move(steps))));
    createSprite(this, "Loading_Shadow.png", {513, 366});
}

void LoadingScene::addLetters() {
    for (const float x : {263, 322, 397, 468, 511, 569, 644, 710, 762}) {
        // The count of letters so far gives the file number, 1 to 9, so each letter must be stored
        // before the next is made.
        Sprite* letter = createSprite(this, fmt::format("Loading_Text_{}.png", letters_.size() + 1), x, 433);
        const Action hop = spawn(scaleTo({1, 1.3f}, 0.4s), jumpBy({0, 10}, 25, 1, 0.4s));
        // The random wait is drawn once for each letter, so a letter keeps its own rhythm in every
        // round. The hop ends 10 higher and stretched; the two instant steps after it undo that,
        // or the letters would climb by 10 a round.
        letter->run(forever(sequence(wait(1.2s + 0.8s * rng().unit()), hop, moveBy({0, -10}, 0s), scaleTo(1.0f, 0s))));
        letters_.push_back(letter);
    }
}

void LoadingScene::addBar() {
    createSprite(this, "Loading_ProgressBG.png", {523, 170});
    ProgressBar* bar = addChild(makeNode<ProgressBar>("Loading_Progress.png"), 3);
    bar->setAnchor({0.5f, 0});
    bar->setPosition({523, 148});
    bar->run(sequence(wait(0.2s), progressFromTo(0, 100, 2s)));
    createSprite(this, "Loading_Text.png", {518, 232});
}

void LoadingScene::TextEffect() {
    // Once all nine letters jump, further calls do nothing.
    if (nextLetter_ < letters_.size())
        letters_[nextLetter_++]->run(forever(sequence(jumpBy({0, 0}, 50, 1, 0.7s), wait(2.3s))));
}

void LoadingScene::Redirect() {
    director().replaceScene(LevelScreen::createScene(), roundFade(0.5s));
}

}  // namespace wedding
