#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/action/action_list.h"
#include "engine/action/timer_list.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/input/listeners.h"

namespace engine {

class Renderer;

/// What a finger that lands on a node meets, so that the game can tell a finger that plays from a hand that rests on
/// the glass. The engine only keeps it; hit boxes ignore it.
enum class TouchRole : std::uint8_t {
    /// Play if the node is small, and lies behind the play, as a room does, if it is nearly as large as the screen.
    BySize,
    /// Something to play with: a finger that lands there is heard at once, however large it is.
    Play,
    /// Lies behind the play, as a shelf or a bride to whom nothing is done: a finger there rests until it goes
    /// farther than a resting hand drifts.
    Scenery,
    /// A button: it answers a tap, but not a hand that rests on it while another finger plays or taps.
    Control,
    /// Marks where a tool works even while it is hidden, so that a finger there is heard at once.
    HiddenArea,
};

/// Makes a node, and calls its `init()` if it has one: unlike a constructor, that may use virtual functions.
template <class T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (requires { node->init(); }) node->init();
    return node;
}

/// What one walk through the tree draws.
struct DrawPass {
    Renderer& renderer;
    /// Only the nodes of this global z, if set.
    std::optional<float> globalZ;
};

/// An element of the scene graph. It owns its children; everyone else keeps plain pointers.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// How many nodes exist.
    static int liveCount();
    /// Unique for the whole run.
    int id() const { return id_; }

    // Placement. The position is that of the anchor, counted from the parent's lower-left corner.

    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Point scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Point scale) { scale_ = scale; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point that the node scales and turns about, as shares of its size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    /// From the node's own space to its parent's.
    virtual Transform transform() const;
    /// From the node's own space to the screen's.
    Transform worldTransform() const;
    Point toWorld(Point local) const { return transformPoint(worldTransform(), local); }
    Point toLocal(Point world) const { return untransformPoint(worldTransform(), world); }
    /// What the node covers in its own space.
    virtual Rect localBounds() const { return Rect::from({0, 0}, size_); }
    /// The hit box, in the parent's space. It leaves out the children and ignores visibility.
    Rect boundingBox() const;
    /// Whether a point of the parent's space lies in the hit box.
    bool contains(Point point) const { return boundingBox().contains(point); }

    // Looks. Only visibility is inherited.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all above it are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(opacity); }
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    TouchRole touchRole() const { return touchRole_; }
    void setTouchRole(TouchRole role) { touchRole_ = role; }

    // The tree. Children draw in order of z, equals in order of adding, and those below 0 behind their parent.

    /// Makes a child at z 0.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(makeNode<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T* addChild(std::shared_ptr<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    /// Also cancels the actions and timers of the node and all below it. The node stays alive until the frame ends.
    void removeFromParent();
    void removeAllChildren();
    /// For `removeSelf()`: as `removeFromParent`, but the action that calls it runs to its end.
    void leaveDuringAction();

    Node* parent() const { return parent_; }
    const Node& root() const { return parent_ ? parent_->root() : *this; }
    /// In drawing order. Do not add, remove or re-order children while going through them.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    void visitInDrawOrder(const std::function<void(Node&)>& visit);

    int z() const { return z_; }
    /// A new z puts the node last among its equals.
    void setZ(int z);
    /// Puts the node last among those of that z, even if its z stays the same.
    void reorder(int z);
    /// Outranks the tree: in a scene, all nodes of a lower global z draw first.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    // Actions and timers. They advance only while the node is in the running scene.

    void run(Action action) { actions_.add(*this, std::move(action)); }
    /// Runs an action that waits and then calls back.
    void runAfter(Seconds delay, std::function<void()> callback);
    void stopAllActions() { actions_.stopAll(); }
    void stopAction(int tag) { actions_.stopTagged(tag); }
    int actionCount() const { return actions_.count(); }
    /// Whether the node runs any action.
    bool isBusy() const { return actionCount() > 0; }
    bool isRunningAction(int tag) const { return actions_.hasTagged(tag); }

    /// Scheduling again under the same key restarts the wait.
    void scheduleOnce(std::string_view key, Seconds delay, std::function<void()> callback);
    /// Calls back again and again; with an interval of 0, every frame.
    void schedule(std::string_view key, Seconds interval, std::function<void()> callback);
    void unschedule(std::string_view key) { timers_.cancel(key); }
    bool isScheduled(std::string_view key) const { return timers_.has(key); }
    /// Has `update` called every frame.
    void scheduleUpdate() { updates_ = true; }
    void unscheduleUpdate() { updates_ = false; }
    /// Cancels every timer and the update.
    void unscheduleAll();
    /// Cancels the actions and timers of the node and all below it.
    void cleanUp();

    // Input. A node has at most one listener of each kind, which it keeps for life.

    TouchListener& listen(TouchListener listener);
    MultiTouchListener& listen(MultiTouchListener listener);
    KeyListener& listen(KeyListener listener);
    TouchListener* touchListener() const { return touchListener_.get(); }
    MultiTouchListener* multiTouchListener() const { return multiTouchListener_.get(); }
    KeyListener* keyListener() const { return keyListener_.get(); }

    /// Draws the node and its children, if it is visible. On the screen a node is first drawn once all that it shows,
    /// itself and below, has its pictures on the graphics card, so that nothing appears in part.
    void drawTree(const DrawPass& pass, const Transform& parentToTarget);
    /// Whether nothing that the node and its visible children would draw still waits for a picture, leaving out those
    /// that have been drawn already.
    bool isWhole() const;

protected:
    virtual void update(Seconds /*elapsed*/) {}
    /// Draws the node itself; `toTarget` maps its own space.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/) {}
    /// Draws the node and its children in order.
    virtual void drawContents(const DrawPass& pass, const Transform& toTarget);
    /// Colour and opacity in the form that the renderer takes.
    Color tint() const { return color_.premultiplied(); }
    /// Whether the node's own pictures are on the graphics card, or have failed to come.
    virtual bool hasPicturesReady() const { return true; }
    /// Whether the screen has shown the node.
    bool hasAppeared() const { return appeared_; }

private:
    friend class Director;

    void adopt(std::shared_ptr<Node> child, int z);
    std::shared_ptr<Node> detach();
    /// Opens a frame, and lists the nodes from here down that have something to do in it.
    void gatherActive(std::vector<std::shared_ptr<Node>>& active);
    void stepTimers(Seconds elapsed);
    /// Whether it is drawn as the tree stands.
    bool isDrawn() const { return visible_ && scale_.x != 0 && scale_.y != 0; }
    /// Marks the node and what it shows below as shown on the screen.
    void appear();

    int id_;
    Point position_{0, 0};
    Point scale_{1, 1};
    Point anchor_{0, 0};
    float rotation_ = 0;
    Size size_;
    Color color_ = kWhite;
    bool visible_ = true;
    bool updates_ = false;
    bool appeared_ = false;
    int tag_ = kNoTag;
    TouchRole touchRole_ = TouchRole::BySize;
    int z_ = 0;
    float globalZ_ = 0;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    /// Former children that have removed themselves and are finishing that action.
    std::vector<std::shared_ptr<Node>> leaving_;

    ActionList actions_;
    TimerList timers_;
    std::unique_ptr<TouchListener> touchListener_;
    std::unique_ptr<MultiTouchListener> multiTouchListener_;
    std::unique_ptr<KeyListener> keyListener_;
};

}  // namespace engine
