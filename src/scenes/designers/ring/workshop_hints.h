#pragma once

#include <array>

#include "scenes/designers/ring/ring_view.h"

namespace wedding {

/// The arrows and the hand that show the way in the ring workshop.
class WorkshopHints {
public:
    enum class Kind { None, FetchRing, DropRing, Towel, Hammer, Torch, Diamond, Spray };

    /// Adds them to the scene, out of sight.
    WorkshopHints(Node* scene, const RingView& view);

    /// Shows one hint in place of all others.
    void setIndication(Kind kind);

private:
    static constexpr int kPairs = 10;

    void reset();
    void showDrag();
    void pointAt(Point position);
    /// An arrow for each of the damages that is still there.
    void pointAtDamages(Damage kind, std::initializer_list<Point> positions);

    const RingView& view_;
    std::array<Sprite*, kPairs> arrows_{};
    std::array<Sprite*, kPairs> hands_{};
};

}  // namespace wedding
