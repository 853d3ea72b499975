#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

/// Plays MP3 files: any number of effects, and one piece of music. An empty file name plays nothing; a missing or
/// damaged file is reported as a bad asset and plays nothing. Starting a sound costs the frame next to nothing: its
/// file is decoded on the workers, or as it plays.
class Audio {
public:
    Audio(const Files& files, Journal& journal, std::unique_ptr<AudioOutput> output);

    /// A file may overlap itself. It starts at the end of this frame, unless paused or stopped before, and is heard
    /// once its file is decoded: at once if it was prepared.
    SoundId playEffect(std::string_view file, bool loop = false);
    /// Like pausing and resuming, this does nothing for 0 or an effect that is over.
    void stopEffect(SoundId id);
    void pauseEffect(SoundId id);
    void resumeEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Has the file of an effect that is to play soon decoded ahead, so that it is heard the moment it starts.
    void prepareEffect(std::string_view file);

    /// True while the effect is neither paused nor over.
    bool isEffectPlaying(SoundId id) const;
    /// True while a sound that has started waits for its file to be decoded, before it is heard. Its length counts
    /// from the moment it is heard.
    bool isDecoding() const;
    /// The files of the effects that are neither paused nor over, oldest first.
    std::vector<std::string> playingEffects() const;
    /// Those of the playing effects that loop.
    std::vector<std::string> loopingEffects() const;

    /// Replaces the present music.
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;

    /// From 0 to 1; it holds for the sounds now playing and for later ones.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    /// How long a file plays; 0 for one that cannot be played.
    Seconds lengthOf(std::string_view file);

    /// Ends a frame: lets its new sounds be heard and forgets those that are over.
    void step(Seconds elapsed);
    /// Moves to another output, on which the present sounds begin again.
    void setOutput(std::unique_ptr<AudioOutput> output);

private:
    struct Voice {
        SoundId id = 0;
        Sound sound;
        bool paused = false;
        bool started = false;
    };
    using Choice = std::function<bool(const Voice&)>;

    static Choice on(Bus bus);
    static Choice effect(SoundId id);

    SoundId play(std::string_view file, Bus bus, bool loop);
    void stop(const Choice& chosen);
    void setPaused(const Choice& chosen, bool paused);
    std::vector<std::string> playing(const Choice& chosen) const;

    const Files& files_;
    Journal& journal_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Voice> voices_;
    std::map<std::string, Seconds, std::less<>> lengths_;
    SoundId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine
