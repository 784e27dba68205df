#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Touch {
    /// The same from touch-down to lift; no two fingers on the glass share one.
    int id = 0;
    /// On the screen, in design points. `Node::toLocal` takes it into a node's space.
    Vec2 location;
    /// Where the finger was at its last event.
    Vec2 previous{};
};

using Touches = std::vector<Touch>;

enum class Key { Other = 0, Back = 6 };

/// Hears fingers one at a time. Only a touch that `began` claims is followed, to its end or its cancel.
struct TouchListener {
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// A claimed touch then reaches no later listener.
    bool swallows = false;
};

/// Hears all the fingers of an event at once, after the one-by-one listeners and less what those swallowed.
struct MultiTouchListener {
    std::function<void(const Touches&)> began{};
    std::function<void(const Touches&)> moved{};
    std::function<void(const Touches&)> ended{};
    std::function<void(const Touches&)> cancelled{};
};

/// What one node listens to. Any handler may be left empty.
struct Listeners {
    std::optional<TouchListener> touch;
    std::optional<MultiTouchListener> multiTouch;
    std::function<void(Key)> keyReleased;
};

}  // namespace engine
