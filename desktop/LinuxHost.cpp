/*
 * Hosts the game in an SDL window on Linux. `launch` comes before `run`, whose loop handles
 * events, advances the engine by the time passed and shows a frame when something stepped. Mouse
 * and touch events both become named fingers in design points, and `Fingers` passes them on. Calls
 * from the game arrive in `call`, and `closing_` ends the loop.
 */
#include "desktop/LinuxHost.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "Classes/bridge/NativeCallbacks.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Mouse fingers carry SDL's mouse device id, which `handleFinger` turns away, so no real finger
// can share their names.
constexpr Fingers::Name kMouseFinger{SDL_MOUSE_TOUCHID, SDL_BUTTON_LEFT};
/// Lets a mouse play a two-finger level: a right click rests this finger until the next left click ends.
constexpr Fingers::Name kRestingFinger{SDL_MOUSE_TOUCHID, SDL_BUTTON_RIGHT};

/// Every scene frees and loads tens of megabytes of pictures, on several threads. Kept in one heap, that
/// memory serves the next scene, which is far quicker than getting fresh pages from the system.
void keepFreedMemory() {
    constexpr int kMiB = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    // Blocks below 32 MiB now come from the heap, not from mappings of their own, which would go
    // back to the system when freed. The next line lets up to 128 MiB lie free at the heap's top.
    mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
    mallopt(M_TRIM_THRESHOLD, 128 * kMiB);
}

}  // namespace

std::shared_ptr<engine::Window> LinuxHost::openWindow(bool fullscreen) {
    keepFreedMemory();  // before the graphics driver starts its threads
    return std::make_shared<engine::Window>(
        engine::Window::Options{.title = "Whisker Hollow", .size = {1280, 768}, .fullscreen = fullscreen},
        GameApp().contextAttributes());
}

LinuxHost::LinuxHost(const Options& options, std::shared_ptr<engine::Window> window)
    : pack_(options.pack),
      window_(std::move(window)),
      engine_({options.pack, options.data, options.seed}, *this) {
    engine_.setView(window_);
}

void LinuxHost::launch() {
    // When the app fails to launch, `run` returns without a single round.
    closing_ = !app_.launch();
    getMountFilePath(pack_);
}

void LinuxHost::run() {
    Clock::time_point last = Clock::now();
    while (!closing_) {
        SDL_Event event;
        if (engine_.isPaused()) {
            // Sleeps until an event comes, so a paused game uses next to no processor time.
            // Resetting `last` drops the time spent paused: ten minutes away would otherwise reach
            // `advance` as 600 seconds.
            if (SDL_WaitEvent(&event)) handle(event);
            last = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);
        // Taken before the work below, so that time spent drawing or sleeping counts towards the
        // next round: a draw of 5 ms is part of the next span.
        const Clock::time_point now = Clock::now();
        // Draws once however many steps were due, and not at all when none was, since the picture
        // would be the same.
        if (engine_.advance(Seconds(now - last).count()) > 0) show();
        else std::this_thread::sleep_for(Seconds(engine_.pacer.secondsToNextStep()));
        last = now;
    }
}

void LinuxHost::show() {
    engine_.draw();
    window_->present();
}

void LinuxHost::call(const engine::HostCall& call) {
    if (call.method == "multitouchon") {
        fingers_.setMultiTouch(true);
    } else if (call.method == "multitouchoff") {
        fingers_.setMultiTouch(false);
        fingers_.cancel(kRestingFinger);  // or it would be the one finger allowed
    } else if (call.method == "getInstance") {
        // The loop looks at this only between rounds, so the current round still runs to its end.
        closing_ = true;
    }
}

void LinuxHost::setPaused(bool paused) {
    // Minimising can bring a loss of focus as well; the second event finds the state already set
    // and does nothing.
    if (paused == engine_.isPaused()) return;
    // A finger lifted while the window is away may never be reported, and would stay down for
    // good.
    fingers_.cancelAll();
    if (paused) app_.pause();
    else app_.resume();
}

void LinuxHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closing_ = true; break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: handleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: handleFinger(event); break;
        case SDL_KEYUP:
            // Only releases count, so the repeats that SDL sends as key presses while Escape is
            // held do not add up to several Backs.
            engine_.input.keyReleased(event.key.keysym.sym == SDLK_ESCAPE ? engine::Key::Back
                                                                          : engine::Key::Other);
            break;
    }
}

void LinuxHost::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setPaused(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
            // `run` draws nothing while paused, so an uncovered window would stay blank or stale.
            // Otherwise the next step redraws it.
            if (engine_.isPaused()) show();
            break;
    }
}

// SDL reports a real finger as a mouse too, and may report the mouse as a finger: those echoes are dropped.

void LinuxHost::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        return fingers_.move(kMouseFinger, pointerToDesign(event.motion.x, event.motion.y));
    }
    const SDL_MouseButtonEvent& click = event.button;
    if (click.which == SDL_TOUCH_MOUSEID) return;
    const engine::Vec2 location = pointerToDesign(click.x, click.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (click.button == SDL_BUTTON_LEFT && down) {
        fingers_.down(kMouseFinger, location);
    } else if (click.button == SDL_BUTTON_LEFT) {
        // `up` takes no location and lifts the finger where it last was, so the release point must
        // be passed on first.
        fingers_.move(kMouseFinger, location);
        fingers_.up(kMouseFinger);
        fingers_.up(kRestingFinger);
    } else if (click.button == SDL_BUTTON_RIGHT && down && fingers_.isMultiTouchOn()) {
        fingers_.down(kRestingFinger, location);
    }
}

void LinuxHost::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Two devices may number their fingers alike, so the device is part of the name.
    const Fingers::Name name{finger.touchId, finger.fingerId};
    const engine::Vec2 location = toDesign(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) return fingers_.down(name, location);
    fingers_.move(name, location);
    if (event.type == SDL_FINGERUP) fingers_.up(name);
}

engine::Vec2 LinuxHost::toDesign(float across, float down) const {
    const auto [width, height] = engine_.designSize();
    // SDL counts from 0 to 1 down from the top, design points up from the bottom: a quarter of the
    // way down a height of 768 is 576.
    return {across * width, (1 - down) * height};
}

engine::Vec2 LinuxHost::pointerToDesign(int x, int y) const {
    const auto [width, height] = window_->pointerSize();
    // Aims at the middle of the pixel: across a width of 1280, x runs from 0.5 to 1279.5, so
    // neither edge is hit exactly.
    return toDesign((x + 0.5f) / width, (y + 0.5f) / height);
}

}  // namespace desktop
