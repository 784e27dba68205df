/*
 * Each overload sets one value and then flushes the whole store, so for many values set them
 * directly and flush once.
 */
#include "Classes/app/Saved.h"

#include "engine/Engine.h"

void save(const std::string& key, bool value) {
    engine::settings().setBool(key, value);
    engine::settings().flush();
}

void save(const std::string& key, int value) {
    engine::settings().setInt(key, value);
    engine::settings().flush();
}

void save(const std::string& key, float value) {
    engine::settings().setFloat(key, value);
    engine::settings().flush();
}
