#include "kit/holding_finger.h"

#include <fmt/core.h>
#include <algorithm>
#include <memory>

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/label.h"
#include "kit/sprites.h"

namespace wedding {
namespace {

/// A hand that holds the tablet drifts by a few points on the glass; a finger that plays goes farther.
constexpr float kRestingReach = 8;
/// A child's tap lasts a tenth to a third of a second; a finger that stays longer where nothing is rests there.
constexpr Seconds kShortTap = 0.5s;
/// A picture this large lies behind the play, as a backdrop does, even squeezed.
constexpr Size kBackdrop{700, 600};

/// What every listener of the running scene has heard of the fingers on the glass, so that a hand held back by one
/// listener knows that another finger plays for another, such as a painter's. A finger's entry lasts until the next
/// landing after its lift.
class FingerBook {
public:
    void enter(int id, std::uint64_t serial) {
        std::erase_if(entries_, [](const Entry& entry) { return input().landingOf(entry.id) != entry.serial; });
        if (std::ranges::find(entries_, serial, &Entry::serial) != entries_.end()) return;
        const bool othersPlay = std::ranges::any_of(entries_, &Entry::heard);
        entries_.push_back({id, serial, false, othersPlay});
    }
    /// A finger is heard: every other one on the glass is now beside a finger that plays.
    void hear(std::uint64_t serial) {
        for (Entry& entry : entries_) {
            entry.heard |= entry.serial == serial;
            entry.sawOther |= entry.serial != serial;
        }
    }
    /// Whether another finger was heard while this one was on the glass.
    bool sawOther(std::uint64_t serial) const {
        const auto found = std::ranges::find(entries_, serial, &Entry::serial);
        return found != entries_.end() && found->sawOther;
    }

private:
    struct Entry {
        int id;
        std::uint64_t serial;
        bool heard;
        bool sawOther;
    };
    std::vector<Entry> entries_;
};

/// One for the run: landings are numbered for the whole run, so a fresh game finds no entry of an old one.
FingerBook& fingerBook() {
    static FingerBook book;
    return book;
}

bool isOnControl(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->touchRole() == TouchRole::Control) return true;
    }
    return false;
}

Rect grownByItsSize(const Rect& box) {
    return {box.left - box.width(), box.bottom - box.height(), box.right + box.width(), box.top + box.height()};
}

}  // namespace

bool HoldingFinger::isHeld() const {
    return id_ && input().isDown(*id_);
}

const Touch* HoldingFinger::moved(std::span<const Touch> touches) const {
    for (const Touch& touch : touches) {
        if (isHolding(touch) && touch.location != touch.previous) return &touch;
    }
    return nullptr;
}

bool HoldingFinger::release(const Touch& touch) {
    if (touch.id != id_) return false;
    id_.reset();
    return true;
}

bool HoldingFinger::letsGo(const Touch& touch) {
    release(touch);
    return !isHeld();
}

void GestureFingers::take(const Touch& touch) {
    // The second finger, landing on the thing, picks it up again.
    if (second_.isHolding(touch)) return;
    first_.take(touch);
    second_.reset();
}

bool GestureFingers::join(const Touch& touch, const Landing& landing) {
    if (!isHeld() || first_.isHolding(touch) || second_.isHeld()) return false;
    if (!grownByItsSize(landing.box).contains(landing.point)) return false;
    second_.take(touch);
    return true;
}

std::pair<const Touch*, const Touch*> GestureFingers::among(std::span<const Touch> touches) const {
    std::pair<const Touch*, const Touch*> found{nullptr, nullptr};
    for (const Touch& touch : touches) {
        if (first_.isHolding(touch)) found.first = &touch;
        if (second_.isHolding(touch)) found.second = &touch;
    }
    // In the order of landing, as the turn's angle is counted from the second finger to the first.
    if (found.first && found.second && found.second < found.first) std::swap(found.first, found.second);
    return found;
}

bool GestureFingers::ends(const Touch& touch) {
    if (!first_.release(touch) && !second_.release(touch)) return false;
    first_.reset();
    second_.reset();
    return true;
}

RestingHands::Verdict RestingHands::land(const Touch& touch) {
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.id == touch.id || !input().isDown(finger.id); });
    Scene* scene = director().runningScene();
    const Ground ground =
        (isPlay_ && isPlay_(touch.location)) || !scene ? Ground::Play : groundAt(*scene, touch.location);
    const std::uint64_t serial = input().landingOf(touch.id);
    fingerBook().enter(touch.id, serial);
    Finger& finger = fingers_.emplace_back(Finger{touch.id, serial, touch.location, Verdict::HeldBack, ground});
    if (ground == Ground::Play) {
        finger.state = Verdict::Heard;
        fingerBook().hear(serial);
    } else if (ground == Ground::Nothing) {
        owner_->scheduleOnce(timerKey(touch.id), kShortTap, [hands = weak_from_this(), id = touch.id] {
            const auto alive = hands.lock();
            if (Finger* finger = alive ? alive->find(id) : nullptr) finger->mayTap = false;
        });
    }
    return finger.state;
}

RestingHands::Verdict RestingHands::move(const Touch& touch) {
    Finger* finger = find(touch.id);
    if (!finger || finger->state != Verdict::HeldBack) return finger ? finger->state : Verdict::Heard;
    if (distance(touch.location, finger->landing) <= kRestingReach) return Verdict::HeldBack;
    // A hand that rests on a button beside a finger that plays stays a resting hand, however it slides.
    if (finger->ground == Ground::Control && fingerBook().sawOther(finger->serial)) return Verdict::HeldBack;
    return reveal(*finger);
}

RestingHands::Verdict RestingHands::lift(const Touch& touch) {
    const auto found = std::ranges::find(fingers_, touch.id, &Finger::id);
    if (found == fingers_.end()) return Verdict::Heard;
    Finger finger = *found;
    fingers_.erase(found);
    if (finger.state != Verdict::HeldBack) return finger.state;
    owner_->unschedule(timerKey(touch.id));
    const bool isTap = finger.ground == Ground::Control ? !isPressedAfter(finger.serial) : finger.mayTap;
    return isTap && !fingerBook().sawOther(finger.serial) ? reveal(finger) : Verdict::HeldBack;
}

RestingHands::Verdict RestingHands::reveal(Finger& finger) {
    finger.state = Verdict::Heard;
    owner_->unschedule(timerKey(finger.id));
    fingerBook().hear(finger.serial);
    return Verdict::Revealed;
}

Touch RestingHands::landing(const Touch& touch) const {
    const Finger* finger = find(touch.id);
    const Point point = finger ? finger->landing : touch.previous;
    return {touch.id, point, point};
}

Touch RestingHands::fromLanding(const Touch& touch) const {
    return {touch.id, touch.location, landing(touch).location};
}

void RestingHands::ignore(const Touch& touch) {
    if (Finger* finger = find(touch.id)) finger->state = Verdict::HeldBack;
}

std::vector<Touch> RestingHands::heard(std::span<const Touch> touches) const {
    std::vector<Touch> heard;
    for (const Touch& touch : touches) {
        const Finger* finger = find(touch.id);
        if (!finger || finger->state == Verdict::Heard) heard.push_back(touch);
    }
    return heard;
}

RestingHands::Finger* RestingHands::find(int id) {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

const RestingHands::Finger* RestingHands::find(int id) const {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

bool RestingHands::isPressedAfter(std::uint64_t serial) const {
    return std::ranges::any_of(fingers_, [serial](const Finger& finger) {
        return finger.serial > serial && finger.ground == Ground::Control && finger.state == Verdict::HeldBack &&
               input().isDown(finger.id);
    });
}

std::string RestingHands::timerKey(int id) const {
    return fmt::format("RestingHand{}", id);
}

TouchListener withoutRestingHands(Node& owner, TouchListener listener, std::function<bool(Point)> isPlay) {
    using enum RestingHands::Verdict;
    auto hands = std::make_shared<RestingHands>(owner, std::move(isPlay));
    const auto began = std::move(listener.onBegan);
    const auto begin = [began](const Touch& touch) { return !began || began(touch); };
    // A finger held back stays claimed, so that its moves and its lift come to tell what it is.
    listener.onBegan = [hands, begin](const Touch& touch) { return hands->land(touch) == HeldBack || begin(touch); };
    listener.onMoved = [hands, begin, moved = std::move(listener.onMoved)](const Touch& touch) {
        const RestingHands::Verdict verdict = hands->move(touch);
        if (verdict == HeldBack) return;
        if (verdict == Revealed && !begin(hands->landing(touch))) return hands->ignore(touch);
        if (moved) moved(verdict == Revealed ? hands->fromLanding(touch) : touch);
    };
    listener.onEnded = [hands, begin, ended = std::move(listener.onEnded)](const Touch& touch) {
        const RestingHands::Verdict verdict = hands->lift(touch);
        if (verdict == HeldBack || (verdict == Revealed && !begin(hands->landing(touch)))) return;
        if (ended) ended(touch);
    };
    return listener;
}

MultiTouchListener withoutRestingHands(Node& owner, MultiTouchListener listener) {
    using enum RestingHands::Verdict;
    auto hands = std::make_shared<RestingHands>(owner);
    const auto began = std::move(listener.onBegan);
    const auto begin = [began](const Touch& touch) {
        if (began) began({&touch, 1});
    };
    listener.onBegan = [hands, begin](std::span<const Touch> touches) {
        if (hands->land(touches.front()) != HeldBack) begin(touches.front());
    };
    listener.onMoved = [hands, begin, moved = std::move(listener.onMoved)](std::span<const Touch> touches) {
        const Touch& mover = movedFinger(touches);
        const RestingHands::Verdict verdict = hands->move(mover);
        if (verdict == HeldBack) return;
        if (verdict == Revealed) begin(hands->landing(mover));
        std::vector<Touch> heard = hands->heard(touches);
        for (Touch& touch : heard) {
            if (verdict == Revealed && touch.id == mover.id) touch = hands->fromLanding(touch);
        }
        if (moved) moved(heard);
    };
    listener.onEnded = [hands, begin, ended = std::move(listener.onEnded)](std::span<const Touch> touches) {
        const RestingHands::Verdict verdict = hands->lift(touches.front());
        if (verdict == HeldBack) return;
        if (verdict == Revealed) begin(hands->landing(touches.front()));
        if (ended) ended(touches);
    };
    return listener;
}

Ground groundAt(Node& scene, Point screenPoint) {
    Ground ground = Ground::Nothing;
    scene.visitInDrawOrder([&](Node& node) {
        // Layers and plain nodes only hold what shows.
        const bool shows =
            dynamic_cast<Sprite*>(&node) || dynamic_cast<Label*>(&node) || dynamic_cast<SkeletonAnimation*>(&node);
        if (!shows || !node.parent() || !answersTouch(node)) return;
        const Rect box = transformRect(node.parent()->worldTransform(), node.boundingBox());
        if (!box.contains(screenPoint)) return;
        // In drawing order, so the topmost decides. What lies on a button is part of it.
        switch (node.touchRole()) {
            case TouchRole::Scenery: return;
            case TouchRole::BySize:
                if (box.width() > kBackdrop.width && box.height() > kBackdrop.height) return;
                if (ground == Ground::Control && isOnControl(node)) return;
                ground = Ground::Play;
                return;
            case TouchRole::Control: ground = Ground::Control; return;
            case TouchRole::Play:
            case TouchRole::HiddenArea: ground = Ground::Play; return;
        }
    });
    return ground;
}

const Touch& movedFinger(std::span<const Touch> touches) {
    const auto moved =
        std::ranges::find_if(touches, [](const Touch& touch) { return touch.location != touch.previous; });
    return moved == touches.end() ? touches.front() : *moved;
}

}  // namespace wedding
