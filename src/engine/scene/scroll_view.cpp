/*
 * Shows a window onto content that a finger drags up and down. Grab accepts a finger that lands in
 * the window, drag moves the content by that finger's steps, and drawing is clipped to the
 * window's bounds.
 */
#include "engine/scene/scroll_view.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

ScrollView::ScrollView(Size viewSize, Size contentSize) {
    setSize(viewSize);
    content_->setSize(contentSize);
    addChild(content_);
    listen(TouchListener{.onBegan = [this](const Touch& touch) { return grab(touch); },
                         .onMoved = [this](const Touch& touch) { drag(touch); }});
}

bool ScrollView::grab(const Touch& touch) {
    if (!isShown() || !localBounds().contains(toLocal(touch.location))) return false;
    finger_ = touch.id;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (touch.id != finger_) return;
    content_->stopAllActions();
    // Content that an action has left beyond an end comes back with the finger, not with a jump.
    const float y = content_->position().y;
    // Both ends take in y, so lowest never exceeds highest, as clamp needs. A view 300 tall over
    // content 1000 tall scrolls from -700 to 0; content 200 tall resting at 0 stays there.
    const float lowest = std::min(size().height - content_->size().height, y);
    const float highest = std::max(0.0f, y);
    content_->setY(std::clamp(y + toLocal(touch.location).y - toLocal(touch.previous).y, lowest, highest));
}

void ScrollView::drawContents(const DrawPass& pass, const Transform& toTarget) {
    const auto drawWindow = [&] { pass.renderer.fillRect(localBounds(), toTarget, kWhite); };
    pass.renderer.clip(1, drawWindow, [&] { Node::drawContents(pass, toTarget); });
}

}  // namespace engine
