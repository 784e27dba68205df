/*
 * Ties the engine's life to the calls of the Java app. A launch creates the engine and hands over
 * the reports that came early; frames, touches and keys then go to it until the shutdown destroys
 * it.
 */
#include "jni/JavaHost.h"

#include <utility>

#include "Classes/app/GameState.h"
#include "jni/Java.h"

namespace java {

bool JavaHost::launch(const engine::Engine::Options& options, engine::PixelSize size) {
    if (engine_) return false;
    resize(size);
    engine_.emplace(options, *this).setView(surface_);
    // The list is emptied as it is taken, so a later launch does not deliver the same reports
    // again.
    for (const auto& report : std::exchange(earlyReports_, {})) report();
    return app_.launch();
}

void JavaHost::shutDown() {
    engine_.reset();
    game = {};  // the library stays loaded, and the app may launch again
}

void JavaHost::deliver(std::function<void()> report) {
    if (engine_) report();
    else earlyReports_.push_back(std::move(report));
}

void JavaHost::frame(double seconds) {
    if (!engine_) return;
    // A negative time, or one that is not a number, fails the comparison and counts as 0.
    engine_->advance(seconds > 0 ? seconds : 0);
    if (!surface_->isEmpty()) engine_->draw();
}

void JavaHost::touch(TouchPhase phase, int id, engine::Vec2 pixel) {
    if (!engine_ || surface_->isEmpty()) return;
    const auto [width, height] = engine_->designSize();
    // Pixels count down from the top, design points up from the bottom. With a surface of 2048 x
    // 1536 and a design of 1024 x 768, pixel (512, 384) becomes (256, 576).
    const engine::Vec2 location{pixel.x / surface_->size.width * width,
                                (1 - pixel.y / surface_->size.height) * height};
    const engine::Touches touches{{id, location, location}};
    switch (phase) {
        case TouchPhase::Began: return engine_->input.touchesBegan(touches);
        case TouchPhase::Moved: return engine_->input.touchesMoved(touches);
        case TouchPhase::Ended: return engine_->input.touchesEnded(touches);
        case TouchPhase::Cancelled: return engine_->input.touchesCancelled(touches);
    }
}

void JavaHost::backKey() {
    if (engine_) engine_->input.keyReleased(engine::Key::Back);
}

void JavaHost::setPaused(bool paused) {
    if (!engine_ || paused == engine_->isPaused()) return;
    if (paused) app_.pause();
    else app_.resume();
}

void JavaHost::call(const engine::HostCall& call) {
    JNIEnv* env = nullptr;
    // GetEnv fails on a thread that is not attached to the VM, and the call is then dropped.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) callStatic(*env, call);
}

}  // namespace java
