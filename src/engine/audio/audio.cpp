/*
 * Keeps a list of voices, one for each sound that is not over, and drives an output that makes
 * them heard. Playing a file only adds a voice; step later hands it to the output, lets time pass
 * there and drops what has run out. Stopping, pausing and listing share one path each, and a
 * predicate picks the voices they act on. The output can be exchanged at any time, because the
 * voices hold all that is needed to start again.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mp3_length.h"
#include "engine/journal.h"
#include "engine/storage/files.h"

namespace engine {

Audio::Audio(const Files& files, Journal& journal, std::unique_ptr<AudioOutput> output)
    : files_(files), journal_(journal) {
    setOutput(std::move(output));
}

SoundId Audio::playEffect(std::string_view file, bool loop) {
    return play(file, Bus::Effects, loop);
}

// clang-format off
void Audio::stopEffect(SoundId id) { stop(effect(id)); }
void Audio::pauseEffect(SoundId id) { setPaused(effect(id), true); }
void Audio::resumeEffect(SoundId id) { setPaused(effect(id), false); }
void Audio::stopAllEffects() { stop(on(Bus::Effects)); }
void Audio::pauseAllEffects() { setPaused(on(Bus::Effects), true); }
void Audio::resumeAllEffects() { setPaused(on(Bus::Effects), false); }
bool Audio::isEffectPlaying(SoundId id) const { return !playing(effect(id)).empty(); }
std::vector<std::string> Audio::playingEffects() const { return playing(on(Bus::Effects)); }

void Audio::stopMusic() { stop(on(Bus::Music)); }
void Audio::pauseMusic() { setPaused(on(Bus::Music), true); }
void Audio::resumeMusic() { setPaused(on(Bus::Music), false); }
bool Audio::isMusicPlaying() const { return !playing(on(Bus::Music)).empty(); }
// clang-format on

void Audio::prepareEffect(std::string_view file) {
    if (!file.empty()) output_->prepare(std::string(file));
}

// Voices that have not started don't count, nor do paused ones, since the mixer output leaves a
// paused effect waiting even when its file is decoded.
bool Audio::isDecoding() const {
    return std::ranges::any_of(
        voices_, [this](const Voice& voice) { return voice.started && !voice.paused && output_->isWaiting(voice.id); });
}

std::vector<std::string> Audio::loopingEffects() const {
    return playing([](const Voice& voice) { return voice.sound.bus == Bus::Effects && voice.sound.loop; });
}

void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    play(file, Bus::Music, loop);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    output_->setVolume(Bus::Effects, effectsVolume_);
    journal_.note("volume", "effects", effectsVolume_);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    output_->setVolume(Bus::Music, musicVolume_);
    journal_.note("volume", "music", musicVolume_);
}

// Only lengths above 0 are remembered, so a file that failed is read again on the next call, and a
// damaged one is reported again.
Seconds Audio::lengthOf(std::string_view file) {
    if (const auto known = lengths_.find(file); known != lengths_.end()) return known->second;
    const auto bytes = files_.read(file);
    if (!bytes) return 0s;
    const Seconds length = mp3Length(*bytes);
    if (length > 0s) {
        lengths_.emplace(file, length);
    } else {
        journal_.reportBadAsset(file, "it holds no MP3 sound");
    }
    return length;
}

void Audio::step(Seconds elapsed) {
    for (Voice& voice : voices_) {
        // A voice paused before its first step stays unstarted until it is resumed.
        if (voice.started || voice.paused) continue;
        output_->start(voice.id, voice.sound);
        voice.started = true;
    }
    output_->advance(elapsed);
    std::erase_if(voices_, [this](const Voice& voice) {
        // Only started voices are asked about, because the mixer output calls an id it doesn't
        // know over, which would drop a sound paused before its start.
        const bool over = voice.started && output_->isOver(voice.id);
        // Even a sound that ran out is stopped, which lets the mixer output release its channel
        // and decoded data.
        if (over) output_->stop(voice.id);
        return over;
    });
}

// A new output knows neither the volumes nor the voices. Clearing the started flag makes the next
// step start each unpaused voice from its beginning; paused ones follow once resumed.
void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    output_->setVolume(Bus::Effects, effectsVolume_);
    output_->setVolume(Bus::Music, musicVolume_);
    for (Voice& voice : voices_) voice.started = false;
}

Audio::Choice Audio::on(Bus bus) {
    return [bus](const Voice& voice) { return voice.sound.bus == bus; };
}

Audio::Choice Audio::effect(SoundId id) {
    // The bus is compared too, so the id of the music matches nothing here.
    return [id](const Voice& voice) { return voice.id == id && voice.sound.bus == Bus::Effects; };
}

SoundId Audio::play(std::string_view file, Bus bus, bool loop) {
    // The id is used up even if the file can't be played. It then matches no voice, so later calls
    // with it do nothing.
    const SoundId id = ++lastId_;
    if (const Seconds length = lengthOf(file); length > 0s) {
        voices_.push_back({id, {std::string(file), bus, length, loop}});
        journal_.note(bus == Bus::Music ? "music" : "effect", file);
        // It starts at the end of the frame, or later if it is paused first: the workers can begin meanwhile.
        if (bus == Bus::Effects) output_->prepare(voices_.back().sound.file);
    }
    return id;
}

void Audio::stop(const Choice& chosen) {
    for (const Voice& voice : voices_) {
        if (!chosen(voice)) continue;
        // A voice that has not started may be stopped too: the output ignores its id, and erasing
        // the voice keeps step from starting it.
        output_->stop(voice.id);
        journal_.note(voice.sound.bus == Bus::Music ? "music_stop" : "effect_stop", voice.sound.file);
    }
    std::erase_if(voices_, chosen);
}

void Audio::setPaused(const Choice& chosen, bool paused) {
    for (Voice& voice : voices_) {
        if (!chosen(voice)) continue;
        voice.paused = paused;
        output_->setPaused(voice.id, paused);
    }
}

// Voices that wait for their first step count as playing. New voices go to the back of the list,
// so the result runs from oldest to newest.
std::vector<std::string> Audio::playing(const Choice& chosen) const {
    std::vector<std::string> files;
    for (const Voice& voice : voices_) {
        if (!voice.paused && chosen(voice)) files.push_back(voice.sound.file);
    }
    return files;
}

}  // namespace engine
