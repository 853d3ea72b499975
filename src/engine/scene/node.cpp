/*
 * Keeps the scene tree in order and carries placement, frame work, drawing and removal through it.
 * Adopt inserts a child by its z, and drawing relies on that order: drawTree places a node and
 * hands over to drawContents, which draws it between its children and calls their drawTree.
 * Parents own children through shared pointers, so a node that is removed passes to the director
 * or to its former parent's leaving list, which keeps it alive while a callback or action
 * finishes.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/services.h"

namespace engine {
namespace {

int nodesMade = 0;
int nodesAlive = 0;

/// Goes through a node's children in drawing order, with the node's own turn between those behind and those in front.
void inDrawOrder(const Node& node, const auto& visitSelf, const auto& visitChild) {
    auto child = node.children().begin();
    const auto end = node.children().end();
    for (; child != end && (*child)->z() < 0; ++child) visitChild(**child);
    visitSelf();
    for (; child != end; ++child) visitChild(**child);
}

template <class Listener>
Listener& install(std::unique_ptr<Listener>& slot, Listener listener) {
    if (!slot) slot = std::make_unique<Listener>();
    // Assigns into the existing listener, so references and pointers handed out earlier stay valid
    // and now see the new one.
    return *slot = std::move(listener);
}

}  // namespace

Node::Node() : id_(++nodesMade) {
    ++nodesAlive;
}

Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
    --nodesAlive;
}

int Node::liveCount() {
    return nodesAlive;
}

Transform Node::transform() const {
    Transform transform = makeTransform(position_, rotation_, scale_);
    // Shifts the origin so that the anchor lands on the position: at position (100, 50), size 40
    // by 20, anchor (0.5, 0.5) and scale 2, the corner goes to (60, 30).
    transform[2] = {transformPoint(transform, -anchor_ * size_.corner()), 1};
    return transform;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Rect Node::boundingBox() const {
    const Rect box = transformRect(transform(), localBounds());
    // A node flattened to a line but turned still spans a box, about 71 by 71 for a length of 100
    // at 45 degrees; it is given an empty one at its position instead.
    const bool foldedAtAnAngle = !box.isEmpty() && (scale_.x == 0 || scale_.y == 0);
    return foldedAtAnAngle ? Rect::from(position_, {}) : box;
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
    child->detach();
    child->parent_ = this;
    child->z_ = z;
    // Detaching came first, so a node moved within the same parent is not met here. The search
    // lands after equals: z 0 among 0, 0, 5 goes third.
    const auto place = std::ranges::upper_bound(children_, z, {}, &Node::z);
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::detach() {
    auto self = shared_from_this();
    if (parent_) std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    if (!parent_) return;
    cleanUp();
    director().keepUntilFrameEnds(detach());
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::leaveDuringAction() {
    if (!parent_) return;
    actions_.stopOthers();
    unscheduleAll();
    for (const auto& child : children_) child->cleanUp();
    // Saved because detach clears parent_; the former parent's list keeps the node alive and
    // gathered until its actions end.
    Node* const formerParent = parent_;
    formerParent->leaving_.push_back(detach());
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->cleanUp();
    for (const auto& child : leaving_) child->cleanUp();
}

Node* Node::childWithTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag);
    return child == children_.end() ? nullptr : child->get();
}

void Node::visitInDrawOrder(const std::function<void(Node&)>& visit) {
    inDrawOrder(
        *this, [&] { visit(*this); }, [&](Node& child) { child.visitInDrawOrder(visit); });
}

void Node::setZ(int z) {
    if (z != z_) reorder(z);
}

void Node::reorder(int z) {
    z_ = z;
    if (parent_) parent_->adopt(shared_from_this(), z);
}

void Node::runAfter(Seconds delay, std::function<void()> callback) {
    run(sequence(wait(delay), call(std::move(callback))));
}

void Node::scheduleOnce(std::string_view key, Seconds delay, std::function<void()> callback) {
    timers_.start(key, delay, TimerList::Mode::Once, std::move(callback));
}

void Node::schedule(std::string_view key, Seconds interval, std::function<void()> callback) {
    timers_.start(key, interval, TimerList::Mode::Repeating, std::move(callback));
}

void Node::unscheduleAll() {
    timers_.cancelAll();
    unscheduleUpdate();
}

void Node::gatherActive(std::vector<std::shared_ptr<Node>>& active) {
    // Both calls are made before the test, since || would skip the timers' one whenever actions
    // run.
    const bool acts = actions_.beginFrame();
    const bool waits = timers_.beginFrame();
    if (acts || waits || updates_) active.push_back(shared_from_this());

    std::erase_if(leaving_, [](const auto& node) { return node->parent_ || !node->isBusy(); });
    for (const auto& child : children_) child->gatherActive(active);
    for (const auto& child : leaving_) child->gatherActive(active);
}

void Node::stepTimers(Seconds elapsed) {
    if (updates_) update(elapsed);
    timers_.step(elapsed);
}

TouchListener& Node::listen(TouchListener listener) {
    return install(touchListener_, std::move(listener));
}

MultiTouchListener& Node::listen(MultiTouchListener listener) {
    return install(multiTouchListener_, std::move(listener));
}

KeyListener& Node::listen(KeyListener listener) {
    return install(keyListener_, std::move(listener));
}

void Node::drawTree(const DrawPass& pass, const Transform& parentToTarget) {
    if (!isDrawn()) return;
    // What is drawn into another picture stays there, so it waits for its pictures instead.
    if (!appeared_ && !pass.renderer.target()) {
        // Nothing below is drawn either, so the subtree appears at once; a child added later waits
        // alone.
        if (!isWhole()) return;
        appear();
    }
    drawContents(pass, parentToTarget * transform());
}

bool Node::isWhole() const {
    return hasPicturesReady() && std::ranges::all_of(children_, [](const auto& child) {
               return child->appeared_ || !child->isDrawn() || child->isWhole();
           });
}

void Node::appear() {
    appeared_ = true;
    for (const auto& child : children_) {
        if (!child->appeared_ && child->isDrawn()) child->appear();
    }
}

void Node::drawContents(const DrawPass& pass, const Transform& toTarget) {
    const auto drawSelf = [&] {
        // Without a wanted global z the node's own value is compared with itself and passes. A
        // mismatch or zero opacity skips this node alone, as its children are still visited.
        if (opacity() > 0 && pass.globalZ.value_or(globalZ_) == globalZ_) draw(pass.renderer, toTarget);
    };
    inDrawOrder(*this, drawSelf, [&](Node& child) { child.drawTree(pass, toTarget); });
}

}  // namespace engine
