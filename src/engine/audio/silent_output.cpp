/*
 * Plays nothing, but keeps a countdown for each started sound, which time runs down and pausing
 * holds, so that sounds still end when their length has passed.
 */
#include <map>

#include "engine/audio/audio_output.h"

namespace engine {
namespace {

class SilentOutput final : public AudioOutput {
public:
    // A loop gets the longest time there is, so it goes on until it is stopped. Starting an id
    // again replaces its clock.
    void start(SoundId id, const Sound& sound) override { clocks_[id] = {sound.loop ? Seconds::max() : sound.length}; }
    void stop(SoundId id) override { clocks_.erase(id); }
    void setVolume(Bus, float) override {}

    void setPaused(SoundId id, bool paused) override {
        if (const auto found = clocks_.find(id); found != clocks_.end()) found->second.paused = paused;
    }

    bool isOver(SoundId id) const override {
        const auto found = clocks_.find(id);
        // An id that was never started, or was stopped, counts as over.
        return found == clocks_.end() || found->second.left <= kTimeTolerance;
    }

    void advance(Seconds elapsed) override {
        for (auto& [id, clock] : clocks_) {
            if (!clock.paused) clock.left -= elapsed;
        }
    }

private:
    struct Clock {
        Seconds left{};
        bool paused = false;
    };

    std::map<SoundId, Clock> clocks_;
};

}  // namespace

std::unique_ptr<AudioOutput> makeSilentOutput() {
    return std::make_unique<SilentOutput>();
}

}  // namespace engine
