/*
 * Takes a scene from `init`, which attaches the listeners, has the subclass build its nodes and
 * then squeezes the layer, to the press that leaves it. Each touch goes through a wrapper that
 * stores its position before the handler runs, and the hit tests read that stored position. A
 * navigation press goes through `tap`, which does the bookkeeping, to `runPress`, which bounces
 * the button and leaves. Two named timers switch keys and touch back on, and `disableListeners`
 * cancels both.
 */
#include "kit/scene_frame.h"

#include <fmt/core.h>

#include "bridge/demo_class.h"
#include "bridge/google_analytics.h"
#include "engine/class_name.h"
#include "engine/input/input.h"
#include "kit/motions.h"
#include "kit/shared_state.h"
#include "kit/sprites.h"

namespace wedding {
namespace {

// Each name serves both to start its timer and to cancel it in `disableListeners`, so the two uses
// must match.
constexpr std::string_view kKeysOnTimer = "EnabledKeyBack";
constexpr std::string_view kTouchOnTimer = "EnableTouch";

}  // namespace

void hidePromotions() {
    demoClass::ZovraPromotion_ShowHomeScreenPopup(false);
    demoClass::ZovraPromotion_HideMoreButton();
}

// Must run after construction: inside the constructor `typeid(*this)` would name this base class,
// and the call to `build` would not reach the subclass.
void SceneFrame::init() {
    if (!traits_.reportPrefix.empty())
        GoogleAnalytics::sendScreen(fmt::format("{} : {}", traits_.reportPrefix, className(typeid(*this))));
    if (traits_.hidesPromotions) hidePromotions();

    if (traits_.keyDelay) listenToKeys(*traits_.keyDelay);
    // Comes before `build`, so that `build` can already switch the listeners off or hold them.
    traits_.touches == TouchStyle::AllAtOnce ? listenAllAtOnce() : listenOneByOne();
    build();

    if (traits_.enablesInput) input().setEnabled(true);
    // A squeeze of 1 is skipped rather than applied, because it would overwrite the horizontal
    // scale that `build` set, such as the 0 from which a popup grows.
    if (isIphone5 && traits_.squeeze != 1) setScaleX(traits_.squeeze);
}

void SceneFrame::listenToKeys(Seconds delay) {
    // Starts disabled, and the timer below enables it, so a key released during the delay is not
    // handled.
    listen(KeyListener{.onReleased = [this](Key key) { onKeyReleased(key); }, .enabled = false});
    scheduleOnce(kKeysOnTimer, delay, [this] { EnabledKeyBack(); });
}

void SceneFrame::listenOneByOne() {
    // The call through the member pointer still reaches a subclass's override. `record` has to
    // come first, since handlers hit-test against the stored touch.
    const auto recording = [this](auto handler) {
        return [this, handler](const Touch& touch) {
            record(touch);
            return (this->*handler)(touch);
        };
    };
    const auto beginning = [this, began = recording(&SceneFrame::onTouchesBegan)](const Touch& touch) {
        // Runs before the handler, so that a handler that calls `setDraggedNode` has the last word
        // on which finger drags.
        if (draggedNode_) dragger_.takeIfFree(touch);
        return began(touch);
    };
    listen(withoutRestingHands(*this, TouchListener{.onBegan = beginning,
                                                    .onMoved = recording(&SceneFrame::onTouchesMoved),
                                                    .onEnded = recording(&SceneFrame::onTouchesEnded),
                                                    .swallows = traits_.touches == TouchStyle::Swallowing}));
}

void SceneFrame::listenAllAtOnce() {
    const auto recording = [this](auto handler) {
        return [this, handler](std::span<const Touch> touches) {
            // A beginning and an end list only their own finger, a move every finger that is down.
            record(movedFinger(touches));
            (this->*handler)(touches);
        };
    };
    listen(withoutRestingHands(*this, MultiTouchListener{.onBegan = recording(&SceneFrame::onAllTouchesBegan),
                                                         .onMoved = recording(&SceneFrame::onAllTouchesMoved),
                                                         .onEnded = recording(&SceneFrame::onAllTouchesEnded)}));
}

// Keeps the touch in two spaces: screen space for `isTouched`, whose nodes may have any parent,
// and the layer's own for `touchPoint`.
void SceneFrame::record(const Touch& touch) {
    screenTouch_ = touch.location;
    touchPoint_ = toLocal(touch.location);
}

void SceneFrame::onTouchesMoved(const Touch& touch) {
    // Other fingers are ignored, so a second one can't pull the node away. A node's position is
    // relative to its parent, hence the conversion there.
    if (draggedNode_ && dragger_.isHolding(touch))
        draggedNode_->setPosition(draggedNode_->parent()->toLocal(touch.location));
}

// A null or detached node counts as not touched. `tap` relies on this for navigation buttons that
// a scene never added.
bool SceneFrame::isTouched(const Node* node) const {
    return node && node->parent() && isHit(node, screenTouch_);
}

// Busy buttons are passed over, not treated as a miss: if the touch hits 0, which is busy, and 1,
// which is idle, the result is 1.
std::optional<int> SceneFrame::touchedIdleButton(std::span<Sprite* const> buttons) const {
    for (int index = 0; index < std::ssize(buttons); ++index)
        if (isTouched(buttons[index]) && !buttons[index]->isBusy()) return index;
    return std::nullopt;
}

// A scene has just one of the two listeners, depending on its touch style, so each is tested
// before use.
void SceneFrame::setTouchEnabled(bool enabled) {
    if (touchListener()) touchListener()->enabled = enabled;
    if (multiTouchListener()) multiTouchListener()->enabled = enabled;
}

void SceneFrame::setKeysEnabled(bool enabled) {
    if (keyListener()) keyListener()->enabled = enabled;
}

// A plain `DisableTouch` during the hold does not cancel the timer, which then switches touch on
// again; `disableListeners` does cancel it.
void SceneFrame::HoldTouchOff(Seconds time) {
    DisableTouch();
    scheduleOnce(kTouchOnTimer, time, [this] { EnableTouch(); });
}

void SceneFrame::disableListeners() {
    DisableTouch();
    DisableKeyBack();
    // Or a timer could let a second tap in while the scene is on its way out.
    unschedule(kTouchOnTimer);
    unschedule(kKeysOnTimer);
}

// The listeners go off first, so a second tap during the delay can't run `then` twice. Nothing
// here switches them on again.
void SceneFrame::pressAndThen(Node* button, Seconds delay, std::function<void()> then) {
    disableListeners();
    TapEffect(button);
    Tap_Sound();
    runAfter(delay, std::move(then));
}

Sprite* SceneFrame::addLevelButton(NavButton button) {
    if (button.image.empty()) button.image = kLevelButtonImage;
    return install(level_, std::move(button), 0, goToLevelScreen);
}

Sprite* SceneFrame::addNextButton(NavButton button) {
    return install(next_, std::move(button), 1, [] { goToIntroduction(); });
}

Sprite* SceneFrame::addPreviousButton(NavButton button) {
    return install(previous_, std::move(button), -1, Navigation);
}

// What the caller set wins over the defaults; an explicit level step of 0 counts as set. `tap`
// dereferences the step, so it must have a value from here on.
Sprite* SceneFrame::install(PlacedButton& slot, NavButton button, int levelStep, void (*leave)()) {
    if (!button.levelStep) button.levelStep = levelStep;
    if (!button.leave) button.leave = leave;
    // The sprite is made before `button` is moved into the slot, because it still reads the image
    // and position.
    slot.sprite = asControl(createSprite(this, button.image, button.position, button.z));
    slot.button = std::move(button);
    return slot.sprite;
}

void SceneFrame::setNavButtonsVisible(bool visible) {
    for (Sprite* sprite : {level_.sprite, next_.sprite, previous_.sprite})
        if (sprite) sprite->setVisible(visible);
}

bool SceneFrame::tap(const PlacedButton& placed) {
    const auto& [button, sprite] = placed;
    if (!isTouched(sprite) || (button.onlyWhenIdle && sprite->isBusy())) return false;

    // Old actions and effects are stopped before the new sound and motion start, or the press
    // would cut off its own.
    if (button.stopsActions) stopAllActions();
    if (button.stopsEffects) audio().stopAllEffects();
    playSFX(button.sound);
    if (button.inputOff == InputOff::Listeners) disableListeners();
    if (button.inputOff == InputOff::Everything) input().setEnabled(false);
    // Changed before leaving, so that the next scene finds the new level: on level 4, the next
    // button makes it 5 and the previous one 3. `onTap` sees the new value too.
    state().RunningLevel += *button.levelStep;
    if (button.onTap) button.onTap();
    runPress(button.pressedNode ? button.pressedNode : sprite, button);
    return true;
}

void SceneFrame::runPress(Node* pressed, const NavButton& button) {
    const Press& press = button.press;
    Action motion = pulse(press.scale, press.there, press.back);
    if (press.bounces) motion = easeBounceOut(std::move(motion));

    // Without `leavesAfter`, leaving is the last step of the button's own sequence, so it waits
    // for the bounce and the rest, and stopping the node's actions would cancel it.
    if (!press.leavesAfter) return pressed->run(sequence(std::move(motion), wait(press.rest), call(button.leave)));
    // Here the bounce and the departure run side by side: 0s leaves at once, and a longer time
    // counts from the press, however long the bounce lasts.
    pressed->run(std::move(motion));
    *press.leavesAfter == 0s ? button.leave() : runAfter(*press.leavesAfter, button.leave);
}

}  // namespace wedding
