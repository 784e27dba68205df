#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "Classes/app/GameApp.h"
#include "desktop/Fingers.h"
#include "engine/Engine.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace desktop {

/// Runs the game in a window, and plays the part that a Java app plays elsewhere.
class LinuxHost : public engine::Host {
public:
    struct Options {
        std::filesystem::path pack;
        std::filesystem::path data;
        std::optional<std::uint32_t> seed{};
    };

    /// Throws when there is no display.
    static std::shared_ptr<engine::Window> openWindow(bool fullscreen);

    LinuxHost(const Options& options, std::shared_ptr<engine::Window> window);

    /// Launches the game and reports the pack to it.
    void launch();
    /// Returns when the window is closed or the game is left by its back key.
    void run();

    void handle(const SDL_Event& event);
    void setPaused(bool paused);
    bool isClosing() const { return closing_; }
    Fingers& fingers() { return fingers_; }

    void call(const engine::HostCall& call) override;

private:
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    /// From shares of the window, measured from its top-left corner.
    engine::Vec2 toDesign(float across, float down) const;
    engine::Vec2 pointerToDesign(int x, int y) const;
    void show();

    std::filesystem::path pack_;
    std::shared_ptr<engine::Window> window_;
    engine::Engine engine_;
    GameApp app_;
    Fingers fingers_;
    bool closing_ = false;
};

}  // namespace desktop
