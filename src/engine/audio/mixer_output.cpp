#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/effect_cache.h"
#include "engine/journal.h"
#include "engine/log.h"
#include "engine/platform/sdl_handle.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// The rate of the recordings: a sound that is not resampled loops without a click.
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

/// Holds the sound device open, if there is one.
class Device {
public:
    Device() : hasDriver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        open_ = hasDriver_ && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
        if (open_) Mix_AllocateChannels(kChannels);
    }
    ~Device() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool isOpen() const { return open_; }

private:
    bool hasDriver_;
    bool open_ = false;
};

/// Effects are decoded whole, on the workers, and heard once they are decoded; music is decoded as it plays. Either way
/// starting a sound costs the frame next to nothing.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput(const Files& files, Journal& journal, WorkerPool& workers)
        : files_(files), journal_(journal), effects_(files, journal, workers) {}

    bool isOpen() const { return device_.isOpen(); }

    void start(SoundId id, const Sound& sound) override {
        sound.bus == Bus::Music ? startMusic(id, sound) : startEffect(id, sound);
    }

    void prepare(const std::string& file) override { effects_.prepare(file); }

    void stop(SoundId id) override {
        if (const auto waiting = waitingOf(id); waiting != waiting_.end()) {
            waiting_.erase(waiting);
        } else if (isMusic(id)) {
            music_.reset();
            waitingMusic_.reset();
        } else if (const auto channel = channelOf(id)) {
            Mix_HaltChannel(*channel);
            channels_[*channel] = {};
        }
    }

    void setPaused(SoundId id, bool paused) override {
        if (const auto waiting = waitingOf(id); waiting != waiting_.end()) {
            waiting->paused = paused;
        } else if (waitingMusic_ && id == musicId_) {
            waitingMusic_->paused = paused;
        } else if (isMusic(id)) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (const auto channel = channelOf(id)) {
            paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
        }
    }

    bool isOver(SoundId id) const override {
        if (isWaiting(id)) return false;
        if (music_ && id == musicId_) return !Mix_PlayingMusic();
        const auto channel = channelOf(id);
        return !channel || !Mix_Playing(*channel);
    }

    void setVolume(Bus bus, float volume) override {
        const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        bus == Bus::Music ? Mix_VolumeMusic(level) : Mix_Volume(-1, level);
    }

    bool isWaiting(SoundId id) const override {
        return (waitingMusic_ && id == musicId_) || std::ranges::find(waiting_, id, &Waiting::id) != waiting_.end();
    }

    void advance(Seconds /*elapsed*/) override {
        if (waitingMusic_) openMusic();
        startDecoded();
    }

private:
    struct Channel {
        SoundId id = 0;
        std::shared_ptr<Mix_Chunk> chunk;
        bool loop = false;
    };

    /// An effect that has started but is still being decoded.
    struct Waiting {
        SoundId id = 0;
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    std::vector<Waiting>::iterator waitingOf(SoundId id) { return std::ranges::find(waiting_, id, &Waiting::id); }

    bool isMusic(SoundId id) const { return (music_ || waitingMusic_) && id == musicId_; }

    std::optional<int> channelOf(SoundId id) const {
        const auto found = std::ranges::find(channels_, id, &Channel::id);
        if (found == channels_.end()) return std::nullopt;
        return static_cast<int>(found - channels_.begin());
    }

    /// A free channel or, when all are busy, that of the oldest effect; loops are the last to give way.
    int channelToUse() const {
        const auto worth = [](const Channel& channel) { return std::pair{channel.loop, channel.id}; };
        return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
    }

    void startEffect(SoundId id, const Sound& sound) {
        waiting_.push_back({id, sound.file, sound.loop});
        startDecoded();
    }

    /// Those of the waiting effects that are decoded, unless they are paused, in the order in which they started.
    void startDecoded() {
        for (auto waiting = waiting_.begin(); waiting != waiting_.end();) {
            auto chunk = waiting->paused ? std::nullopt : effects_.get(waiting->file);
            if (!chunk) {
                ++waiting;
            } else {
                if (*chunk) play(*waiting, std::move(*chunk));  // a bad file is over at once
                waiting = waiting_.erase(waiting);
            }
        }
    }

    void play(const Waiting& waiting, std::shared_ptr<Mix_Chunk> chunk) {
        const int channel = channelToUse();
        if (Mix_PlayChannel(channel, chunk.get(), waiting.loop ? -1 : 0) < 0) return;
        channels_[channel] = {waiting.id, std::move(chunk), waiting.loop};
    }

    void startMusic(SoundId id, const Sound& sound) {
        musicId_ = id;
        music_.reset();
        waitingMusic_ = Waiting{id, sound.file, sound.loop};
        openMusic();
    }

    /// Opens the waiting music, unless a worker is decoding an effect: then it waits for a later frame rather than hold
    /// this one up for the length of that decoding.
    void openMusic() {
        std::unique_lock lock(decoderLock(), std::try_to_lock);
        if (!lock) return;
        const Waiting music = *std::exchange(waitingMusic_, std::nullopt);
        music_.reset(
            Mix_LoadMUSType_RW(SDL_RWFromFile(files_.find(music.file).value_or("").c_str(), "rb"), MUS_MP3, 1));
        lock.unlock();
        if (music_ && Mix_PlayMusic(music_.get(), music.loop ? -1 : 1) == 0) {
            // A pause outlives the music that it was meant for.
            music.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            journal_.reportBadAsset(music.file, Mix_GetError());
        }
    }

    const Files& files_;
    Journal& journal_;
    Device device_;
    EffectCache effects_;
    std::vector<Waiting> waiting_;
    std::array<Channel, kChannels> channels_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::optional<Waiting> waitingMusic_;
    SoundId musicId_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> openSoundDevice(const Files& files, Journal& journal, WorkerPool& workers) {
    auto mixer = std::make_unique<MixerOutput>(files, journal, workers);
    if (mixer->isOpen()) return mixer;
    logWarning("there is no sound device ({}); playing on silently", SDL_GetError());
    return makeSilentOutput();
}

}  // namespace engine
