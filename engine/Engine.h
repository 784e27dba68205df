#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/motion/Pacer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Host.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/View.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneStack.h"

namespace engine {

/// Owns the services and runs the frame. A host makes one, and there is one at a time: nodes and the
/// free functions below reach it through `current()`. All calls come on the thread that made it.
class Engine {
public:
    struct Options {
        /// Where assets are looked for after the search path.
        std::filesystem::path resourceRoot;
        /// Made when missing; holds the settings.
        std::filesystem::path writableFolder;
        /// Without one, every run is different.
        std::optional<std::uint32_t> seed;
    };

    /// `host` must outlive the engine.
    Engine(const Options& options, Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    /// The view's drawing context must be current, and is needed only once something is drawn.
    void setView(std::shared_ptr<View> view) { view_ = std::move(view); }
    View* view() const { return view_.get(); }

    /// The area that the game lays out in. Each axis is stretched on its own to fill the view.
    void setDesignSize(Size size) { designSize_ = size; }
    Size designSize() const { return designSize_; }

    /// While paused no time passes and no input is delivered. Fingers that are down are cancelled.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// Runs the steps that `seconds` of real time are worth, and returns how many those were.
    int advance(double seconds);
    /// One step of game time: a scene change that is due, then actions, updates and timers.
    void step();
    /// Draws the scenes into the view, without presenting it.
    void draw();
    /// What the view would show now.
    Image screenshot();
    /// `node` and its children, drawn offscreen at one pixel to the design point.
    Image snapshot(Node& node);

    /// Keeps a node that has left the tree alive to the end of the step: its own code may still be running.
    void retire(Ref<Node> node) { retired_.push_back(std::move(node)); }

private:
    Renderer& renderer();

    // The context comes first, so that it goes last: whatever holds textures needs it.
    std::shared_ptr<View> view_;
    std::optional<Renderer> renderer_;
    Size designSize_{1024, 768};
    bool paused_ = false;

public:
    Host& host;
    Files files;
    Settings settings;
    Random random;
    Pacer pacer;
    Audio audio;
    TextureCache textures;
    Fonts fonts;
    SceneStack scenes;
    Input input;

private:
    std::vector<Ref<Node>> retired_;
};

inline Audio& audio() { return Engine::current().audio; }
inline Files& files() { return Engine::current().files; }
inline Host& host() { return Engine::current().host; }
inline Input& input() { return Engine::current().input; }
inline Random& random() { return Engine::current().random; }
inline SceneStack& scenes() { return Engine::current().scenes; }
inline Settings& settings() { return Engine::current().settings; }
inline TextureCache& textures() { return Engine::current().textures; }
inline Size designSize() { return Engine::current().designSize(); }

}  // namespace engine
