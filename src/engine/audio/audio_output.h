#pragma once

#include <memory>
#include <string>

#include "engine/seconds.h"

namespace engine {

class Files;
class Journal;
class WorkerPool;

/// Names one playing of a sound. Never 0 and never used twice.
using SoundId = unsigned;

/// The two groups of sounds, each with a volume of its own.
enum class Bus { Effects, Music };

struct Sound {
    std::string file;
    Bus bus = Bus::Effects;
    Seconds length{};
    bool loop = false;
};

/// Where sounds go. An id that was never started, or has been stopped, is ignored.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// At most one sound is on the music bus at a time.
    virtual void start(SoundId id, const Sound& sound) = 0;
    /// Readies an effect's file ahead of its start, where that takes time.
    virtual void prepare(const std::string& /*file*/) {}
    virtual void stop(SoundId id) = 0;
    virtual void setPaused(SoundId id, bool paused) = 0;
    /// True once the sound has run out, or if it could not start.
    virtual bool isOver(SoundId id) const = 0;
    /// True while a sound that has started is not heard yet, since its file is being decoded.
    virtual bool isWaiting(SoundId /*id*/) const { return false; }
    virtual void setVolume(Bus bus, float volume) = 0;
    /// Tells an output without a clock of its own that time has passed.
    virtual void advance(Seconds /*elapsed*/) {}
};

/// An output on which sounds last their real length in game time and nothing is heard.
std::unique_ptr<AudioOutput> makeSilentOutput();
/// The sound device or, when there is none, a silent output. The workers decode its effects.
std::unique_ptr<AudioOutput> openSoundDevice(const Files& files, Journal& journal, WorkerPool& workers);

}  // namespace engine
