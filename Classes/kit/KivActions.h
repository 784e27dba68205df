#pragma once

#include "Classes/kit/Types.h"

// One short call for each kind of action. Durations are in seconds.

struct KivMoveTo {
    static ActionPtr applyMove(float duration, float x, float y) { return engine::moveTo(duration, {x, y}); }
    static ActionPtr applyMove(float duration, Vec2 target) { return engine::moveTo(duration, target); }
};

struct KivMoveBy {
    static ActionPtr applyMove(float duration, float dx, float dy) {
        return engine::moveBy(duration, {dx, dy});
    }
};

struct KivScaleTo {
    static ActionPtr applyScale(float duration, float scale) { return engine::scaleTo(duration, scale); }
    static ActionPtr applyScale(float duration, float x, float y) { return engine::scaleTo(duration, x, y); }
};

struct KivJumpTo {
    static ActionPtr applyJump(float duration, float x, float y, float height, int jumps) {
        return engine::jumpTo(duration, {x, y}, height, jumps);
    }
};

struct KivJumpBy {
    static ActionPtr applyJump(float duration, float dx, float dy, float height, int jumps) {
        return engine::jumpBy(duration, {dx, dy}, height, jumps);
    }
};

/// The list, cut off at its first null.
engine::Actions upToFirstNull(engine::Actions actions);

struct KivSequence {
    template <class... Steps>
    static ActionPtr applySequence(Steps... steps) {
        return engine::sequence(upToFirstNull(engine::listOf(std::move(steps)...)));
    }
};

struct KivSpawn {
    template <class... Parts>
    static ActionPtr applySpawn(Parts... parts) {
        return engine::together(upToFirstNull(engine::listOf(std::move(parts)...)));
    }
};

struct KivRepeatForever {
    static ActionPtr applyRepeatForever(ActionPtr action) { return engine::forever(std::move(action)); }
};

struct KivRepeat {
    static ActionPtr applyRepeat(ActionPtr action, unsigned times) {
        return engine::repeat(std::move(action), times);
    }
};

struct KivEaseOut {
    static ActionPtr applyEaseOut(ActionPtr action, float rate) {
        return engine::easeOut(std::move(action), rate);
    }
};

struct KivEaseElasticOut {
    static ActionPtr applyEaseElasticOut(ActionPtr action, float period) {
        return engine::easeElasticOut(std::move(action), period);
    }
};

struct KivDelayTime {
    static ActionPtr applyDelayTime(float seconds) { return engine::delay(seconds); }
};

struct KivHide {
    static ActionPtr create() { return engine::hide(); }
};

struct KivShow {
    static ActionPtr create() { return engine::show(); }
};

struct KivFadeIn {
    static ActionPtr applyFadeIn(float duration) { return engine::fadeTo(duration, 255); }
};

struct KivFadeOut {
    static ActionPtr applyFadeOut(float duration) { return engine::fadeTo(duration, 0); }
};

enum ActionEffects : int { Shake = 9 };

struct KivActionEffects {
    /// Runs a canned effect on `node`, beside whatever it is doing. `Shake` takes 0.48 s whatever the
    /// duration.
    static void KivEntryAction(Node* node, float duration, float delay, ActionEffects effect);
    static void KivEntryAction(Node* node, float duration, ActionEffects effect) {
        KivEntryAction(node, duration, 0, effect);
    }
    static void KivEntryAction(Node* node, ActionEffects effect) { KivEntryAction(node, 0, effect); }
};

// Moves that the whole game shares

/// Runs `steps` in turn on `node`, in place of whatever it was doing.
template <class... Steps>
void runInstead(Node* node, Steps... steps) {
    node->stopActions();
    node->run(KivSequence::applySequence(std::move(steps)...));
}

/// `steps` in turn, over and over.
template <class... Steps>
ActionPtr loopOf(Steps... steps) {
    return KivRepeatForever::applyRepeatForever(KivSequence::applySequence(std::move(steps)...));
}

/// Down to `pressedScale` in 0.1 s and back in 0.1 s.
ActionPtr buttonPulse(float pressedScale = 0.9f, float restScale = 1);

/// Far outside the design area: where a node waits while it is not needed.
inline constexpr Vec2 kParked{100000, 100000};

/// Stops the node's actions first, since a running move would carry on from the new place.
void place(Node* node, Vec2 position);
inline void park(Node* node) { place(node, kParked); }
/// Parking as a step of a sequence.
inline ActionPtr parking() { return KivMoveTo::applyMove(0, kParked); }
