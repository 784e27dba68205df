#pragma once

#include <jni.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Classes/app/GameApp.h"
#include "engine/Engine.h"

namespace java {

/// Runs the game inside a Java app, which owns the surface and the frame loop. Everything is called on the
/// thread that the surface's context is current on. While no game runs, frames and input are dropped.
class JavaHost final : public engine::Host {
public:
    /// The numbers are part of the Java interface.
    enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

    explicit JavaHost(JavaVM& vm) : vm_(vm) {}

    engine::ContextAttributes contextAttributes() const { return app_.contextAttributes(); }
    /// False when the game is running already.
    bool launch(const engine::Engine::Options& options, engine::PixelSize size);
    void shutDown();
    /// Now or, when there is no engine yet, as soon as there is one: just before the launch.
    void deliver(std::function<void()> report);

    void resize(engine::PixelSize size) { surface_->size = size; }
    void frame(double seconds);
    /// `pixel` counts from the surface's top-left corner.
    void touch(TouchPhase phase, int id, engine::Vec2 pixel);
    void backKey();
    void setPaused(bool paused);

    void call(const engine::HostCall& call) override;

private:
    struct Surface final : engine::View {
        engine::PixelSize size{};

        engine::PixelSize pixelSize() const override { return size; }
        void present() override {}  // the app swaps its own buffers
        bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    };

    JavaVM& vm_;
    GameApp app_;
    std::shared_ptr<Surface> surface_ = std::make_shared<Surface>();
    std::optional<engine::Engine> engine_;
    std::vector<std::function<void()>> earlyReports_;
};

}  // namespace java
