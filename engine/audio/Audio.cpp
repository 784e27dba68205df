/*
 * Plays decoded sounds on the voices of SDL_mixer, one kept for music and the rest for effects. A
 * file is decoded when first preloaded or played and then stays in sounds_, which the mixer reads
 * from directly. voices_ remembers which effect each voice was last given, so that an EffectId can
 * be traced back to a voice. Without a device the callbacks, the music's name and the volumes
 * still work, but nothing is decoded.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Decoder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;  // 12 ms, so that a tap sounds at once
constexpr int kAnyVoice = -1;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

}  // namespace

struct Audio::Sound {
    explicit Sound(Samples decoded) : samples(std::move(decoded)) {}

    Samples samples;
    // Declared after samples, since it points into them. The leading 0 tells the mixer that it
    // does not own the buffer.
    Mix_Chunk chunk{0, reinterpret_cast<Uint8*>(samples.data()),
                    static_cast<Uint32>(samples.size() * sizeof(samples[0])), MIX_MAX_VOLUME};
};

Audio::Audio(Files& files) : files_(files) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    hasDevice_ = hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kBufferFrames,
                                                  nullptr, 0) == 0;
    if (!hasDevice_) {
        log("No sound: %s", SDL_GetError());
        // The driver may have started although no device could be opened; it is given back here
        // because the destructor skips that case.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoices);
    // Keeps voice 0 from being picked for kAnyVoice, so an effect cannot take the music's place.
    // That leaves 23 voices for effects.
    Mix_ReserveChannels(kMusicVoice + 1);
}

Audio::~Audio() {
    if (!hasDevice_) return;
    // Closing the device ends all reading of the samples, which are freed only after this body,
    // with sounds_.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Sound* Audio::decoded(const std::string& file) {
    if (!hasDevice_) return nullptr;
    std::unique_ptr<Sound>& sound = sounds_[file];
    if (!sound) sound = std::make_unique<Sound>(files_.load(file, decodeSound));
    return sound.get();
}

void Audio::preload(const std::string& file) { decoded(file); }

int Audio::play(const std::string& file, int voice, bool loop) {
    Sound* sound = decoded(file);
    // The mixer takes -1 as looping without end and 0 as playing once. It also returns -1 when no
    // voice is free.
    return !sound || sound->samples.empty() ? -1 : Mix_PlayChannel(voice, &sound->chunk, loop ? -1 : 0);
}

EffectId Audio::playEffect(const std::string& file, bool loop) {
    if (onEffect) onEffect(file, loop);
    const int voice = play(file, kAnyVoice, loop);
    if (voice < 0) return 0;
    // Counting up first makes the first id 1, as 0 names none. Overwriting the entry means that
    // the id of the voice's earlier effect no longer matches anything.
    voices_[voice] = {++lastId_, file};
    return lastId_;
}

void Audio::stopEffect(EffectId id) {
    // Needs no check for a device: without one every id in voices_ is still 0, and 0 is skipped.
    for (int voice = kMusicVoice + 1; voice < kVoices; ++voice) {
        if (id == 0 || voices_[voice].id != id) continue;
        if (onStop) onStop(voices_[voice].file);
        Mix_HaltChannel(voice);
    }
}

void Audio::stopAllEffects() {
    if (onStop) onStop("all");
    for (int voice = kMusicVoice + 1; hasDevice_ && voice < kVoices; ++voice) Mix_HaltChannel(voice);
}

void Audio::pauseAllEffects() {
    for (int voice = kMusicVoice + 1; hasDevice_ && voice < kVoices; ++voice) Mix_Pause(voice);
}

void Audio::resumeAllEffects() {
    for (int voice = kMusicVoice + 1; hasDevice_ && voice < kVoices; ++voice) Mix_Resume(voice);
}

std::vector<std::string> Audio::playingEffects() const {
    std::vector<std::string> playing;
    for (int voice = kMusicVoice + 1; hasDevice_ && voice < kVoices; ++voice) {
        // A paused voice counts as playing too.
        if (Mix_Playing(voice)) playing.push_back(voices_[voice].file);
    }
    return playing;
}

void Audio::playMusic(const std::string& file) {
    music_ = file;
    // Halted separately, so that the old music stops even if the new file holds no sound.
    if (hasDevice_) Mix_HaltChannel(kMusicVoice);
    play(file, kMusicVoice, true);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    for (int voice = kMusicVoice + 1; hasDevice_ && voice < kVoices; ++voice)
        Mix_Volume(voice, mixerVolume(volume));
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (hasDevice_) Mix_Volume(kMusicVoice, mixerVolume(volume));
}

}  // namespace engine
