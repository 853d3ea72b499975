/*
 * Checks how SDL events become touches, key releases and calls to the application. The helpers put
 * made-up events into SDL's queue, one pump handles them, and the fixture, which is both listener
 * and application, writes down what it hears. Taking those lines empties the list, so each
 * expectation covers one pump. Places are expected at pixel centres in design units, with y
 * counted from the bottom.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>
#include <fmt/core.h>

#include <utility>

#include "engine/application.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A window of 512 x 192, so that a pixel is 2 design units wide and 4 high.
class EventPumpTest : public Stage, Application {
protected:
    EventPumpTest() : Stage({512, 192}) {
        scene().listen(TouchListener{.onBegan = [this](const Touch& touch) { return note("down", touch); },
                                     .onMoved = [this](const Touch& touch) { note("move", touch); },
                                     .onEnded = [this](const Touch& touch) { note("up", touch); }});
        scene().listen(
            KeyListener{.onReleased = [this](Key key) { heard_.push_back(key == Key::Back ? "back" : "?"); }});
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        push({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    static void motion(int x, int y) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL gives a finger's place as fractions of the window, from 0 to 1, where the mouse has
        // whole pixels.
        push({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
    }
    static void window(Uint8 event) { push({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

    std::vector<std::string> pump() {
        pump_.pump();
        return std::exchange(heard_, {});
    }

    EventPump pump_{engine_, *this};

private:
    bool onLaunch() override { return true; }
    void onBackground() override { heard_.emplace_back("background"); }
    void onForeground() override { heard_.emplace_back("foreground"); }
    bool note(std::string_view what, const Touch& touch) {
        heard_.push_back(fmt::format("{} {} at {},{}", what, touch.id, touch.location.x, touch.location.y));
        return true;
    }

    std::vector<std::string> heard_;
};

TEST_F(EventPumpTest, TheLeftButtonIsAFingerAtPixelCentresThatMovesOnceAFrame) {
    motion(5, 5);
    button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    // The centre of pixel (0, 0) is half a pixel in: x = 0.5 * 2 = 1 and y = 768 - 0.5 * 4 = 766.
    // Pixel (10, 191) gives 10.5 * 2 = 21 and 768 - 191.5 * 4 = 2. The stop at (1, 1) is not
    // heard, since a pump reports the last place.
    button(SDL_MOUSEBUTTONDOWN, 0, 0);
    motion(1, 1);
    motion(10, 191);
    EXPECT_THAT(pump(), ElementsAre("down 0 at 1,766", "move 0 at 21,2"));

    motion(50, 50);
    motion(10, 191);
    EXPECT_THAT(pump(), IsEmpty()) << "it has come back to where it was";

    // Held to pixel (511, 0), so x = 511.5 * 2 = 1023.
    motion(900, -40);
    button(SDL_MOUSEBUTTONUP, 900, -40);
    EXPECT_THAT(pump(), ElementsAre("move 0 at 1023,766", "up 0 at 1023,766")) << "it stays within the window";
}

TEST_F(EventPumpTest, FingersAndTheMouseAreToldApart) {
    // Touch numbers follow the order of landing, whatever SDL's own ids are. A fraction of 1 would
    // be row 192, one past the last, and is held to row 191.
    finger(SDL_FINGERDOWN, 900, 0, 1);
    finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
    button(SDL_MOUSEBUTTONDOWN, 0, 0);
    EXPECT_THAT(pump(), ElementsAre("down 0 at 1,2", "down 1 at 513,382", "down 2 at 1,766"));

    finger(SDL_FINGERMOTION, 0, 0.75f, 0.5f);
    finger(SDL_FINGERMOTION, 900, 0.25f, 1);
    finger(SDL_FINGERMOTION, 0, 1, 0.5f);
    // Lifting first reports the finger's pending move, so touch 0 comes before touch 1, whose
    // moves wait for the end of the pump.
    finger(SDL_FINGERUP, 900, 0.25f, 1);
    EXPECT_THAT(pump(), ElementsAre("move 0 at 257,2", "up 0 at 257,2", "move 1 at 1023,382"));
}

TEST_F(EventPumpTest, LosingFocusAndMinimisingLiftTheFingers) {
    button(SDL_MOUSEBUTTONDOWN, 0, 0);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // The touch is already over, so neither this move nor the release is heard. Restoring a window
    // that was not minimised brings no call to the foreground either.
    motion(9, 9);
    button(SDL_MOUSEBUTTONUP, 9, 9);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(pump(), ElementsAre("down 0 at 1,766", "up 0 at 1,766"));

    button(SDL_MOUSEBUTTONDOWN, 0, 0);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(pump(), ElementsAre("down 0 at 1,766", "up 0 at 1,766", "background"));
    window(SDL_WINDOWEVENT_MAXIMIZED);
    EXPECT_THAT(pump(), ElementsAre("foreground"));
}

TEST_F(EventPumpTest, ReleasingEscapeIsTheBackKey) {
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}});
    EXPECT_THAT(pump(), IsEmpty());
    push({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_THAT(pump(), ElementsAre("back"));
}

TEST_F(EventPumpTest, PressingF11SwitchesBetweenWindowAndFullScreen) {
    const auto f11 = [](Uint32 type, Uint8 repeat = 0) {
        push({.key = {.type = type, .repeat = repeat, .keysym = {.scancode = SDL_SCANCODE_F11, .sym = SDLK_F11}}});
    };
    const auto isFullScreen = [] {
        // SDL's flag for full screen at desktop size contains this bit too, so either kind counts.
        return (SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN) != 0;
    };
    // Each round must switch exactly once. If the repeat counted as a press, it would undo the
    // first one.
    for (const bool fullScreen : {true, false}) {
        f11(SDL_KEYDOWN);
        f11(SDL_KEYDOWN, 1);
        f11(SDL_KEYUP);
        EXPECT_THAT(pump(), IsEmpty());
        EXPECT_EQ(isFullScreen(), fullScreen);
    }
}

}  // namespace
}  // namespace engine
