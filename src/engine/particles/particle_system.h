#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// Sends out particles as a property-list file describes, from the moment that it is in the running scene. With a
/// missing or damaged file it shows nothing and is finished at once.
class ParticleSystem : public Node {
public:
    static constexpr Seconds kEndless = Emitter::kEndless;

    explicit ParticleSystem(std::string_view file);

    const std::string& file() const { return file_; }

    /// Ends the emission; the living particles fly on.
    void stop() { emitting_ = false; }
    /// Drops the living particles and starts the emission anew.
    void restart();
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Grouped particles move along with the system. Others stay behind as a trail, which is the default.
    void setGrouped(bool grouped) { grouped_ = grouped; }
    /// Has the system leave its parent once the emission has ended and the last particle is gone.
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

    // These replace the file's values, but not their variances, for the particles still to be born.

    void setDuration(Seconds duration) { emitter_.duration = duration; }
    void setStartSize(float size) { emitter_.startSize.mean = size; }
    void setEndSize(float size) { emitter_.endSize.mean = size; }
    void setStartColor(Color color);
    void setEndColor(Color color);

protected:
    void update(Seconds elapsed) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;
    bool hasPicturesReady() const override;

private:
    void emit(Seconds elapsed);

    std::string file_;
    Emitter emitter_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    Seconds emittedFor_{0};
    /// The part of a particle that earlier frames have left over.
    double owed_ = 0;
    bool emitting_ = false;
    bool grouped_ = false;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
