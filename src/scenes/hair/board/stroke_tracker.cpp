/*
 * Turns the moves of a finger into a painted trail and decides whether the stroke counts. For each
 * stroke expectStroke resets the progress, begin notes a landing on the start dot, move paints and
 * compares the stamp's box with the guide's boxes, and lift wipes the trail and reports the result
 * once.
 */
#include "scenes/hair/board/stroke_tracker.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

/// The trail runs a little above the finger, where the child can see it.
constexpr Point kTrailOffset{-5, 15};

}  // namespace

StrokeTracker::StrokeTracker(Node* scene, const StrokeGuide& guide, Point stampPosition)
    : guide_(guide),
      stamp_(createSprite(scene, "HD_RenderDot.png", stampPosition, -1)),
      canvas_(scene->add<RenderTexture>()) {
    canvas_->setPosition(kScreenCenter);
}

void StrokeTracker::expectStroke(bool armed) {
    armed_ = armed;
    middlePassed_ = false;
}

bool StrokeTracker::begin(Point finger) {
    lastTrailPoint_ = finger;
    const bool onStart = guide_.startDot().contains(finger);
    startTouched_ = startTouched_ || onStart;
    return onStart;
}

void StrokeTracker::move(Point finger) {
    if (!startTouched_) return;
    if (guide_.startDot().contains(finger)) armed_ = true;
    if (armed_) follow(finger);
    if (middlePassed_ && stampMeets(guide_.endDot())) counted_ = knowsTheWay_ = true;
}

bool StrokeTracker::lift(bool disarms) {
    canvas_->clear();
    if (std::exchange(startTouched_, false) && disarms) armed_ = false;
    return std::exchange(counted_, false);
}

void StrokeTracker::follow(Point finger) {
    stamp_->setPosition(finger);
    if (!stampMeets(guide_.pathZone())) return leavePath();
    Draw_Line(finger);
    if (stampMeets(guide_.middleDot())) middlePassed_ = true;
}

// startTouched_ stays set, so the same finger can go back to the start dot and try again without
// lifting.
void StrokeTracker::leavePath() {
    if (firstTime(knowsTheWay_)) playSFX("incorrect.mp3");
    canvas_->clear();
    armed_ = middlePassed_ = false;
}

// Stamps one point apart: from (0, 0) to (0, 4) it paints at 0, 1, 2 and 3 along the line, each
// moved by kTrailOffset. Moves of up to 1 leave lastTrailPoint_ alone, so slow movement adds up,
// and the division never meets a zero length.
void StrokeTracker::Draw_Line(Point finger) {
    const float length = distance(lastTrailPoint_, finger);
    if (length <= 1) return;
    const Point unit = (finger - lastTrailPoint_) / length;
    for (int step = 0; step < static_cast<int>(length); ++step) {
        stamp_->setPosition(lastTrailPoint_ + unit * static_cast<float>(step) + kTrailOffset);
        stamp_->setRotation(static_cast<float>(rng().below(360)));
        canvas_->paint(*stamp_);
    }
    lastTrailPoint_ = finger;
}

}  // namespace wedding
