/*
 * Looks up buttons in the running scene by the files of their pictures, and taps them in turn
 * until the level screen runs. The node tree is walked afresh at each attempt, since a tap may
 * change the scene. Which list a file stands in decides its use: the tapping loop draws on the
 * ways out and the detours, but not on the next button.
 */
#include "toddler/way_back.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "playtest/inspect.h"

namespace toddler {
namespace {

using namespace engine;
using Files = std::span<const std::string_view>;

constexpr std::string_view kWaysOut[] = {"SettingLevel.png", "Setting_2_11.png"};
constexpr std::string_view kNextButton[] = {"SettingNext.png"};
/// These close a popup, or lead on to a screen that has a way out.
constexpr std::string_view kDetours[] = {"SettingDone.png", "Common_Close.png", "CheckList_right.png", "Skip.png",
                                         "mainscrnPlaybtn.png"};

bool holds(Files files, std::string_view file) {
    return std::ranges::find(files, file) != files.end();
}

/// Topmost first.
std::vector<Node*> buttons(Files files) {
    std::vector<Node*> nodes = playtest::nodesUnder(*director().runningScene());
    std::erase_if(nodes, [&](const Node* node) { return !holds(files, playtest::fileOf(*node)); });
    std::ranges::reverse(nodes);
    return nodes;
}

/// Taps one of the buttons that can be seen, a different one at each attempt, and lets it take effect.
void tryButton(playtest::Game& game, Files files, std::size_t attempt) {
    std::vector<Node*> seen = buttons(files);
    std::erase_if(seen, [](const Node* node) { return !playtest::canBeSeen(*node); });
    // The loop in getBackToLevelScreen has no wait of its own, so an attempt with nothing to tap
    // passes time here.
    if (seen.empty()) return game.wait(0.2s);
    // With 3 seen, attempt 4 takes index 1, the second from the top.
    const Point middle = playtest::screenBox(*seen[attempt % seen.size()]).center();
    game.down(middle);
    game.up(middle);
    game.wait(1s);
}

}  // namespace

std::vector<Rect> waysOut() {
    std::vector<Rect> boxes;
    for (const Files files : {Files(kWaysOut), Files(kNextButton)})
        for (const Node* button : buttons(files)) boxes.push_back(playtest::screenBox(*button));
    return boxes;
}

bool isNeededToGetBack(std::string_view file) {
    return holds(kWaysOut, file) || holds(kDetours, file);
}

bool isButtonPicture(std::string_view file) {
    return isNeededToGetBack(file) || holds(kNextButton, file);
}

bool getBackToLevelScreen(playtest::Game& game) {
    const Seconds limit = game.time() + 60s;
    for (std::size_t attempt = 0; game.time() < limit; ++attempt) {
        if (game.sceneName() == "LevelScreen") return true;
        // Attempts 0, 2 and 4 try ways out 0, 1 and 2; attempts 1 and 3 try detours 0 and 1.
        tryButton(game, attempt % 2 == 0 ? Files(kWaysOut) : Files(kDetours), attempt / 2);
    }
    return false;
}

}  // namespace toddler
