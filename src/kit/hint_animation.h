#pragma once

#include "kit/prelude.h"

namespace wedding {

/// The pointing hand of every hint. Its finger tip is at the top left.
inline constexpr std::string_view kHintHandImage = "Indication Hand.png";

/// Stops a scene's own hint, hides it and parks it.
void dismissHint(Node* hint);

/// A layer that shows the child what to do next. A new hint replaces the one that its sprite was showing.
class HintAnimation : public Layer {
public:
    enum class Direction { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft };

    static std::shared_ptr<Scene> createScene() { return Scene::holding<HintAnimation>(); }
    void init();

    /// A hand that slides from one point to the other, `repeats` times. It shows 50 to the right of both.
    void OneWayHintAnimation(Seconds delay, Point from, Point to, int repeats, Seconds duration);
    /// A hand that slides there and back.
    void TwoWayHintAnimation(Seconds delay, Point from, Point to, int repeats, Seconds duration);
    /// A hand that blinks.
    void BlinkHint(Point position);
    void BlinkHint(Point position, Seconds delay);
    /// A hand that taps the position with its finger tip.
    void ShowTapHintHand(Point position, float rotation, Seconds delay);
    /// An arrow that bobs in a direction.
    void ShowArrowHint(Point position, float rotation, Seconds delay, Direction direction);
    void HideArrowHint();
    /// Hides both hands and the arrow.
    void HideHint();

    /// A ring that marks a spot.
    void RoundHint(Point position, Seconds delay);
    /// A small one that throbs.
    void RoundHint_small(Point position, Seconds delay);
    void HideRoundHint();
    /// Two rings that blink in turn.
    void RoundBlinkHint(Point position, Seconds delay);
    void HideRoundBlinkHint();

    // Motions for a scene's own nodes.

    void setScalingEffect(Node* node);
    void setScalingEffect(Node* node, Seconds delay);
    void StopScalingEffect(Node* node);
    void setRotateEffect(Node* node, float unused);
    void stopRotateEffect(Node* node, float unused);
    /// The squash of a tool that is put down.
    void ToolPut(Node* node);

private:
    void showAt(Sprite* sprite, Point position) const;
    void showRing(Point position, Seconds delay, float scaleBefore, float scale);
    void scale_start();

    Sprite* arrow_ = nullptr;
    Sprite* movingHand_ = nullptr;
    Sprite* ring_ = nullptr;
    Sprite* tapHand_ = nullptr;
    Sprite* blinkRing_ = nullptr;
    Sprite* partnerRing_ = nullptr;
    std::weak_ptr<Node> scaledNode_;
    float hintRotation_ = 0;
};

}  // namespace wedding
