#pragma once

#include <string>

#include "engine/platform/View.h"

struct SDL_Window;

namespace engine {

/// A resizable window, whose context is current from the moment it is made.
class Window final : public View {
public:
    struct Options {
        std::string title;
        PixelSize size{1280, 768};
        bool fullscreen = false;
    };

    /// Throws when there is no display, unless SDL_VIDEODRIVER asks for one that needs none.
    Window(const Options& options, const ContextAttributes& attributes);
    ~Window() override { close(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize pixelSize() const override;
    /// The size in the units of mouse events, which are larger than pixels on a high-density display.
    PixelSize pointerSize() const;
    void present() override;

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
