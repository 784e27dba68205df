/*
 * Builds the shake and button-pulse actions, trims action lists at their first null, and moves
 * nodes without leaving an old action running.
 */
#include "Classes/kit/KivActions.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {

ActionPtr shakeAround(Vec2 rest, float delay) {
    const auto [width, height] = engine::designSize();
    const float f = width / (width >= height ? 1024 : 768);
    const Vec2 up{3 * f, 3};
    const Vec2 down{0, -4};
    const Vec2 left{-5 * f, 0};
    const Vec2 right{3 * f, height / 1024};
    const Vec2 lower{0, -5};

    engine::Actions steps = engine::listOf(KivDelayTime::applyDelayTime(delay));
    for (Vec2 offset :
         {up, down, left, right, up, lower, left, up, down, left, up, up, down, left, up, Vec2{}}) {
        // Targets are absolute, so offsets do not add up, and the final zero offset brings the
        // node back to `rest`. Sixteen moves of 0.03 s make 0.48 s, after the delay.
        steps.push_back(KivMoveTo::applyMove(0.03f, rest + offset));
    }
    return engine::sequence(std::move(steps));
}

}  // namespace

engine::Actions upToFirstNull(engine::Actions actions) {
    // {a, null, b} becomes {a}. Without a null, `find` returns the end and nothing is erased.
    actions.erase(std::find(actions.begin(), actions.end(), nullptr), actions.end());
    return actions;
}

void KivActionEffects::KivEntryAction(Node* node, float /*duration*/, float delay, ActionEffects effect) {
    // `position()` is read now, before the delay, so a node moved meanwhile is pulled back here.
    if (effect == Shake) node->run(shakeAround(node->position(), delay));
}

ActionPtr buttonPulse(float pressedScale, float restScale) {
    return KivSequence::applySequence(KivScaleTo::applyScale(0.1f, pressedScale),
                                      KivScaleTo::applyScale(0.1f, restScale));
}

void place(Node* node, Vec2 position) {
    node->stopActions();
    node->setPosition(position);
}
