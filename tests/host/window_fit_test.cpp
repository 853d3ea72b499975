/*
 * Checks where a window's content goes on a screen: shrunk in proportion if need be, never
 * enlarged, and centred in the room its frame leaves.
 */
#include "engine/platform/window_fit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowFit, TheWindowKeepsItsShapeAndFitsWithItsFrameBetweenThePanels) {
    constexpr PixelSize kGame{1280, 768};
    constexpr WindowFrame kTitleBar{.top = 24};
    struct Case {
        const char* desktop;
        ScreenBox usable;
        WindowFrame frame;
        ScreenBox content;
    };
    // For the laptop, 768 less a title bar of 24 leaves 744. The width becomes 1280 * 744 / 768 =
    // 1240, and x = (1366 - 1240) / 2 = 63. Fractions are dropped, as in the panel's 1181.
    const Case cases[] = {
        {"a laptop", {0, 0, {1366, 768}}, kTitleBar, {63, 24, {1240, 744}}},
        {"a laptop with a panel",
         {0, 0, {1366, 740}},
         {.top = 30, .left = 1, .bottom = 1, .right = 1},
         {92, 30, {1181, 709}}},
        {"a narrow screen", {0, 0, {1024, 768}}, {}, {0, 77, {1024, 614}}},
        {"just the game's size, with no window manager", {0, 0, kGame}, {}, {0, 0, kGame}},
        {"a large second screen",
         {1920, 27, {1920, 1053}},
         {.top = 30, .left = 1, .bottom = 1, .right = 1},
         {2240, 184, kGame}},
    };
    for (const Case& test : cases) {
        const ScreenBox content = fitWindow(kGame, test.usable, test.frame);
        EXPECT_EQ(content, test.content) << test.desktop << ": " << content.x << "," << content.y << " "
                                         << content.size.width << "x" << content.size.height;
    }
}

}  // namespace
}  // namespace engine
