/*
 * Steps one node's actions, update and timers. `prepare` opens a step by dropping finished entries
 * and admitting new ones; the step methods then walk the lists, while callbacks may add entries or
 * mark them as stopped or cancelled.
 */
#include "engine/motion/Agenda.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

// The node must really be of the class that the member came from, since the pointer was cast to a
// member of `Node`.
void Handler::operator()(Node& node) const { (node.*member_)(); }

void Agenda::Stopwatch::admit() {
    if (state == State::New) state = State::Ready;
}

// The first step after `admit` adds no time. An action is still sought at 0 in it, but a timer
// does not fire.
bool Agenda::Stopwatch::advance(float seconds) {
    const bool counts = state == State::Running;
    if (counts) elapsed += seconds;
    state = State::Running;
    return counts;
}

void Agenda::run(ActionPtr action) {
    // The starting state is read here, at the call, and not in the first step.
    action->start(node_);
    actions_.push_back({std::move(action), {node_}});
}

void Agenda::stopActions() {
    for (Playing& playing : actions_) playing.run.stopped = true;
}

bool Agenda::hasActions() const {
    return std::ranges::any_of(actions_, [](const Playing& playing) { return !playing.run.stopped; });
}

void Agenda::schedule(Handler handler, std::optional<float> firstDelay, float interval, bool repeats) {
    for (Timer& timer : timers_) {
        // A cancelled timer may still be in the list, so scheduling again after a cancel makes a
        // new one.
        if (timer.handler != handler || timer.cancelled) continue;
        timer.interval = interval;
        return;
    }
    timers_.push_back({handler, firstDelay, interval, repeats});
}

void Agenda::cancel(Handler handler) {
    for (Timer& timer : timers_) timer.cancelled |= timer.handler == handler;
}

void Agenda::cancelTimers() {
    for (Timer& timer : timers_) timer.cancelled = true;
    setUpdating(false);
}

bool Agenda::isScheduled(Handler handler) const {
    return std::ranges::any_of(timers_, [&](const Timer& t) { return t.handler == handler && !t.cancelled; });
}

void Agenda::setUpdating(bool updating) {
    updating_ = updating;
    // Switching off works at once; switching on waits for `prepare`.
    updateAdmitted_ &= updating;
}

bool Agenda::prepare() {
    actions_.remove_if([](const Playing& playing) { return playing.run.stopped; });
    timers_.remove_if([](const Timer& timer) { return timer.cancelled; });
    for (Playing& playing : actions_) playing.watch.admit();
    for (Timer& timer : timers_) timer.watch.admit();
    updateAdmitted_ = updating_;
    return updating_ || !actions_.empty() || !timers_.empty();
}

void Agenda::stepActions(float seconds) {
    for (auto& [action, run, watch] : actions_) {
        if (run.stopped || watch.state == Stopwatch::State::New || !node_.isLive()) continue;
        watch.advance(seconds);
        const bool ends = hasReached(watch.elapsed, action->duration());
        action->seek(run, ends ? action->duration() : watch.elapsed);
        // Set after the seek, so an action still counts in `hasActions` during its own last call.
        run.stopped |= ends;
    }
}

void Agenda::stepUpdate(float seconds) {
    if (updateAdmitted_ && node_.isLive()) node_.update(seconds);
}

void Agenda::stepTimers(float seconds) {
    for (Timer& timer : timers_) {
        if (timer.watch.state == Stopwatch::State::New || !node_.isLive()) continue;
        if (timer.watch.advance(seconds)) fireWhileDue(timer);
    }
}

void Agenda::fireWhileDue(Timer& timer) {
    // With a first delay of 0.5, an interval of 0.2 and 0.95 seconds elapsed, the handler runs
    // three times, leaving 0.45, 0.25 and 0.05. Each pass checks again, as the handler may cancel
    // the timer.
    while (!timer.cancelled && node_.isLive()) {
        const float wait = timer.firstDelay.value_or(timer.interval);
        if (!hasReached(timer.watch.elapsed, wait)) return;
        timer.watch.elapsed = wait > 0 ? timer.watch.elapsed - wait : 0;
        timer.firstDelay.reset();
        // A one-shot is over before its handler runs, so that the handler can ask for another.
        timer.cancelled = !timer.repeats;
        timer.handler(node_);
        // With no interval the wait is always over, so the timer fires once a step instead of
        // looping for ever.
        if (timer.interval <= 0) return;
    }
}

}  // namespace engine
