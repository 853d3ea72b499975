#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/listeners.h"

namespace engine {

class Node;

/// Follows the fingers and hands their events, and the keys', to the listeners of the running scene, topmost first.
class Input {
public:
    /// The switch for all touch and key events.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The scene that listens; the director passes null while a transition runs.
    void setRoot(Node* root) { root_ = root; }

    void touchDown(int id, Point location);
    /// Ignored without movement, since scenes count moves.
    void touchMove(int id, Point location);
    void touchUp(int id, Point location);
    /// Ends every touch where it is.
    void liftAllFingers();
    void keyReleased(Key key);

    /// Whether that finger is on the screen now, whoever has heard of it.
    bool isDown(int id) const;
    /// How many fingers are on the screen now.
    std::size_t fingerCount() const { return fingers_.size(); }
    /// The number of that finger's present landing, unique for the whole run; 0 if it is not down.
    std::uint64_t landingOf(int id) const;

private:
    using Nodes = std::vector<std::shared_ptr<Node>>;
    using OneHandler = std::function<void(const Touch&)> TouchListener::*;
    using AllHandler = std::function<void(std::span<const Touch>)> MultiTouchListener::*;

    struct Finger {
        Touch touch;
        std::uint64_t landing = 0;
        std::vector<std::weak_ptr<Node>> claimants;
        bool swallowed = false;
    };

    /// The nodes that have a listener of a kind, topmost first; none while input is off.
    template <class Listener>
    Nodes audience(Listener* (Node::*listenerOf)() const) const;
    bool isListening(const Node& node, bool listenerEnabled) const;
    void offer(Finger& finger) const;
    void tellClaimants(const Finger& finger, OneHandler handler) const;
    void tellAll(const Nodes& nodes, AllHandler handler, std::span<const Touch> touches) const;
    std::vector<Finger>::iterator find(int id);

    Node* root_ = nullptr;
    bool enabled_ = true;
    std::vector<Finger> fingers_;
};

}  // namespace engine
