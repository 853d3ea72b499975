#pragma once

#include <string_view>
#include <vector>

#include "scenes/henna/shine.h"

namespace wedding {

/// The rings placed on a layer. The selected one shows a frame whose handles delete, scale and turn it.
/// Touches are screen points.
class RingStickers {
public:
    /// New rings lie at `z` in the layer. Their pictures are named `prefix`, the ring's number and ".png".
    RingStickers(Node* layer, std::string prefix, const ShineTable& shine, int z)
        : layer_(layer), prefix_(std::move(prefix)), shine_(shine), z_(z) {}

    /// Places a ring of that number, from 1, and selects it.
    void addRing(int number);
    /// Replaces all children of the ring with that tag by the sparkles of ring `number`.
    void setRingGlliter(int tag, int number);
    void ShowFrame(int tag);
    void HideAllFrame();

    /// Works the handle or takes hold of the ring that the touch hits, and returns whether it holds one now. If it hits
    /// nothing while no ring is held, no ring stays selected.
    bool press(Point touch);
    /// Whether a finger holds a ring or one of its handles.
    bool isHeld() const { return held_ != nullptr; }
    /// Whether it holds the ring itself.
    bool isCarried() const { return held_ && mode_ == Drag::Move; }
    /// Moves, scales or turns the held ring.
    void drag(const Touch& touch);
    void release();

private:
    enum class Drag { Move, Scale, Rotate };

    bool pressRing(Node* ring, Point touch);
    void hold(Node* ring, Drag mode);
    void resize(Point from, Point to);

    Node* layer_;
    std::string prefix_;
    const ShineTable& shine_;
    int z_;

    /// In order of their tags: the one placed or moved last is at the back.
    std::vector<Node*> rings_;
    int nextTag_ = 10000;
    Node* held_ = nullptr;
    Drag mode_ = Drag::Move;
};

}  // namespace wedding
