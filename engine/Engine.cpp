/*
 * Turns real time into steps of game time and draws the scenes. advance() asks the pacer how many
 * steps are due; each lets the scene stack move on, animates the active scene, cancels stranded
 * touches and lastly frees the retired nodes.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/scene/Layer.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

void collectBusy(Node& node, std::vector<Node*>& busy) {
    if (node.agenda().prepare()) busy.push_back(&node);
    for (const Ref<Node>& child : node.children()) collectBusy(*child, busy);
}

void animate(Scene& scene, float seconds) {
    // Gathered before anything runs, so a node added during the step waits for the next. The plain
    // pointers rely on retire() to keep nodes that leave the tree alive.
    std::vector<Node*> busy;
    collectBusy(scene, busy);
    for (Node* node : busy) node->agenda().stepActions(seconds);
    for (Node* node : busy) node->agenda().stepUpdate(seconds);
    for (Node* node : busy) node->agenda().stepTimers(seconds);
}

}  // namespace

Engine::Engine(const Options& options, Host& host)
    : host(host),
      files(options.resourceRoot, options.writableFolder),
      settings(options.writableFolder / "settings.json"),
      random(options.seed),
      audio(files),
      textures(files),
      fonts(files) {
    // The first engine stays current after this throw, since a failed constructor runs no
    // destructor.
    if (currentEngine) throw std::logic_error("there is an engine already");
    currentEngine = this;
}

Engine::~Engine() {
    // Nodes go while current() still answers and the services still exist.
    retired_.clear();
    scenes.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() { return *currentEngine; }

void Engine::pause() {
    input.cancelAllTouches();
    paused_ = true;
}

void Engine::resume() { paused_ = false; }

int Engine::advance(double seconds) {
    const int steps = paused_ ? 0 : pacer.stepsFor(seconds);
    for (int i = 0; i < steps; ++i) step();
    return steps;
}

void Engine::step() {
    // A step may pause the engine while advance() has more to run; those then do nothing.
    if (paused_) return;
    scenes.step(pacer.interval());
    if (Scene* scene = scenes.active()) animate(*scene, pacer.interval());
    input.cancelStrandedTouches();
    retired_.clear();
}

Renderer& Engine::renderer() {
    // Put off until something is drawn, because only then must the view's context be current.
    if (!renderer_) renderer_.emplace();
    renderer_->fit(designSize_, view_->pixelSize());
    return *renderer_;
}

void Engine::draw() {
    renderer().drawToView([this](Renderer& renderer) { scenes.draw(renderer); });
}

Image Engine::screenshot() {
    return renderer().capture(view_->pixelSize(), [this](Renderer& renderer) { scenes.draw(renderer); });
}

Image Engine::snapshot(Node& node) {
    const PixelSize size{static_cast<int>(designSize_.width), static_cast<int>(designSize_.height)};
    return renderer().capture(size, [&](Renderer& renderer) { node.render(renderer); });
}

}  // namespace engine
