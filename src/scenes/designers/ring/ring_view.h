#pragma once

#include <array>
#include <span>
#include <vector>

#include "kit/panel_slider.h"

namespace wedding {

enum class Damage { Dirt, Dent, Crack };

/// All of the ring workshop that zooms: the bench, the box, and the ring with its damages, stone and sparkles.
class RingView {
public:
    /// Adds it to the scene. The box and what lies in it wait in the right wing.
    RingView(Node* scene, const PanelSlider& slider);

    /// The box, the ring and the damages.
    std::vector<Node*> box() const;
    Sprite* ring() const { return ring_; }
    Sprite* stone() const { return stone_; }
    std::span<Sprite* const> damages(Damage kind) const;

    /// Scales the view about a point of the scene's layer.
    void ZoomIn(Point point, float scale);
    void ZoomOut();

    /// The probe is the hit area of a tool, and is never seen.
    void placeProbe(Point onScreen, Point offset, float scale);
    void parkProbe();
    Rect probe() const { return probe_->boundingBox(); }

    /// Takes a little of a dirt spot away.
    void rub(Sprite* dirt);
    /// Flattens a dent, in time with the hammer's two blows.
    void flatten(Sprite* dent);
    /// Brings the sparkles out, in time with the spray's two passes.
    void shine();

private:
    static constexpr int kDamageCount = 11;

    void createMainRingView(const PanelSlider& slider);
    void HammerParticle(const Node& dent);

    Sprite* view_;
    Sprite* box_;
    Sprite* ring_;
    Sprite* probe_;
    Sprite* stone_ = nullptr;
    std::array<Sprite*, kDamageCount> damages_{};
    std::vector<Sprite*> sparkles_;
};

}  // namespace wedding
