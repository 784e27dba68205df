/*
 * Hands scene changes straight to the engine's scene stack and picture clean-up to its texture
 * store, keeping no state here.
 */
#include "Classes/kit/KivNavigation.h"

#include "engine/Engine.h"

using engine::Transition;

void KivNavigation::presentView(Ref<Scene> scene) { engine::scenes().replace(std::move(scene)); }

void KivNavigation::presentView(Ref<Scene> scene, KivTransition kind, float duration) {
    // For another kind `scene` is not moved from, and this call's reference to it ends on return.
    if (kind == CrossBlend) engine::scenes().replace(std::move(scene), Transition::crossFade(duration));
}

void KivNavigation::pushView(Ref<Scene> scene) { engine::scenes().push(std::move(scene)); }

void KivNavigation::popView() { engine::scenes().pop(); }

void fadeToScene(Ref<Scene> scene, float duration) {
    engine::scenes().replaceAll(std::move(scene), Transition::fade(duration));
}

void releaseUnusedPictures() { engine::textures().purge(); }
