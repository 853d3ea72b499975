#pragma once

#include <string_view>

#include "engine/particles/particle_system.h"
#include "kit/screen_class.h"

namespace wedding {

/// The small burst, with its sound, that says a tool or a tap has done its job.
void addParticle(Node* parent, Point position, int z = 100);
/// The large burst, with its sound, that ends a level.
void addLevelCompletedParticle(Node* parent, Point position = kScreenCenter);
/// Adds a particle system of any file, silently.
ParticleSystem* AddParticle(Node* parent, std::string_view file, Point position, bool stopAtOnce, bool autoRemove,
                            int z);

/// A layer that fires one of the two bursts after a delay. It holds one pending burst: the latest.
class ParticleSetup : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<ParticleSetup>(); }

    /// `phase` chooses the completion burst, which has its own place and scale, over the tool burst.
    void ResetParticle(bool phase, Point position, Seconds delay, float scale, bool sound);

private:
    void ResetTimer();

    bool phase_ = false;
    bool sound_ = false;
    float burstScale_ = 0;
    Point burstPosition_{0, 0};
};

}  // namespace wedding
