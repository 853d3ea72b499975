#pragma once

#include "engine/scene/render_texture.h"
#include "kit/bursts.h"

namespace wedding {

/// The open box with the workshop's ring in it, and all that the child sets into the ring.
class RingBox : public Sprite {
public:
    /// The stones on the band.
    enum class Row { Middle, Small };

    RingBox();
    void init();

    /// Does nothing if no ring was made.
    void tintRing(Color color);
    /// Puts design `number` into the row, with a burst.
    void setStones(Row row, int number);
    void burstAt(Row row);
    /// Sets the close-up's picture of the centre diamond into the ring, with a burst.
    void setCentreDiamond(std::shared_ptr<Texture> picture);
    /// Covers that picture with a copy of the box that has a hole in the shape of the chosen diamond.
    void setMasking();

private:
    struct Stones {
        Sprite* stones = nullptr;
        Sprite* glints = nullptr;
    };

    void addRing();
    void addDiamonds();
    Stones& stonesOf(Row row) { return row == Row::Middle ? middle_ : small_; }

    Sprite* box_ = nullptr;
    ParticleSetup* particles_ = nullptr;
    Sprite* band_ = nullptr;
    Sprite* diamond_ = nullptr;
    Sprite* diamondTop_ = nullptr;
    Sprite* collar_ = nullptr;
    Stones middle_;
    Stones small_;
    RenderTexture* cover_ = nullptr;
    Sprite* cutter_ = nullptr;
};

}  // namespace wedding
