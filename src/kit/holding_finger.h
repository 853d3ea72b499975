#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/prelude.h"

namespace wedding {

/// The finger that began something, a carry, a stroke, a held press, a rub or a gaze, so that the other fingers on the
/// glass neither take it, move, end nor restart it. A finger whose lift went unheard, because a listener was off,
/// holds nothing.
class HoldingFinger {
public:
    void take(const Touch& touch) { id_ = touch.id; }
    /// For a touch that lands while the scene still has something in hand: it takes it only if no finger that is down
    /// holds it, because its own lifted unheard or because the scene keeps it after a lift.
    void takeIfFree(const Touch& touch) {
        if (!isHeld()) take(touch);
    }
    /// Whether a finger that is still down holds it.
    bool isHeld() const;
    bool isHolding(const Touch& touch) const { return isHeld() && touch.id == id_; }
    /// Whether the touch may act on it: it holds it, or no finger does.
    bool mayAct(const Touch& touch) const { return !isHeld() || touch.id == id_; }
    /// For an all-at-once move: the holding finger, if it is the one that moved.
    const Touch* moved(std::span<const Touch> touches) const;
    /// For a touch that ends: whether it was the holding finger, which now holds nothing.
    bool release(const Touch& touch);
    /// For a touch that ends: whether nothing is held any more, because this was the holding finger or because that
    /// one lifted unheard.
    bool letsGo(const Touch& touch);
    void reset() { id_.reset(); }

private:
    std::optional<int> id_;
};

/// The two fingers of a turn or a pinch: the one that holds the thing, and a second one that lands on it or near it
/// while the first holds it. A finger that lands farther away is a hand resting on the glass, and takes no part.
class GestureFingers {
public:
    /// Both in the space of the thing's parent.
    struct Landing {
        Point point;
        Rect box;
    };

    void take(const Touch& touch);
    /// For a touch that lands: whether it joins as the second finger, which it does only while the first one holds
    /// the thing, and only within the thing's own size of its box.
    bool join(const Touch& touch, const Landing& landing);
    bool isHeld() const { return first_.isHeld(); }
    bool isPinching() const { return isHeld() && second_.isHeld(); }
    /// Whether the touch is one of the gesture's fingers.
    bool holds(const Touch& touch) const { return first_.isHolding(touch) || second_.isHolding(touch); }
    /// For an all-at-once move, in the order of landing: the holding finger, and the second one while it is down.
    std::pair<const Touch*, const Touch*> among(std::span<const Touch> touches) const;
    /// For a touch that ends: whether it was one of the gesture's fingers. The other one then holds nothing either.
    bool ends(const Touch& touch);

private:
    HoldingFinger first_;
    HoldingFinger second_;
};

/// What lies under a point of the screen, for a finger that lands there.
enum class Ground {
    /// Nothing but the room, or scenery: a finger there may be a hand that rests on the glass.
    Nothing,
    /// A button, which a hand resting on it must not press.
    Control,
    /// Something to play with.
    Play,
};

/// Tells a hand that rests on the glass, as one that holds the tablet does, from a finger that plays. A finger that
/// lands on nothing, on scenery or on a control is held back, and so never moves, takes, ends, restarts nor selects
/// anything while it rests. It is heard, from where it landed:
/// - on nothing or scenery, once it goes farther than a resting hand drifts, or as a tap when it lifts soon;
/// - on a control, as a tap when it lifts, or once it goes farther than a hand drifts.
/// Its lift is no tap, and a finger on a control is not heard at all, once another finger has been heard while it was
/// down: that one plays or taps, and this one is the hand that rests. Nor is a finger on a control heard when it lifts
/// while one that landed later still presses a control: the hand that rests came first. A finger on something to play
/// with is heard at once.
class RestingHands : public std::enable_shared_from_this<RestingHands> {
public:
    /// What a listener does with a finger's event.
    enum class Verdict {
        /// Hands it on as it is.
        Heard,
        /// Drops it.
        HeldBack,
        /// Hands on the finger's landing first, at `landing`, and then the event, which now starts from there.
        Revealed,
    };

    /// Its timers run on the node. A point of the screen for which `isPlay` is true is play, however large the
    /// picture there.
    explicit RestingHands(Node& owner, std::function<bool(Point)> isPlay = {})
        : owner_(&owner), isPlay_(std::move(isPlay)) {}

    Verdict land(const Touch& touch);
    Verdict move(const Touch& touch);
    Verdict lift(const Touch& touch);
    /// After a reveal: the finger's landing, and the event as it would have come from there.
    Touch landing(const Touch& touch) const;
    Touch fromLanding(const Touch& touch) const;
    /// For a finger whose revealed landing the listener has not taken: nothing more of it is heard.
    void ignore(const Touch& touch);
    /// For an all-at-once move: the fingers that are heard, and the moved one if this move reveals it.
    std::vector<Touch> heard(std::span<const Touch> touches) const;

private:
    struct Finger {
        int id;
        /// The landing's number, which every listener shares.
        std::uint64_t serial;
        Point landing;
        Verdict state;
        Ground ground;
        /// Whether a lift now would be a tap on nothing.
        bool mayTap = true;
    };

    Finger* find(int id);
    const Finger* find(int id) const;
    /// Whether a finger that landed after that landing is still down, held back on a control.
    bool isPressedAfter(std::uint64_t serial) const;
    Verdict reveal(Finger& finger);
    std::string timerKey(int id) const;

    Node* owner_;
    std::function<bool(Point)> isPlay_;
    std::vector<Finger> fingers_;
};

/// The listener, deaf to the hands that rest on the glass. Its handlers hear a held-back finger that is revealed from
/// where it landed.
TouchListener withoutRestingHands(Node& owner, TouchListener listener, std::function<bool(Point)> isPlay = {});
MultiTouchListener withoutRestingHands(Node& owner, MultiTouchListener listener);

/// What the topmost picture, text or character of the scene at a point of the screen is to a finger. Hidden ones
/// answer no touch, unless they mark where a tool works; backdrops and scenery are nothing.
Ground groundAt(Node& scene, Point screenPoint);
inline bool liesOnNothing(Node& scene, Point screenPoint) {
    return groundAt(scene, screenPoint) == Ground::Nothing;
}

/// For an all-at-once move, which lists every finger on the glass: the one that moved. The others stayed where they
/// were, as a resting hand does.
const Touch& movedFinger(std::span<const Touch> touches);

}  // namespace wedding
