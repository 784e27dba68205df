/*
 * Brings touches and key releases to the listeners of the running scene's nodes. When a finger
 * goes down, touchesBegan() records in holds_ which nodes took it; follow() later sends its moves
 * and its end to those nodes alone, through deliver(). Listeners may pause the game, change the
 * scene or remove nodes in the middle of an event. For that reason nodes are gathered beforehand,
 * canHear() is asked again before each call, and holds are taken out of holds_ before their end or
 * cancel is told. cancelStrandedTouches() then cancels the fingers of nodes that have stopped
 * hearing.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

bool canHear(const Node& node) {
    return node.isLive() && !scenes().isChanging() && !Engine::current().isPaused();
}

void collectListening(Node& node, std::vector<Ref<Node>>& found) {
    // A node may be drawn between its children, so it is added at its own place in the drawing
    // order rather than before or after them.
    node.inDrawingOrder([&](Node& child) { collectListening(child, found); },
                        [&] {
                            if (node.listeners()) found.push_back(node.shared_from_this());
                        });
}

/// The running scene's nodes that have listeners, topmost first.
std::vector<Ref<Node>> listeningNodes() {
    std::vector<Ref<Node>> found;
    if (Scene* scene = scenes().active()) collectListening(*scene, found);
    std::ranges::reverse(found);
    return found;
}

/// Takes the handler by value, since it may replace itself.
template <class Event>
void notify(std::function<void(Event)> handler, std::type_identity_t<Event> event) {
    if (handler) handler(event);
}

}  // namespace

void Input::touchesBegan(const Touches& touches) {
    touchesCancelled(touches);  // a host that lost a finger's lift may use its id again
    const std::vector<Ref<Node>> nodes = listeningNodes();
    Touches unswallowed;
    for (Touch touch : touches) {
        touch.previous = touch.location;
        const auto swallows = [&](const Ref<Node>& node) {
            // A copy, so that the handler may replace the node's listeners while it runs.
            const std::optional<TouchListener> listener = node->listeners()->touch;
            if (!listener || !listener->began || !canHear(*node) || !listener->began(touch)) return false;
            // Held even if the listener does not swallow, so that it still hears the rest of the
            // touch; nodes further down are then asked too. If began paused the game, this hold is
            // cancelled at the end of the method.
            holds_.push_back({touch, node, false});
            return listener->swallows;
        };
        // Stops at the first node that swallows the touch, which then reaches no multi-touch
        // listener.
        if (std::ranges::none_of(nodes, swallows)) unswallowed.push_back(touch);
    }
    for (const Ref<Node>& node : nodes) {
        if (unswallowed.empty() || !node->listeners()->multiTouch || !canHear(*node)) continue;
        // Recorded before the listener is told, so that a cancel from within its handler reaches
        // it as well. Multi-touch listeners do not swallow: each one gets the same touches.
        for (const Touch& touch : unswallowed) holds_.push_back({touch, node, true});
        notify(node->listeners()->multiTouch->began, unswallowed);
    }
    cancelStrandedTouches();
}

void Input::touchesMoved(const Touches& touches) { follow(touches, Phase::Moved); }
void Input::touchesEnded(const Touches& touches) { follow(touches, Phase::Ended); }
void Input::touchesCancelled(const Touches& touches) { follow(touches, Phase::Cancelled); }

void Input::keyReleased(Key key) {
    for (const Ref<Node>& node : listeningNodes()) {
        // Asked for each node anew, since a listener higher up may have paused the game or begun a
        // scene change.
        if (canHear(*node)) notify(node->listeners()->keyReleased, key);
    }
    cancelStrandedTouches();
}

// Empties holds_ before telling anyone, so a handler that calls back in here finds nothing left to
// cancel twice.
void Input::cancelAllTouches() { deliver(std::exchange(holds_, {}), Phase::Cancelled); }

void Input::cancelStrandedTouches() {
    // Keeps the holds that can still hear in front, in their order, and returns the rest. A hold
    // whose node is gone is among the rest, and deliver() passes over it.
    const auto stranded = std::ranges::stable_partition(holds_, [](const Hold& hold) {
        const Ref<Node> node = hold.node.lock();
        return node && canHear(*node);
    });
    const std::vector<Hold> lost(stranded.begin(), stranded.end());
    holds_.erase(stranded.begin(), stranded.end());
    deliver(lost, Phase::Cancelled);
}

void Input::follow(const Touches& touches, Phase phase) {
    cancelStrandedTouches();
    std::vector<Hold> affected;
    for (const Touch& touch : touches) {
        for (Hold& hold : holds_) {
            if (hold.touch.id != touch.id) continue;
            // The last known place becomes the previous one: a finger held at (10, 10) that moves
            // to (14, 10) is told with previous (10, 10), whatever the host sent as previous.
            hold.touch = {touch.id, touch.location, hold.touch.location};
            affected.push_back(hold);
        }
        if (phase != Phase::Moved) {
            // Let go before delivery, so that a listener that pauses the game on a lift does not
            // get a cancel for the same finger.
            std::erase_if(holds_, [&](const Hold& hold) { return hold.touch.id == touch.id; });
        }
    }
    deliver(affected, phase);
    cancelStrandedTouches();
}

void Input::deliver(const std::vector<Hold>& holds, Phase phase) {
    // An earlier listener may pause a later one in the middle of the event; the later one's finger is then
    // cancelled: here if it has been lifted, and otherwise once the event is over.
    const auto tell = [&](const Node& node, const auto& listener, const auto& event) {
        if (phase == Phase::Moved) {
            // It may also have cancelled every finger, and a listener hears nothing of one after its cancel.
            const auto isTheirs = [&](const Hold& hold) { return hold.node.lock().get() == &node; };
            if (canHear(node) && std::ranges::any_of(holds_, isTheirs)) notify(listener.moved, event);
        } else {
            // A lift turns into a cancel when the node can no longer hear; a cancel is told in any
            // case.
            notify(phase == Phase::Ended && canHear(node) ? listener.ended : listener.cancelled, event);
        }
    };

    // Gathers fingers by node, so a multi-touch listener gets one call for the whole event. With
    // two fingers moved, a single-touch listener holding both is called twice, a multi-touch one
    // once with both, after the single ones.
    std::vector<std::pair<Ref<Node>, Touches>> groups;
    for (const Hold& hold : holds) {
        const Ref<Node> node = hold.node.lock();
        if (!node) continue;
        if (!hold.allAtOnce) {
            tell(*node, *node->listeners()->touch, hold.touch);
            continue;
        }
        const auto group = std::ranges::find(groups, node, [](const auto& entry) { return entry.first; });
        if (group == groups.end()) groups.emplace_back(node, Touches{hold.touch});
        else group->second.push_back(hold.touch);
    }
    for (const auto& [node, touches] : groups) tell(*node, *node->listeners()->multiTouch, touches);
}

}  // namespace engine
