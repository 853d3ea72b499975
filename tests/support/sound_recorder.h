#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/storage/temporary_folder.h"

namespace engine {

/// While it lives, the running engine plays through the real mixer into SDL's `disk` driver, and the sounds that were
/// playing begin again. The driver writes into a pipe, so sounds move on only while the test listens.
class SoundRecorder {
public:
    static constexpr int kSampleRate = 44100;

    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    /// The next samples, left and right in turn, once the sounds that have started are decoded. The first tenth of a
    /// second may have been mixed before the call.
    std::vector<std::int16_t> record(Seconds time);
    /// Whether anything at all is heard in that time, leaving out what had been mixed before the call.
    bool hearsSound(Seconds time = 0.5s);

private:
    TemporaryFolder folder_;
    int pipe_ = -1;
};

}  // namespace engine
