/*
 * Places ring pictures on a layer and lets a finger move, scale, turn or delete them. press()
 * finds the ring or handle under a touch and stores the ring with a drag mode, drag() applies that
 * mode to each move, and release() ends it. A frame is a child of its ring and the handles are
 * children of the frame, so they follow the ring.
 */
#include "scenes/henna/ring_stickers.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct Handle {
    std::string_view picture;
    Point position;
    /// Also its z.
    int tag;
};

constexpr Handle kDeleteHandle{"Ph9_Sticker_Frame_Action_2.png", {205, 208}, 100};
constexpr Handle kScaleHandle{"Ph9_Sticker_Frame_Action_3.png", {207, 13}, 101};
constexpr Handle kRotateHandle{"Ph9_Sticker_Frame_Action_1.png", {9, 208}, 102};
/// Also its z.
constexpr int kFrameTag = 103;

constexpr Point kNewRingPosition{448, 461};
constexpr int kMovedZ = 103, kHeldZ = 104;
constexpr float kSmallest = 0.5f, kLargest = 1.7f;
/// The direction of the rotate handle from an upright ring's centre, anticlockwise from the right.
constexpr float kRotateHandleAngle = 134;

Node* frameOf(const Node* ring) {
    return ring->childWithTag(kFrameTag);
}

void addFrame(Node* ring) {
    Sprite* frame = createSprite(ring, "Ph9_Sticker_Frame.png", ring->size().center(), kFrameTag);
    frame->setTag(kFrameTag);
    for (const Handle& handle : {kDeleteHandle, kScaleHandle, kRotateHandle})
        createSprite(frame, handle.picture, handle.position, handle.tag)->setTag(handle.tag);
}

bool hitsHandle(const Node* ring, const Handle& handle, Point touch) {
    const Node* frame = frameOf(ring);
    // A hidden frame's handles must not answer, or a touch on an unselected ring could delete it.
    return frame && frame->isVisible() && frame->childWithTag(handle.tag)->contains(frame->toLocal(touch));
}

}  // namespace

void RingStickers::addRing(int number) {
    HideAllFrame();
    Sprite* ring = createSprite(layer_, fmt::format("{}{}.png", prefix_, number), kNewRingPosition, z_);
    rings_.push_back(ring);
    addParticle(layer_, ring->position());
    // The order matters: the shine is set on the ring found by this tag and wipes all its
    // children, so the frame can only be added afterwards.
    ring->setTag(nextTag_++);
    setRingGlliter(ring->tag(), number);
    addFrame(ring);
}

void RingStickers::setRingGlliter(int tag, int number) {
    if (Node* ring = layer_->childWithTag(tag)) setShine(ring, shine_, number);
}

void RingStickers::ShowFrame(int tag) {
    const Node* ring = layer_->childWithTag(tag);
    if (ring && frameOf(ring)) frameOf(ring)->setVisible(true);
}

void RingStickers::HideAllFrame() {
    for (const Node* ring : rings_)
        if (Node* frame = frameOf(ring)) frame->setVisible(false);
}

bool RingStickers::press(Point touch) {
    // The search runs from the back of the list, so the ring placed or moved last wins where rings
    // overlap.
    for (auto ring = rings_.rbegin(); ring != rings_.rend(); ++ring) {
        if (!pressRing(*ring, touch)) continue;
        TapButtonSound();
        return isHeld();
    }
    // Another finger may be at work on the selected ring.
    if (!isHeld()) HideAllFrame();
    return false;
}

// Handles are tried before the ring's own box, so they win where they overlap it. A delete counts
// as a hit but leaves nothing held, so press() then returns false.
bool RingStickers::pressRing(Node* ring, Point touch) {
    if (hitsHandle(ring, kDeleteHandle, touch)) {
        held_ = nullptr;
        std::erase(rings_, ring);
        ring->removeFromParent();
    } else if (hitsHandle(ring, kScaleHandle, touch)) {
        hold(ring, Drag::Scale);
    } else if (hitsHandle(ring, kRotateHandle, touch)) {
        hold(ring, Drag::Rotate);
    } else if (ring->contains(layer_->toLocal(touch))) {
        hold(ring, Drag::Move);
    } else {
        return false;
    }
    return true;
}

void RingStickers::hold(Node* ring, Drag mode) {
    held_ = ring;
    mode_ = mode;
    ring->setZ(kHeldZ);
    HideAllFrame();
    ShowFrame(ring->tag());
}

void RingStickers::drag(const Touch& touch) {
    if (!held_) return;
    const Point finger = layer_->toLocal(touch.location);
    const Point reach = finger - held_->position();
    switch (mode_) {
        case Drag::Move: return held_->setPosition(finger);
        case Drag::Scale: return resize(layer_->toLocal(touch.previous), finger);
        // With the finger straight above the centre the angle is 90, so the ring turns to 134 - 90
        // = 44 degrees clockwise.
        case Drag::Rotate: return held_->setRotation(kRotateHandleAngle - glm::degrees(std::atan2(reach.y, reach.x)));
    }
}

// The scale follows the finger's distance from the centre: from 100 to 120 away, 1 becomes 1.2. A
// result at or beyond a limit is dropped and the old scale stays.
void RingStickers::resize(Point from, Point to) {
    const float before = distance(held_->position(), from);
    if (before == 0) return;
    const float wanted = held_->scale().x * distance(held_->position(), to) / before;
    if (wanted > kSmallest && wanted < kLargest) held_->setScale(wanted);

    // The handles work against the ring's scale, so that they stay large enough for a finger.
    const float scale = held_->scale().x;
    if (scale == 1) return;
    // At 1.5 the handles get 2.7 - 1.5 = 1.2, at 0.6 they get 2.2 - 0.6 = 1.6.
    for (const auto& handle : frameOf(held_)->children()) handle->setScale((scale > 1 ? 2.7f : 2.2f) - scale);
}

// Only a moved ring goes to the back of the list with a fresh, higher tag, so the next press tries
// it first.
void RingStickers::release() {
    if (isCarried()) {
        held_->reorder(kMovedZ);
        held_->setTag(nextTag_++);
        std::erase(rings_, held_);
        rings_.push_back(held_);
    }
    held_ = nullptr;
}

}  // namespace wedding
