/*
 * Opens an SDL window with an OpenGL ES context in one constructor, in the order that SDL needs:
 * drivers, video subsystem, context attributes, window, context. Success leaves both handles set,
 * and the other methods rely on that. One closing routine serves both the destructor and a
 * constructor that gives up halfway.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

/// Left to itself SDL would settle for a driver that shows nothing.
std::string visibleDrivers() {
    // Drivers are tried in the order of the list: with only DISPLAY set it is x11,KMSDRM.
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    return drivers + "KMSDRM";
}

}  // namespace

Window::Window(const Options& options, const ContextAttributes& attributes) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());  // the environment's own choice goes first
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    }
    // SDL reads these attributes when it makes the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.width, options.size.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied before close(), whose own SDL calls may replace the message. No destructor runs
        // after a constructor throws, so close() has to be called here.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error("cannot open an OpenGL ES 3.0 window: " + reason);
    }
    SDL_GL_SetSwapInterval(1);
}

void Window::close() {
    // Either handle may be null after a failed start.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

PixelSize Window::pointerSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
