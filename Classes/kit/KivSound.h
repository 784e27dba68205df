#pragma once

#include <string>

#include "engine/audio/Audio.h"

/// Sound effects, one at a time.
struct KivSound {
    /// Stops every other effect first, loops included.
    static engine::EffectId playEffect(const std::string& file, bool loop = false);
    static void stopEffect(engine::EffectId id);
    static void stopAllEffects();
};

/// The exception to one at a time: this effect joins whatever is playing.
void playAlongside(const std::string& file);

/// What nearly every button sounds like.
inline constexpr const char* kClickSound = "more button.mp3";
