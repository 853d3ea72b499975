#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "kit/holding_finger.h"
#include "kit/nav_button.h"
#include "kit/screen_class.h"

namespace wedding {

enum class TouchStyle {
    OneByOne,
    /// One by one, and nothing below gets the touches.
    Swallowing,
    AllAtOnce,
};

/// What differs from one frame to the next.
struct FrameTraits {
    /// The analytics report is this, " : " and the class name. Without it there is none.
    std::string_view reportPrefix = "Zarvelle";
    float squeeze = kSqueeze;
    /// How long the keys stay off; without it there is no key listener.
    std::optional<Seconds> keyDelay = 1s;
    TouchStyle touches = TouchStyle::OneByOne;
    /// Whether it hides the Java part's promotions before it is built.
    bool hidesPromotions = true;
    /// Whether it switches all input back on, which the scene before may have left off.
    bool enablesInput = true;
};

/// The base of every scene and popup: listeners, the squeeze and the navigation buttons. A scene says how it differs in
/// its traits, makes its nodes in `build` and overrides the handlers that it needs. A hand that rests on nothing, as
/// one that holds the tablet does, reaches none of the handlers (`RestingHands`).
class SceneFrame : public Layer {
public:
    explicit SceneFrame(FrameTraits traits = {}) : traits_(traits) {}
    void init();

    void EnableTouch() { setTouchEnabled(true); }
    void DisableTouch() { setTouchEnabled(false); }
    void EnabledKeyBack() { setKeysEnabled(true); }
    void DisableKeyBack() { setKeysEnabled(false); }
    /// Switches touch off for a while. The latest call decides when it comes back.
    void HoldTouchOff(Seconds time);
    static void Tap_Sound() { playSFX(kButtonSound); }

protected:
    /// Makes the scene's nodes. The listeners exist by then; the squeeze comes after.
    virtual void build() = 0;

    // `touchPoint()` is up to date in every touch handler.

    /// Returns whether the scene claims the finger. By default only the navigation buttons react.
    virtual bool onTouchesBegan(const Touch& /*touch*/) { return !tapNavButtons(); }
    /// By default the dragged node, if there is one, follows the finger that holds it.
    virtual void onTouchesMoved(const Touch& touch);
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    /// For `TouchStyle::AllAtOnce`. The touch point is that of the finger that lands, moves or lifts.
    virtual void onAllTouchesBegan(std::span<const Touch> /*touches*/) { tapNavButtons(); }
    virtual void onAllTouchesMoved(std::span<const Touch> /*touches*/) {}
    virtual void onAllTouchesEnded(std::span<const Touch> /*touches*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

    /// The latest touch, in the layer's space.
    Point touchPoint() const { return touchPoint_; }
    /// Whether the latest touch lies in the box of the node, whichever its parent is.
    bool isTouched(const Node* node) const;
    /// The index of the first of the buttons that the latest touch hits and that runs no action.
    std::optional<int> touchedIdleButton(std::span<Sprite* const> buttons) const;
    /// The node follows this finger until it lifts, and then the next finger that lands.
    void setDraggedNode(Node* node, const Touch& touch) {
        draggedNode_ = node;
        dragger_.take(touch);
    }
    /// Switches the touch and key listeners off.
    void disableListeners();
    /// Answers the last tap that the layer takes, with a bounce and the button sound, and goes on after the delay.
    void pressAndThen(Node* button, Seconds delay, std::function<void()> then);

    /// Leads to the level screen. Its image is "SettingLevel.png" unless it names another.
    Sprite* addLevelButton(NavButton button);
    /// Leads to the next level's introduction card.
    Sprite* addNextButton(NavButton button);
    /// Leads straight to the previous level.
    Sprite* addPreviousButton(NavButton button);
    Sprite* levelButton() const { return level_.sprite; }
    Sprite* nextButton() const { return next_.sprite; }
    Sprite* previousButton() const { return previous_.sprite; }
    void setNavButtonsVisible(bool visible);

    /// Presses the first of the level, next and previous buttons that the latest touch hits. True if there was one.
    bool tapNavButtons() { return tapLevelButton() || tapNextButton() || tapPreviousButton(); }
    bool tapLevelButton() { return tap(level_); }
    bool tapNextButton() { return tap(next_); }
    bool tapPreviousButton() { return tap(previous_); }

private:
    struct PlacedButton {
        NavButton button;
        Sprite* sprite = nullptr;
    };

    void listenToKeys(Seconds delay);
    void listenOneByOne();
    void listenAllAtOnce();
    void record(const Touch& touch);
    void setTouchEnabled(bool enabled);
    void setKeysEnabled(bool enabled);

    Sprite* install(PlacedButton& slot, NavButton button, int levelStep, void (*leave)());
    bool tap(const PlacedButton& placed);
    void runPress(Node* pressed, const NavButton& button);

    FrameTraits traits_;
    Point screenTouch_ = kNowhere;
    Point touchPoint_ = kNowhere;
    Node* draggedNode_ = nullptr;
    HoldingFinger dragger_;
    PlacedButton level_;
    PlacedButton next_;
    PlacedButton previous_;
};

/// Hides the Java part's home-screen popup and its more-apps button.
void hidePromotions();

}  // namespace wedding
