#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Files;

/// Names one playing of an effect. 0 names none.
using EffectId = unsigned;

/// Sound effects and one piece of looping music. Without an audio device everything is accepted, silently.
class Audio {
public:
    explicit Audio(Files& files);
    ~Audio();

    /// Plays beside whatever else is playing.
    EffectId playEffect(const std::string& file, bool loop = false);
    /// Does nothing when that effect has ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// The files of the effects that have started and not yet ended.
    std::vector<std::string> playingEffects() const;

    /// Decodes the file now, unless that has been done, so that its first playing does not wait for it.
    void preload(const std::string& file);
    /// Whether it has been decoded, or found to hold no sound: either way playing it decodes nothing.
    bool isDecoded(const std::string& file) const { return sounds_.contains(file); }

    /// Loops `file` from its start, in place of any music that was playing.
    void playMusic(const std::string& file);
    const std::string& music() const { return music_; }

    /// 0 to 1; they apply to what is playing too.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    /// Told the file of every effect that is started, and whether it loops.
    std::function<void(const std::string& file, bool loop)> onEffect;
    /// Told "all" when every effect is stopped, and the file of a single effect that is stopped.
    std::function<void(const std::string&)> onStop;

private:
    static constexpr int kVoices = 24;
    static constexpr int kMusicVoice = 0;

    struct Sound;
    struct Voice {
        EffectId id = 0;
        std::string file;
    };

    /// Returns the voice that plays it, or -1.
    int play(const std::string& file, int voice, bool loop);
    /// Null without a device.
    Sound* decoded(const std::string& file);

    Files& files_;
    bool hasDevice_ = false;
    /// Each file that has been played or preloaded, decoded once and kept. That is bounded by the pack: once
    /// each of its sounds is in, nothing more comes, so a game that runs for days holds no more than one that
    /// has played everything once.
    std::unordered_map<std::string, std::unique_ptr<Sound>> sounds_;
    std::array<Voice, kVoices> voices_;
    EffectId lastId_ = 0;
    std::string music_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine
