/*
 * Sends the engine's sound through a named pipe and reads it back as samples. The constructor
 * opens the reading end before the device starts to write, recording empties the pipe and so lets
 * the mixer go on, and the destructor keeps emptying it until the device has closed.
 */
#include "support/sound_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <thread>

#include "engine/engine.h"

namespace engine {
namespace {

/// With the pipe at its smallest, the mixer can be this far ahead of the listener.
constexpr int kPipeBytes = 4096;
constexpr Seconds kMixedAhead = 0.1s;

}  // namespace

SoundRecorder::SoundRecorder() {
    const std::string path = folder_.path() / "sound";
    // Without O_NONBLOCK the open would wait for a writer, which this same thread only starts
    // further down. If the pipe cannot be made, `pipe_` stays -1, so one check covers both
    // failures.
    if (::mkfifo(path.c_str(), 0600) == 0) pipe_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe_ < 0) throw std::runtime_error("cannot make a pipe for the sound");
    ::fcntl(pipe_, F_SETPIPE_SZ, kPipeBytes);
    ::fcntl(pipe_, F_SETFL, 0);  // only opening must not wait

    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    audio().setOutput(openSoundDevice(files(), journal(), Engine::current().workers));
    ::unsetenv("SDL_AUDIODRIVER");
}

SoundRecorder::~SoundRecorder() {
    // The device cannot close while its thread waits for room in the pipe.
    std::jthread drain([this] {
        // The read returns 0 once the writing end is closed, which ends the loop. The thread is
        // joined as the destructor's body ends, before the folder goes.
        std::array<char, kPipeBytes> ignored{};
        while (::read(pipe_, ignored.data(), ignored.size()) > 0) continue;
        ::close(pipe_);
    });
    audio().setOutput(makeSilentOutput());
}

std::vector<std::int16_t> SoundRecorder::record(Seconds time) {
    // A sound still being decoded would be missing from the first samples, so this steps the audio
    // by no time until none is left.
    for (audio().step(0s); audio().isDecoding(); audio().step(0s)) std::this_thread::sleep_for(1ms);
    // Two channels: 0.5 s makes 22050 pairs, or 44100 samples.
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(time.count() * kSampleRate));
    for (auto rest = std::as_writable_bytes(std::span(samples)); !rest.empty();) {
        const ssize_t count = ::read(pipe_, rest.data(), rest.size());
        if (count <= 0) throw std::runtime_error("the sound device wrote nothing");
        // A pipe may hand over fewer bytes than asked for, so the loop goes on with the rest.
        rest = rest.subspan(static_cast<std::size_t>(count));
    }
    return samples;
}

bool SoundRecorder::hearsSound(Seconds time) {
    record(kMixedAhead);
    return std::ranges::any_of(record(time), [](std::int16_t sample) { return sample != 0; });
}

}  // namespace engine
