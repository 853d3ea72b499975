/*
 * Runs a stream of particles from an emitter file: it ages the living, drops the spent, emits new
 * ones and draws them. `update` moves the old particles before it calls `emit`, so that the
 * newborn fly only for their own part of the frame. Emission ends through `stop` or when the
 * duration is used up, and `restart` begins it again with an empty list.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/journal.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

// An unreadable file and a damaged one both give a default `Emitter`, whose capacity is 0; only
// the damaged one is reported here.
Emitter loadEmitter(std::string_view file) {
    const auto bytes = files().read(file);
    if (!bytes) return {};
    std::string error;
    auto emitter = Emitter::parse(*bytes, error);
    if (!emitter) journal().reportBadAsset(file, error);
    return std::move(emitter).value_or(Emitter{});
}

glm::vec4 toShares(Color color) {
    return glm::vec4{color.r, color.g, color.b, color.a} / 255.0f;
}

}  // namespace

// `texture_` is loaded by the name in `emitter_`, so `emitter_` must stay declared before it.
ParticleSystem::ParticleSystem(std::string_view file)
    : file_(file), emitter_(loadEmitter(file)), texture_(textures().load(emitter_.texture)) {
    particles_.reserve(emitter_.capacity);
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    emittedFor_ = 0s;
    owed_ = 0;
    // Without a texture nothing is ever emitted, so `draw` returns at its empty list before it
    // uses `texture_`.
    emitting_ = texture_ != nullptr;
    scheduleUpdate();
}

bool ParticleSystem::hasPicturesReady() const {
    return !texture_ || texture_->isReady();
}

void ParticleSystem::setStartColor(Color color) {
    emitter_.startColor.mean = toShares(color);
}

void ParticleSystem::setEndColor(Color color) {
    emitter_.endColor.mean = toShares(color);
}

void ParticleSystem::update(Seconds elapsed) {
    for (Particle& particle : particles_) particle.advance(static_cast<float>(elapsed.count()), emitter_.gravity);
    // This comes before `emit`, so that the dead make room under the capacity in the same frame.
    std::erase_if(particles_, [](const Particle& particle) { return particle.isSpent(); });
    if (emitting_) emit(elapsed);
    if (removeWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(Seconds elapsed) {
    // `setDuration` can ask for less time than has already been used; the bound at 0 then ends the
    // emission.
    const Seconds left =
        emitter_.duration < 0s ? Seconds::max() : std::max(emitter_.duration - emittedFor_, Seconds{0});
    const Seconds open = std::min(elapsed, left);
    emittedFor_ += open;
    emitting_ = left - open > kTimeTolerance;

    // A capacity of 100 and a mean life of 2 s make 50 births a second, so 0.03 s is due 1.5: one
    // birth now, and 0.5 carried over.
    const double due = owed_ + open.count() * emitter_.capacity / emitter_.life.mean;
    // Only the fraction is kept, so births that the capacity cuts off are not made up later.
    owed_ = due - std::floor(due);
    const int births = static_cast<int>(std::min<double>(due, emitter_.capacity - particleCount()));
    const Point origin = toWorld({0, 0});
    for (int born = 0; born < births; ++born) {
        // Births are spread over the frame, or a fast stream would come in clumps.
        Particle particle(emitter_, origin, rng());
        // Four births in a frame of 0.1 s fly for 0.1, 0.075, 0.05 and 0.025 s. One whose life is
        // shorter than that is never stored.
        particle.advance(static_cast<float>(elapsed.count() * (births - born) / births), emitter_.gravity);
        if (!particle.isSpent()) particles_.push_back(particle);
    }
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toTarget) {
    if (particles_.empty()) return;
    const Rect picture = Rect::from({0, 0}, texture_->size());
    // Shrinks the picture to a square of side 1 around (0, 0): the corner (64, 32) of a 64 by 32
    // picture lands on (0.5, 0.5).
    const Transform pictureToSquare = makeTransform({-0.5f, -0.5f}, 0, 1.0f / picture.size().corner());
    const Transform toScreen = worldTransform();
    for (const Particle& particle : particles_) {
        Transform placement = particle.transform();
        // Cancels the system's own movement since the birth: if it has merely shifted from x = 100
        // to 130, the particle is placed 30 further left.
        if (!grouped_) placement[2] += glm::vec3{untransformPoint(toScreen, particle.origin()), 0};
        renderer.drawTexture(*texture_, picture, toTarget * placement * pictureToSquare, particle.tint().tinted(tint()),
                             emitter_.blend);
    }
}

}  // namespace engine
