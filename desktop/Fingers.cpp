/*
 * Maps each device's fingers to engine touches with fresh ids, and tells the engine's input of
 * every change. Names not in the map, such as those of ignored fingers, are passed over in
 * silence.
 */
#include "desktop/Fingers.h"

#include "engine/Engine.h"

namespace desktop {

void Fingers::down(Name name, engine::Vec2 location) {
    // Comes before the check below, or a finger reported down twice would block itself.
    cancel(name);
    if (!multiTouch_ && !down_.empty()) return;
    engine::input().touchesBegan({down_[name] = {++lastId_, location}});
}

void Fingers::move(Name name, engine::Vec2 location) {
    const auto finger = down_.find(name);
    if (finger == down_.end() || finger->second.location == location) return;
    finger->second.location = location;
    engine::input().touchesMoved({finger->second});
}

void Fingers::up(Name name) {
    if (const auto finger = down_.extract(name)) engine::input().touchesEnded({finger.mapped()});
}

void Fingers::cancel(Name name) {
    if (const auto finger = down_.extract(name)) engine::input().touchesCancelled({finger.mapped()});
}

void Fingers::cancelAll() {
    while (!down_.empty()) cancel(down_.begin()->first);
}

}  // namespace desktop
