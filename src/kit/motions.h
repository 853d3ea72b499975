#pragma once

#include "kit/prelude.h"

// Visible answers to a tap, and ways to draw the eye. Each adds one action to the node and stops none.
namespace wedding {

inline constexpr int kTapPulseTag = 555;
inline constexpr int kGlideTag = 5555;
inline constexpr int kPulseTag = 5556;

/// Far outside the screen, where nodes wait until they are needed.
inline constexpr Point kParked{100000, 100000};

inline void park(Node* node) {
    node->setPosition(kParked);
}

/// Scales to `scale` in `there`, and back to 1 in `back`.
Action pulse(float scale, Seconds there, Seconds back);
/// The endless pulse of a button that the child should press next.
void pulseForever(Node* node, float scale, Seconds there, Seconds back);

/// The press of a button: a quick dip with a bounce.
void TapEffect(Node* node);
/// A quick swell.
void TapEffectHelpr(Node* node);
/// An endless bouncing dip.
void ScaleContinueousEffects(Node* node);

/// Swells by 0.1 from its present scale and back, for ever.
void ScaleInOutEffect(Node* node);
/// The same after a delay, unless the node pulses already.
void ScaleInOutEffect(Node* node, Seconds delay);
/// Swells to 1.1 and back to 1, for ever.
void ScaleInOutEffect1(Node* node);
/// Dips by 0.1 from its present scale and back.
void ScaleInOutEffectOnce(Node* node);
/// Swells to 1.1 and back to 1.
void ScaleInOutEffectOnce1(Node* node);

/// Glides there after a delay, overshooting a little.
void MoveToPositionEffect(Node* node, Point position, Seconds delay);
/// The tool glides home after a delay, where its resting copy takes its place.
void ToolBackToPositionEffect(Node* tool, Node* restingCopy, Point position, Seconds delay);

}  // namespace wedding
