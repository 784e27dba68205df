#pragma once

#include <memory>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

class Node;

/// Takes the host's touches and keys to the listeners of the running scene, topmost node first.
/// Nothing is delivered while the scene is changing or the engine is paused.
class Input {
public:
    // One call is one event. Only `id` and `location` of the touches are read.
    void touchesBegan(const Touches& touches);
    void touchesMoved(const Touches& touches);
    void touchesEnded(const Touches& touches);
    void touchesCancelled(const Touches& touches);
    void keyReleased(Key key);

    /// Every listener loses the fingers that it holds, and hears no more of them.
    void cancelAllTouches();
    /// The same, for the listeners that have been paused, suspended or removed.
    void cancelStrandedTouches();

private:
    /// A listener's hold on a finger. Holds are kept in the order in which they were taken.
    struct Hold {
        Touch touch;
        std::weak_ptr<Node> node;
        bool allAtOnce;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void follow(const Touches& touches, Phase phase);
    void deliver(const std::vector<Hold>& holds, Phase phase);

    std::vector<Hold> holds_;
};

}  // namespace engine
