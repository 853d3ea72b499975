/*
 * Keeps a list of the fingers that are down and passes their events to the nodes under the root. A
 * landing is first offered to the one-touch listeners, and those that claim it are remembered for
 * its moves and its end. Unless one of them swallows the finger, the multi-touch listeners hear of
 * it afterwards. Handlers may change the scene, so the nodes to tell are collected beforehand and
 * checked again just before each call.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Raised before use, so the first landing is 1 and 0 stays free to mean a finger that is not down.
std::uint64_t landingsMade = 0;

/// Calls a copy of the handler, if there is one, since it may replace itself while it runs.
template <class Result, class Event>
Result notify(std::function<Result(Event)> handler, std::type_identity_t<Event> event) {
    // An empty onBegan thus returns false and claims nothing.
    return handler ? handler(event) : Result();
}

}  // namespace

template <class Listener>
Input::Nodes Input::audience(Listener* (Node::*listenerOf)() const) const {
    Nodes nodes;
    if (!enabled_ || !root_) return nodes;
    root_->visitInDrawOrder([&](Node& node) {
        // The shared pointers keep the nodes alive while handlers run, even if one takes a node
        // out of the scene.
        if ((node.*listenerOf)()) nodes.push_back(node.shared_from_this());
    });
    std::ranges::reverse(nodes);
    // Higher globalZ comes first. The sort must be stable, so that nodes of equal globalZ keep the
    // reversed draw order, topmost first.
    std::ranges::stable_sort(nodes, std::greater{}, &Node::globalZ);
    return nodes;
}

// Also false for the rest of an audience once a handler has led to another root, or to none.
bool Input::isListening(const Node& node, bool listenerEnabled) const {
    return listenerEnabled && &node.root() == root_;  // an earlier handler may have removed the node
}

void Input::touchDown(int id, Point location) {
    // An id that lands again without having been lifted ends its old touch first, so an id has one
    // entry in the list.
    if (const auto stale = find(id); stale != fingers_.end()) touchUp(id, stale->touch.location);
    // Collected before the offer, so a node that a claiming handler adds does not hear of this
    // landing.
    const Nodes everyone = audience(&Node::multiTouchListener);
    Finger& finger = fingers_.emplace_back(Finger{.touch = {id, location, location}, .landing = ++landingsMade});
    offer(finger);
    if (!finger.swallowed) tellAll(everyone, &MultiTouchListener::onBegan, {&finger.touch, 1});
}

void Input::offer(Finger& finger) const {
    for (const auto& node : audience(&Node::touchListener)) {
        const TouchListener& listener = *node->touchListener();
        if (!isListening(*node, listener.enabled) || !notify(listener.onBegan, finger.touch)) continue;
        finger.claimants.push_back(node);
        // Listeners that claim without swallowing let the search go on, so a finger can have
        // several claimants.
        finger.swallowed = listener.swallows;
        if (finger.swallowed) return;
    }
}

void Input::touchMove(int id, Point location) {
    const auto moved = find(id);
    if (moved == fingers_.end() || moved->touch.location == location) return;
    // The others' previous points catch up too, so in the list sent below only the moved finger
    // shows a movement.
    for (Finger& finger : fingers_) finger.touch.previous = finger.touch.location;
    moved->touch.location = location;

    const Nodes everyone = audience(&Node::multiTouchListener);
    tellClaimants(*moved, &TouchListener::onMoved);
    if (moved->swallowed) return;
    std::vector<Touch> touches;
    for (const Finger& finger : fingers_) {
        if (!finger.swallowed) touches.push_back(finger.touch);
    }
    tellAll(everyone, &MultiTouchListener::onMoved, touches);
}

void Input::touchUp(int id, Point location) {
    const auto found = find(id);
    if (found == fingers_.end()) return;
    // Taken off the list before anyone is told, so a handler that asks isDown or fingerCount finds
    // the finger already gone.
    Finger finger = std::move(*found);
    fingers_.erase(found);
    finger.touch = {id, location, finger.touch.location};

    const Nodes everyone = audience(&Node::multiTouchListener);
    tellClaimants(finger, &TouchListener::onEnded);
    if (!finger.swallowed) tellAll(everyone, &MultiTouchListener::onEnded, {&finger.touch, 1});
}

void Input::liftAllFingers() {
    while (!fingers_.empty()) touchUp(fingers_.front().touch.id, fingers_.front().touch.location);
}

void Input::tellClaimants(const Finger& finger, OneHandler handler) const {
    // While input is off the claimants hear nothing, though the list of fingers is still kept up
    // to date.
    if (!enabled_) return;
    for (const auto& claimant : finger.claimants) {
        // Claims do not keep a node alive; one that has been destroyed since the landing is passed
        // over.
        const auto node = claimant.lock();
        if (!node) continue;
        const TouchListener& listener = *node->touchListener();
        if (isListening(*node, listener.enabled)) notify(listener.*handler, finger.touch);
    }
}

void Input::tellAll(const Nodes& nodes, AllHandler handler, std::span<const Touch> touches) const {
    for (const auto& node : nodes) {
        const MultiTouchListener& listener = *node->multiTouchListener();
        if (isListening(*node, listener.enabled)) notify(listener.*handler, touches);
    }
}

void Input::keyReleased(Key key) {
    for (const auto& node : audience(&Node::keyListener)) {
        const KeyListener& listener = *node->keyListener();
        if (isListening(*node, listener.enabled)) notify(listener.onReleased, key);
    }
}

bool Input::isDown(int id) const {
    return std::ranges::any_of(fingers_, [id](const Finger& finger) { return finger.touch.id == id; });
}

std::uint64_t Input::landingOf(int id) const {
    const auto found = std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
    return found == fingers_.end() ? 0 : found->landing;
}

std::vector<Input::Finger>::iterator Input::find(int id) {
    return std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
}

}  // namespace engine
