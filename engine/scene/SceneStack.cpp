/*
 * Holds one requested scene change until the next step, which swaps the stack and starts the
 * transition's clock. From then on stepping and drawing share `leaving_`: while it is set, two
 * scenes are blended, and once the time is up it is let go and the top scene is drawn alone.
 */
#include "engine/scene/SceneStack.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void SceneStack::replace(Ref<Scene> scene, Transition transition) {
    if (scene) request(stack_.empty() ? 0 : 1, std::move(scene), transition);
}

void SceneStack::replaceAll(Ref<Scene> scene, Transition transition) {
    // The size read here still fits when the step uses it, since no second request is taken in
    // between.
    if (scene) request(stack_.size(), std::move(scene), transition);
}

void SceneStack::push(Ref<Scene> scene) {
    if (scene) request(0, std::move(scene), {});
}

void SceneStack::pop() {
    if (stack_.size() > 1) request(1, nullptr, {});
}

void SceneStack::request(std::size_t scenesToDrop, Ref<Scene> next, Transition transition) {
    if (!isChanging()) request_ = Request{scenesToDrop, std::move(next), transition};
}

void SceneStack::step(float seconds) {
    if (request_) {
        input().cancelAllTouches();
        transition_ = request_->transition;
        elapsed_ = 0;
        if (!stack_.empty()) leaving_ = stack_.back();
        stack_.resize(stack_.size() - request_->scenesToDrop);
        if (request_->next) stack_.push_back(std::move(request_->next));
        request_.reset();
    } else {
        elapsed_ += seconds;
    }
    // This runs in the step of the change too, so a transition of 0 seconds ends at once and
    // drawing never divides by zero.
    if (hasReached(elapsed_, transition_.seconds)) {
        leaving_.reset();
        leavingPicture_.reset();
    }
}

void SceneStack::draw(Renderer& renderer) {
    if (!running()) return;
    if (!leaving_) return running()->render(renderer);

    const float t = static_cast<float>(elapsed_ / transition_.seconds);
    const Rect screen = Rect::of(designSize());
    const auto opacity = [](float share) { return static_cast<std::uint8_t>(255 * share); };
    if (transition_.kind == Transition::Kind::FadeThroughBlack) {
        (t < 0.5f ? *leaving_ : *running()).render(renderer);
        // The veil is clear at both ends and black at t = 0.5, which hides the switch of scenes.
        // At t = 0.25 its share is 1 - |0.5 - 1| = 0.5, an opacity of 127.
        const Colour veil{0, 0, 0, opacity(1 - std::abs(2 * t - 1))};
        renderer.fill({}, screen, veil, veil);
        return;
    }
    // The scene being left stands still, so one picture of it serves the whole cross-fade.
    if (!leavingPicture_) {
        leavingPicture_ = std::make_shared<Texture>(
            "", renderer.capture(renderer.viewSize(), [this](Renderer& r) { leaving_->render(r); }));
    }
    running()->render(renderer);
    renderer.draw(*leavingPicture_, Renderer::kWholeTexture, {}, screen, {255, 255, 255, opacity(1 - t)});
}

}  // namespace engine
