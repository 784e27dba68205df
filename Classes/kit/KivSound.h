#pragma once

#include <string>

#include "engine/audio/Audio.h"

/// Sound effects, one at a time.
struct KivSound {
    /// Stops every other effect first, loops included. While an effect that is heard whole plays, this plays
    /// nothing: what is still on its way from the scene under it is over.
    static engine::EffectId playEffect(const std::string& file, bool loop = false);
    /// Like `playEffect`, but nothing that `playEffect` plays cuts it short; only `stopAllEffects` does.
    static engine::EffectId playWhole(const std::string& file);
    static void stopEffect(engine::EffectId id);
    static void stopAllEffects();
};

/// The exception to one at a time: this effect joins whatever is playing.
void playAlongside(const std::string& file);

/// What nearly every button sounds like.
inline constexpr const char* kClickSound = "more button.mp3";
