#include "scenes/hair/board/stroke_guide.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

Sprite* addDot(Node* layer, float scale) {
    Sprite* dot = createSprite(layer, "HD_Dot.png", kParked, 1);
    dot->setScale(scale);
    dot->setVisible(false);
    return dot;
}

}  // namespace

// The dots and the path zone are never seen. A stroke begins with a finger that lands in the start dot, so a finger
// there plays, unseen as the dot is; the others are met by the trail, not by a finger.
StrokeGuide::StrokeGuide(Node* layer)
    : start_(asHiddenArea(addDot(layer, 2))), middle_(addDot(layer, 1.2f)), end_(addDot(layer, 1.2f)) {
    for (int number = 1; Sprite * &arrow : arrows_)
        arrow = createSprite(layer, fmt::format("HD_Arrow{}.png", number++), kParked);
    zone_ = createSprite(layer, "HD_ArrowIntersect.png", kParked);
    zone_->setVisible(false);
}

void StrokeGuide::place(const Stroke& stroke, Point offset) {
    const auto& [dots, arrow, zone] = strokeTemplate(stroke.shape);
    const Point shift = offset + stroke.shift;
    start_->setPosition(dots.start + shift);
    middle_->setPosition(dots.middle + shift);
    end_->setPosition(dots.end + shift);

    Sprite* shown = arrows_[arrow.number - 1];
    shown->setPosition(arrow.position + shift + stroke.nudge);
    shown->setRotation(arrow.rotation);
    shown->setScale(arrow.scale);

    zone_->setPosition(zone.position + shift + stroke.nudge);
    zone_->setRotation(zone.rotation);
    if (zone.scaleX) zone_->setScaleX(*zone.scaleX);
    if (zone.scaleY) zone_->setScaleY(*zone.scaleY);
}

void StrokeGuide::parkArrows() {
    for (Sprite* arrow : arrows_) park(arrow);
}

void StrokeGuide::parkAll() {
    parkArrows();
    for (Sprite* sprite : {start_, middle_, end_, zone_}) park(sprite);
}

}  // namespace wedding
