#pragma once

#include <array>
#include <functional>

#include "engine/particles/particle_system.h"
#include "engine/scene/progress_bar.h"
#include "kit/prelude.h"

namespace wedding {

/// The tub with its tap and its water. The bride stands between two sheets of water, so its nodes are the scene's own.
class BathTub {
public:
    void build(Node* scene);

    const Sprite* tap() const { return tap_; }
    /// Runs the tap until the water has risen, and then calls back.
    void fill(std::function<void()> onFull);

private:
    struct Water {
        ProgressBar* rising = nullptr;
        Sprite* rippling = nullptr;
    };

    void turnOff();

    Sprite* tap_ = nullptr;
    ParticleSystem* stream_ = nullptr;
    /// Behind the bride and in front of her.
    std::array<Water, 2> waters_;
};

}  // namespace wedding
