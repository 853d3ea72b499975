/*
 * Sorts SDL's events into touches, keys and window changes for the engine. The mouse and touches
 * share one path through `press`, `move` and `release`, which keep in `fingers_` the engine's id
 * for each source that is down. A move is only noted at first; it is delivered at the end of
 * `pump` or just before its finger lifts. Going to the background or losing the focus lifts every
 * finger.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/application.h"
#include "engine/engine.h"

namespace engine {

void EventPump::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    for (Finger& finger : fingers_) deliverMove(finger);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleTouch(event);
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_KEYDOWN:
            // A held key sends repeats, which would flip the window back and forth.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) engine_.window.switchFullScreen();
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) engine_.input.keyReleased(Key::Back);
            break;
        case SDL_QUIT: wantsToQuit_ = true; break;
        default: break;
    }
}

void EventPump::handleMouse(const SDL_Event& event) {
    // SDL reserves this device id for the mouse, so it cannot be mistaken for a real touch.
    constexpr Source kMouse{SDL_MOUSE_TOUCHID, 0};
    if (event.type == SDL_MOUSEMOTION) return move(kMouse, locate({event.motion.x, event.motion.y}));
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Point location = locate({event.button.x, event.button.y});
    event.type == SDL_MOUSEBUTTONDOWN ? press(kMouse, location) : release(kMouse, location);
}

void EventPump::handleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // An unknown device ranks below `SDL_TOUCH_DEVICE_DIRECT`, so it is treated as a touch screen.
    const bool onTouchpad = SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (onTouchpad) return;  // it drives the mouse
    const Source source{touch.touchId, touch.fingerId};
    // SDL gives touches as shares of the window: 0.5 in a width of 800 is 400.
    const Point location = locate(Point{touch.x, touch.y} * engine_.window.size().toSize().corner());
    if (event.type == SDL_FINGERMOTION) return move(source, location);
    event.type == SDL_FINGERDOWN ? press(source, location) : release(source, location);
}

void EventPump::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        // The releases may go to another window from now on, which would leave fingers stuck down.
        case SDL_WINDOWEVENT_FOCUS_LOST: return liftAllFingers();
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
        default: break;
    }
}

void EventPump::press(Source source, Point location) {
    if (inBackground_) return;
    release(source, location);  // in case its end was lost
    // Takes the lowest free id: with 0 and 2 down, the new finger is 1.
    int id = 0;
    while (engine_.input.isDown(id)) ++id;
    fingers_.push_back({source, id});
    engine_.input.touchDown(id, location);
}

// A later move replaces one still waiting. The mouse with no button held has no entry here, so
// hovering is ignored.
void EventPump::move(Source source, Point location) {
    const auto finger = std::ranges::find(fingers_, source, &Finger::source);
    if (finger != fingers_.end()) finger->pendingMove = location;
}

void EventPump::release(Source source, Point location) {
    const auto finger = std::ranges::find(fingers_, source, &Finger::source);
    if (finger == fingers_.end()) return;
    // The waiting move must go out first, while the finger still counts as down.
    deliverMove(*finger);
    engine_.input.touchUp(finger->id, location);
    fingers_.erase(finger);
}

void EventPump::deliverMove(Finger& finger) {
    // The exchange empties the slot, so a move is delivered only once.
    if (const auto location = std::exchange(finger.pendingMove, {})) engine_.input.touchMove(finger.id, *location);
}

void EventPump::liftAllFingers() {
    for (Finger& finger : fingers_) deliverMove(finger);
    // Late releases from the system then find no finger and do nothing.
    fingers_.clear();
    engine_.input.liftAllFingers();
}

void EventPump::setInBackground(bool inBackground) {
    // Maximising a window that is already in the foreground changes nothing, so the application is
    // not told again.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) return app_.onForeground();
    liftAllFingers();
    app_.onBackground();
}

// SDL counts y downwards and the design space upwards. With a window of 800 by 600 and a design of
// 400 by 300, (0, 0) has its pixel centre at (0.5, 0.5) and becomes (0.25, 299.75). A touch on the
// far edge, at 800, is held to pixel 799, and the minimum size of 1 prevents a division by 0.
Point EventPump::locate(Point position) const {
    const Point window = glm::max(engine_.window.size().toSize().corner(), 1.0f);
    const Point center = glm::clamp(glm::floor(position), Point{0, 0}, window - 1.0f) + 0.5f;
    return Point{center.x, window.y - center.y} * engine_.director.designSize().corner() / window;
}

}  // namespace engine
