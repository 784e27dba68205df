#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/input/Listeners.h"

namespace desktop {

/// The fingers on the glass, as the engine should hear of them. While multi-touch is off, a finger that
/// comes down beside another is ignored for as long as it stays. Locations are design points.
class Fingers {
public:
    /// A device, and that device's number for the finger.
    using Name = std::pair<std::int64_t, std::int64_t>;

    bool isMultiTouchOn() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }

    void down(Name name, engine::Vec2 location);
    void move(Name name, engine::Vec2 location);
    /// Lifts the finger where it last was.
    void up(Name name);
    void cancel(Name name);
    void cancelAll();

private:
    bool multiTouch_ = false;
    int lastId_ = 0;
    std::map<Name, engine::Touch> down_;
};

}  // namespace desktop
