#pragma once

#include "Classes/kit/Types.h"

/// Timed calls of a node's own members. A node has one timer for each handler: asking again while it is
/// pending keeps the first request's time. Time counts from the next frame.
struct KivTimer {
    /// Every `interval` seconds, or every frame.
    static void KivSchedule(Node* node, Handler handler, float interval = 0) {
        node->every(interval, handler);
    }
    static void KivScheduleOnce(Node* node, Handler handler, float delay) { node->after(delay, handler); }
    static void KivUnschedule(Node* node, Handler handler) { node->cancel(handler); }
    /// The per-frame update goes too; actions go on.
    static void KivUnscheduleAllSelectors(Node* node) { node->cancelTimers(); }
    /// Holds the node's own timers, actions and listeners, and nothing of its children.
    static void KivPauseSchedulerAndActions(Node* node) { node->pause(); }
    static void KivResumeSchedulerAndActions(Node* node) { node->resume(); }
};
