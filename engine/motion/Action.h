#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

/// Whether `elapsed` seconds have reached `deadline`. Actions and timers both ask here, so they agree on the
/// frame; the slack forgives the rounding in a sum of sixtieths.
constexpr bool hasReached(double elapsed, double deadline) { return elapsed + 1e-5 >= deadline; }

/// A change to a node over time. Make one with the functions below and hand it to `Node::run`.
class Action {
public:
    /// One run of an action. `stopped` may turn true inside any call step; nothing more happens after that.
    struct Run {
        Node& node;
        bool stopped = false;
    };

    explicit Action(double duration) : duration_(duration) {}
    virtual ~Action() = default;

    double duration() const { return duration_; }
    /// Reads where the node starts from, and changes nothing. Called again for each repeat.
    virtual void start(Node& node) = 0;
    /// Brings the node to its state at `seconds` after the start. The last call passes `duration()`.
    virtual void seek(Run& run, double seconds) = 0;

private:
    double duration_;
};

using ActionPtr = std::unique_ptr<Action>;
using Actions = std::vector<ActionPtr>;

// Moves and jumps add up, with each other and with direct placement. The "to" forms take their offset when
// they start, and end exactly on target when nothing else has moved the node.
ActionPtr moveTo(float seconds, Vec2 target);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 target, float height, int hops);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int hops);

// Of several scales, rotations or fades on one node the newest decides. Degrees run clockwise.
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr scaleTo(float seconds, float scale);
/// Takes the short way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);

ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> function);
/// Shows each picture in turn on a sprite, which keeps the last.
ActionPtr flipThrough(float secondsEach, const std::vector<std::string>& files);

/// Progress t becomes t to the power 1 / `rate`.
ActionPtr easeOut(ActionPtr action, float rate);
/// Wobbles round the target; `period` is a share of the duration.
ActionPtr easeElasticOut(ActionPtr action, float period);
/// Overshoots the target and settles back.
ActionPtr easeBackOut(ActionPtr action);

ActionPtr sequence(Actions steps);
ActionPtr together(Actions actions);
ActionPtr repeat(ActionPtr action, unsigned times);
/// `action` must take some time.
ActionPtr forever(ActionPtr action);

template <class... Items>
Actions listOf(Items... items) {
    Actions list;
    (list.push_back(std::move(items)), ...);
    return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr together(ActionPtr first, More... more) {
    return together(listOf(std::move(first), std::move(more)...));
}

}  // namespace engine
