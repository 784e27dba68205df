/*
 * Plays effects so that a new one replaces the old, unless the one named in `whole` is still
 * sounding. That name is the only state, and `playEffect` checks it against the engine's list of
 * playing effects.
 */
#include "Classes/kit/KivSound.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

namespace {

/// The effect that is being heard whole, or nothing.
std::string whole;

bool isWholePlaying() {
    if (whole.empty()) return false;
    const std::vector<std::string> playing = engine::audio().playingEffects();
    // The name is dropped lazily, at the first check after the effect has ended.
    if (std::ranges::find(playing, whole) == playing.end()) whole.clear();
    return !whole.empty();
}

}  // namespace

engine::EffectId KivSound::playEffect(const std::string& file, bool loop) {
    if (isWholePlaying()) return 0;
    stopAllEffects();
    return engine::audio().playEffect(file, loop);
}

engine::EffectId KivSound::playWhole(const std::string& file) {
    // Must follow `stopAllEffects`, which empties `whole`.
    stopAllEffects();
    whole = file;
    return engine::audio().playEffect(file);
}

void KivSound::stopEffect(engine::EffectId id) { engine::audio().stopEffect(id); }

void KivSound::stopAllEffects() {
    whole.clear();
    engine::audio().stopAllEffects();
}

void playAlongside(const std::string& file) { engine::audio().playEffect(file); }
