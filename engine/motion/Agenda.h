#pragma once

#include <list>
#include <optional>

#include "engine/motion/Action.h"

namespace engine {

/// A member function of the node that it is scheduled on, such as `&Level::tick`.
class Handler {
public:
    template <class Owner>
    constexpr Handler(void (Owner::*member)()) : member_(static_cast<void (Node::*)()>(member)) {}

    void operator()(Node& node) const;
    friend bool operator==(Handler, Handler) = default;

private:
    void (Node::*member_)();
};

/// A node's running actions, timers and per-frame update. Games use it through `Node`.
///
/// Whatever is added joins in the next step, and counts that step as zero seconds. So a move and a timer
/// of one length that start together also end together, wherever in a frame they were started.
class Agenda {
public:
    explicit Agenda(Node& node) : node_(node) {}

    void run(ActionPtr action);
    void stopActions();
    bool hasActions() const;

    /// When `handler` has a timer already, that timer only takes the new `interval`.
    void schedule(Handler handler, std::optional<float> firstDelay, float interval, bool repeats);
    void cancel(Handler handler);
    void cancelTimers();
    bool isScheduled(Handler handler) const;

    void setUpdating(bool updating);

    /// Before a step: drops what has ended and lets in what is new. False when there is nothing to do.
    bool prepare();
    void stepActions(float seconds);
    void stepUpdate(float seconds);
    void stepTimers(float seconds);

private:
    struct Stopwatch {
        enum class State { New, Ready, Running } state = State::New;
        double elapsed = 0;

        void admit();
        /// False in the step that only starts it.
        bool advance(float seconds);
    };

    struct Playing {
        ActionPtr action;
        Action::Run run;
        Stopwatch watch{};
    };

    struct Timer {
        Handler handler;
        std::optional<float> firstDelay;
        float interval;
        bool repeats;
        bool cancelled = false;
        Stopwatch watch{};
    };

    void fireWhileDue(Timer& timer);

    Node& node_;
    // Callbacks add to these while they are walked; entries go only in `prepare`.
    std::list<Playing> actions_;
    std::list<Timer> timers_;
    bool updating_ = false;
    bool updateAdmitted_ = false;
};

}  // namespace engine
