/*
 * Builds the actions that change a node over time. The basic factories make a `Tween`, whose
 * `start` captures the node's state and whose `seek` applies a progress to it; `Ease`, `Sequence`
 * and `Together` wrap other actions and pass converted times down to them. `start` has to come
 * before `seek`, and a fresh `start` readies an action for another round.
 */
#include "engine/motion/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// An action of no duration is complete at once, which also avoids dividing by zero.
float progressOf(const Action& action, double seconds) {
    return action.duration() > 0 ? static_cast<float>(seconds / action.duration()) : 1;
}

/// `begin(node)` notes where the node starts and returns the function that takes it to a progress of 0 to 1.
template <class Begin>
class Tween final : public Action {
public:
    Tween(double duration, Begin begin) : Action(duration), begin_(std::move(begin)) {}
    // Every start reads the node anew, so a repeated `moveBy` sets off from where the last round
    // ended.
    void start(Node& node) override { step_.emplace(begin_(node)); }
    void seek(Run&, double seconds) override { (*step_)(progressOf(*this, seconds)); }

private:
    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> step_;
};

template <class Begin>
ActionPtr tween(float seconds, Begin begin) {
    return std::make_unique<Tween<Begin>>(seconds, std::move(begin));
}

template <class Effect>
ActionPtr instant(Effect effect) {
    // The step refers to the `effect` held inside `begin_`, which stays put because the tween
    // lives on the heap. It runs on each seek, so an instant action must be sought once per start.
    return tween(0, [effect](Node& node) { return [&effect, &node](float) { effect(node); }; });
}

Vec2 lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

/// Whatever else moves the node between two steps carries the whole path along.
auto travel(Node& node, Vec2 to, float height, int hops) {
    // `last` is where the previous step put the node, so any difference now is another's doing and
    // joins `drift`. It has to be read before `last` is overwritten.
    return [=, &node, from = node.position(), last = node.position(), drift = Vec2{}](float t) mutable {
        // With 2 hops, t = 0.25 gives hop = 0.5 and the full `height`, as 4 * 0.5 * 0.5 = 1; t =
        // 0.5 and t = 1 give hop = 0, back on the line. With 0 hops the path is straight.
        const float hop = std::fmod(t * hops, 1.f);
        drift = drift + (node.position() - last);
        last = lerp(from, to, t) + drift + Vec2{0, height * 4 * hop * (1 - hop)};
        node.setPosition(last);
    };
}

auto turn(Node& node, float from, float to) {
    return [=, &node](float t) { node.setRotation(std::lerp(from, to, t)); };
}

class Ease final : public Action {
public:
    Ease(ActionPtr inner, std::function<float(float)> curve)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
    void start(Node& node) override { inner_->start(node); }
    void seek(Run& run, double seconds) override {
        const float t = progressOf(*this, seconds);
        // The curve is skipped at both ends, so the inner action finishes exactly on its duration
        // even if the curve only comes near 1. In between, a curve above 1 sends the inner action
        // past its duration.
        inner_->seek(run, duration() * (t <= 0 || t >= 1 ? t : curve_(t)));
    }

private:
    ActionPtr inner_;
    std::function<float(float)> curve_;
};

double totalDuration(const Actions& actions) {
    double total = 0;
    for (const ActionPtr& action : actions) total += action->duration();
    return total;
}

/// Runs its steps in turn, `rounds` times over. A long frame passes through every step that it covers.
class Sequence final : public Action {
public:
    // `rounds` is a double so that it can be infinite; the duration is then infinite too and never
    // reached.
    Sequence(Actions steps, double rounds)
        : Action(totalDuration(steps) * rounds), steps_(std::move(steps)), count_(steps_.size() * rounds) {}

    void start(Node& node) override {
        done_ = 0;
        stepStart_ = 0;
        if (done_ < count_) current().start(node);
    }

    void seek(Run& run, double seconds) override {
        while (done_ < count_) {
            // With steps of 0.5, 0 and 0.5 seconds, a seek to 0.6 ends the first, runs the second
            // and takes the third to 0.1. A finished step is not reopened when an ease turns back;
            // the clamp then holds the current one at its start.
            Action& step = current();
            const bool ends = hasReached(seconds - stepStart_, step.duration());
            step.seek(run, ends ? step.duration() : std::max(seconds - stepStart_, 0.0));
            if (!ends || run.stopped) return;
            stepStart_ += step.duration();
            // Started only now, because the next step reads the node as the last one left it.
            if (++done_ < count_) current().start(run.node);
        }
    }

private:
    Action& current() { return *steps_[done_ % steps_.size()]; }

    Actions steps_;
    double count_;
    std::size_t done_ = 0;
    double stepStart_ = 0;
};

double longestDuration(const Actions& actions) {
    double longest = 0;
    for (const ActionPtr& action : actions) longest = std::max(longest, action->duration());
    return longest;
}

class Together final : public Action {
public:
    explicit Together(Actions actions) : Action(longestDuration(actions)), actions_(std::move(actions)) {}

    void start(Node& node) override {
        ended_.assign(actions_.size(), false);
        for (const ActionPtr& action : actions_) action->start(node);
    }

    void seek(Run& run, double seconds) override {
        for (std::size_t i = 0; i < actions_.size() && !run.stopped; ++i) {
            // Without this mark, an instant effect beside a one-second move would run again on
            // every seek.
            if (ended_[i]) continue;
            Action& action = *actions_[i];
            // An ease may overshoot the end and come back, so the longest actions follow it all the way.
            ended_[i] = action.duration() < duration() && hasReached(seconds, action.duration());
            action.seek(run, ended_[i] ? action.duration() : seconds);
        }
    }

private:
    Actions actions_;
    std::vector<bool> ended_;
};

}  // namespace

ActionPtr moveTo(float seconds, Vec2 target) { return jumpTo(seconds, target, 0, 0); }
ActionPtr moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

ActionPtr jumpTo(float seconds, Vec2 target, float height, int hops) {
    return tween(seconds, [=](Node& node) { return travel(node, target, height, hops); });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int hops) {
    return tween(seconds, [=](Node& node) { return travel(node, node.position() + offset, height, hops); });
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float t) {
            const Vec2 scale = lerp(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

ActionPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The remainder lies within -180 to 180. From 350 to 10 degrees it is 20, so the turn runs
        // from -10 to 10 and ends on the exact value asked for.
        return turn(node, degrees - std::remainder(degrees - node.rotation(), 360.f), degrees);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [to = static_cast<float>(opacity)](Node& node) {
        return [&node, to, from = static_cast<float>(node.opacity())](float t) {
            // An overshooting ease takes the value outside 0 to 255, which a byte cannot hold.
            node.setOpacity(static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, t), 0.f, 255.f)));
        };
    });
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

ActionPtr flipThrough(float secondsEach, const std::vector<std::string>& files) {
    Actions steps;
    for (const std::string& file : files) {
        // Textures are looked up while the action is built, not while it plays. On a node that is
        // not a `Sprite`, the cast throws.
        steps.push_back(instant(
            [texture = textures().get(file)](Node& node) { dynamic_cast<Sprite&>(node).setImage(texture); }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

ActionPtr easeOut(ActionPtr action, float rate) {
    // With a rate of 2, a quarter of the time covers half the way: 0.25 becomes 0.5.
    return std::make_unique<Ease>(std::move(action), [=](float t) { return std::pow(t, 1 / rate); });
}

ActionPtr easeElasticOut(ActionPtr action, float period) {
    return std::make_unique<Ease>(std::move(action), [=](float t) {
        // At t = 0 the sine is -1, so the curve starts at 0. It first crosses the target at a
        // quarter of `period`, and the swings halve with every tenth of the duration.
        return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi_v<float> / period) + 1;
    });
}

ActionPtr easeBackOut(ActionPtr action) {
    return std::make_unique<Ease>(std::move(action), [](float t) {
        constexpr float kOvershoot = 1.70158f;  // peaks a tenth past the target
        const float rest = t - 1;
        return rest * rest * ((kOvershoot + 1) * rest + kOvershoot) + 1;
    });
}

ActionPtr sequence(Actions steps) { return std::make_unique<Sequence>(std::move(steps), 1); }
ActionPtr together(Actions actions) { return std::make_unique<Together>(std::move(actions)); }

ActionPtr repeat(ActionPtr action, unsigned times) {
    // Zero times gives an action of no duration that does nothing.
    return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

ActionPtr forever(ActionPtr action) {
    // A round that takes no time would keep the loop in `Sequence::seek` from ever leaving.
    if (action->duration() <= 0) throw std::invalid_argument("an endless action must take some time");
    return std::make_unique<Sequence>(listOf(std::move(action)), INFINITY);
}

}  // namespace engine
