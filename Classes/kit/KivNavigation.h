#pragma once

#include "Classes/kit/Types.h"

enum KivTransition : int { CrossBlend = 0 };

/// Scene changes. The first request wins: the scene being left stops at once, and is only drawn.
struct KivNavigation {
    static void presentView(Ref<Scene> scene);
    /// A kind that has no transition leaves the running scene in place.
    static void presentView(Ref<Scene> scene, KivTransition kind, float duration);
    /// The running scene stays underneath, suspended.
    static void pushView(Ref<Scene> scene);
    static void popView();
};

/// Fades through black to `scene`, which is then the only one: a paused level underneath goes too.
void fadeToScene(Ref<Scene> scene, float duration);

/// Frees the pictures that nothing shows any more, so that one screen's do not pile up under the next.
void releaseUnusedPictures();
