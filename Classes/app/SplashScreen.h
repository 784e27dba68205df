#pragma once

#include "Classes/app/Screen.h"

/// The first scene. It stays until the host has reported the asset pack.
class SplashScreen final : public Screen<SplashScreen> {
public:
    SplashScreen();
    static Ref<Scene> createScene() { return scene(); }

private:
    void CheckOBB();
    void RunMyScene();
};
