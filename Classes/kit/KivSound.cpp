#include "Classes/kit/KivSound.h"

#include "engine/Engine.h"

engine::EffectId KivSound::playEffect(const std::string& file, bool loop) {
    stopAllEffects();
    return engine::audio().playEffect(file, loop);
}

void KivSound::stopEffect(engine::EffectId id) { engine::audio().stopEffect(id); }

void KivSound::stopAllEffects() { engine::audio().stopAllEffects(); }

void playAlongside(const std::string& file) { engine::audio().playEffect(file); }
