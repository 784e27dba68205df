/*
 * Steps the engine frame by frame and reads back what it shows, plays and logs. Both waits come
 * down to `step`, which runs the replaceable `stepper` and counts into `stepsTaken_`, while the
 * searches walk the running scene through `visitNodes` and find nothing when no scene runs. The
 * audio callbacks belong to one engine, so `listenToEngine` has to be called again for each new
 * one, whereas the log is redirected once, in the constructor.
 */
#include "tests/support/Driver.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace {

/// True once `visit` has seen enough.
bool visitFrom(Node& node, const std::function<bool(Node&)>& visit) {
    // The callbacks return nothing and so cannot break off the walk. After a hit it runs on, but
    // the short circuit on `enough` keeps `visit` from being called again.
    bool enough = false;
    node.inDrawingOrder([&](Node& child) { enough = enough || visitFrom(child, visit); },
                        [&] { enough = enough || visit(node); });
    return enough;
}

}  // namespace

Driver::Driver() : stepper([] { engine::Engine::current().step(); }) {
    engine::redirectLog([this](const std::string& line) { logLines.push_back(line); });
}

// Takes back the callback that holds `this`, which would otherwise write to `logLines` after they
// are gone.
Driver::~Driver() { engine::redirectLog({}); }

void Driver::listenToEngine() {
    engine::Audio& audio = engine::audio();
    audio.onEffect = [this](const std::string& file, bool) { sounds.push_back(file); };
    // Only what the sound card still plays is cut: on a slow machine an effect may have ended in real time
    // long before the game time that a test has stepped, and stopping it then takes nothing away.
    audio.onStop = [this, &audio](const std::string& stopped) {
        for (const std::string& playing : audio.playingEffects()) {
            if (stopped == "all" || stopped == playing) cutShort.push_back(playing);
        }
    };
}

void Driver::step(int steps) {
    for (int i = 0; i < steps; ++i, ++stepsTaken_) stepper();
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    // A condition that already holds costs no step. The final call catches one that the last step
    // brought about, so `done` must bear being asked again after it held.
    for (int left = stepsIn(seconds); left > 0 && !done(); --left) step();
    return done();
}

int Driver::waitUntil(const std::string& what, double seconds, const std::function<bool()>& done,
                      const std::function<void()>& act) {
    const std::function<void()> once = act ? act : [this] { step(); };
    int waited = 0;
    for (const int limit = stepsIn(seconds); !done();) {
        if (waited >= limit) {
            std::ostringstream message;
            message << "gave up after " << seconds << " game seconds of waiting for " << what;
            throw std::runtime_error(message.str());
        }
        // An `act` may take many steps itself, so the difference is what counts. With a limit of
        // 60, an `act` of 25 steps runs three times, to 75, before the wait gives up.
        const long before = stepsTaken_;
        once();
        waited += static_cast<int>(std::max(stepsTaken_ - before, 1L));
    }
    return waited;
}

void Driver::visitNodes(const std::function<bool(Node&)>& visit) const {
    if (Scene* scene = engine::scenes().running()) visitFrom(*scene, visit);
}

std::vector<Sprite*> Driver::sprites(const std::string& file) const {
    std::vector<Sprite*> found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* sprite) { return !sprite->file().starts_with(file); });
    return found;
}

std::vector<Sprite*> Driver::shown(const std::string& file) const {
    std::vector<Sprite*> found = sprites(file);
    std::erase_if(found, std::not_fn(isShown));
    return found;
}

bool Driver::showsText(const std::string& text) const {
    return std::ranges::any_of(all<Label>(),
                               [&](const Label* label) { return label->text() == text && isShown(label); });
}

bool Driver::isPartOf(const Node* part, const Node* whole) {
    for (const Node* link = part; link; link = link->parent()) {
        if (link == whole) return true;
    }
    return false;
}

bool Driver::isDrawnOver(const Node* upper, const Node* lower) const {
    const std::vector<Node*> order = all<Node>();
    // A later place in drawing order means drawn on top, so a node is not over itself.
    const auto above = std::ranges::find(order, upper);
    const auto below = std::ranges::find(order, lower);
    return above != order.end() && below != order.end() && above > below;
}

bool Driver::isVisibleThroughout(const Node* node) {
    for (const Node* link = node; link; link = link->parent()) {
        if (!link->isVisible()) return false;
    }
    return true;
}

Rect Driver::boxOnScreen(const Node* node) {
    // Three mapped points give the whole transform: if the origin lands on (100, 50) and (1, 0) on
    // (102, 50), the x axis is (2, 0), and a width of 30 covers 60.
    const Vec2 origin = node->toScreen({0, 0});
    const engine::Transform toScreen{node->toScreen({1, 0}) - origin, node->toScreen({0, 1}) - origin,
                                     origin};
    return toScreen.apply(Rect::of(node->size()));
}

bool Driver::isShown(const Node* node) {
    // Visibility is checked all the way up, opacity on the node alone.
    if (!isVisibleThroughout(node) || node->opacity() <= 0) return false;
    const Rect box = boxOnScreen(node);
    return box.width() > 0 && box.intersects(Rect::of(engine::designSize()));
}

int Driver::timesPlayed(const std::string& file) const {
    return static_cast<int>(std::ranges::count(sounds, file));
}
