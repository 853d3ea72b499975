/*
 * Pairs a particle file with its sound and sets both off, at once through the free functions or
 * later through `ParticleSetup`. Two names differ only in their first letter: `addParticle` plays
 * the tool burst with its sound, while `AddParticle` takes any file and is silent.
 */
#include "kit/bursts.h"

#include "kit/sounds.h"

namespace wedding {
namespace {

struct Burst {
    std::string_view particles;
    std::string_view sound;
};

constexpr Burst kToolBurst{"ToolCompleteParticle.plist", "ToolCompleteParticle.mp3"};
constexpr Burst kCompletionBurst{"PhaseCompleteParticle.plist", "PhaseCompleteParticle.mp3"};

// The system is told to remove itself when finished, so no pointer to it is kept.
void fire(const Burst& burst, Node* parent, Point position, int z) {
    AddParticle(parent, burst.particles, position, false, true, z);
    playSFX(burst.sound);
}

}  // namespace

void addParticle(Node* parent, Point position, int z) {
    fire(kToolBurst, parent, position, z);
}

void addLevelCompletedParticle(Node* parent, Point position) {
    fire(kCompletionBurst, parent, position, 1000);
}

ParticleSystem* AddParticle(Node* parent, std::string_view file, Point position, bool stopAtOnce, bool autoRemove,
                            int z) {
    ParticleSystem* particles = parent->addChild(makeNode<ParticleSystem>(file), z);
    particles->setPosition(position);
    particles->setRemoveWhenFinished(autoRemove);
    if (stopAtOnce) particles->stop();
    return particles;
}

// The values are stored rather than captured by the timer, so a second call before it fires
// changes what goes off.
void ParticleSetup::ResetParticle(bool phase, Point position, Seconds delay, float scale, bool sound) {
    phase_ = phase;
    burstPosition_ = position;
    burstScale_ = scale;
    sound_ = sound;
    scheduleOnce("ResetTimer", delay, [this] { ResetTimer(); });
}

// The completion burst ignores the position and scale that were asked for.
void ParticleSetup::ResetTimer() {
    const Burst& burst = phase_ ? kCompletionBurst : kToolBurst;
    if (sound_) playSFX(burst.sound);
    if (phase_)
        AddParticle(this, burst.particles, {kScreenCenter.x, 10}, false, false, 9990);
    else
        AddParticle(this, burst.particles, burstPosition_, false, false, 10000)->setScale(burstScale_);
}

}  // namespace wedding
