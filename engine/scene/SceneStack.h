#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Texture;

struct Transition {
    enum class Kind { FadeThroughBlack, CrossFade };

    Kind kind = Kind::FadeThroughBlack;
    float seconds = 0;

    static Transition fade(float seconds) { return {Kind::FadeThroughBlack, seconds}; }
    static Transition crossFade(float seconds) { return {Kind::CrossFade, seconds}; }
};

/// The running scene, and the suspended ones under it.
///
/// A change happens at the start of the next step. From the moment it is asked for, the scene being left is
/// only drawn: it gets no more input, timers or actions. The first request wins; others are ignored until
/// the change, with its transition, is over. The new scene runs during the transition, without input.
class SceneStack {
public:
    /// Also starts the first scene.
    void replace(Ref<Scene> scene, Transition transition = {});
    /// Replaces the running scene and all those under it.
    void replaceAll(Ref<Scene> scene, Transition transition = {});
    void push(Ref<Scene> scene);
    /// The last scene is never popped.
    void pop();

    /// The scene on top, if there is one yet.
    Scene* running() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The same, unless it is being left.
    Scene* active() const { return request_ ? nullptr : running(); }
    bool isChanging() const { return request_ || leaving_; }
    /// How the running scene comes in, while it does: nothing once it has, or where it came at once.
    std::optional<Transition> arriving() const {
        return leaving_ ? std::optional(transition_) : std::nullopt;
    }
    std::size_t count() const { return stack_.size(); }

    // For the engine
    void step(float seconds);
    void draw(Renderer& renderer);
    void clear() { *this = {}; }

private:
    struct Request {
        std::size_t scenesToDrop;
        Ref<Scene> next;
        Transition transition;
    };

    void request(std::size_t scenesToDrop, Ref<Scene> next, Transition transition);

    std::vector<Ref<Scene>> stack_;
    std::optional<Request> request_;
    Ref<Scene> leaving_;
    std::shared_ptr<Texture> leavingPicture_;
    Transition transition_;
    double elapsed_ = 0;
};

}  // namespace engine
