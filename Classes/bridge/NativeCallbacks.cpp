/*
 * These callbacks turn the host's messages into game state, saved settings and changes to the
 * running scene. The mount message is what lets the splash screen move on.
 */
#include "Classes/bridge/NativeCallbacks.h"

#include <cstdlib>

#include "Classes/app/GameState.h"
#include "Classes/app/Saved.h"
#include "Classes/bridge/demoClass.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

void getMountFilePath(const std::string& path) {
    const std::string folder = path + "/Kiv";
    engine::files().setSearchPath({folder});
    engine::log("getMountFilePath  1: %s", folder.c_str());
    // SplashScreen::CheckOBB needs both this flag and the saved one. The search path is set first,
    // so the home screen's pictures can be found.
    game.pack_mounted = true;
    save(kPackLoadedKey, true);
    engine::log("getMountFilePath : %s", folder.c_str());
}

void ScaleMyView(const std::string& scale) {
    if (Scene* scene = engine::scenes().running()) {
        scene->setAnchor({0.5f, engine::settings().getBool(kAdAtBottomKey) ? 1.f : 0.f});
        engine::log("Scale : %f", 1.0);
        // Whatever the host sends, the scene goes back to scale 1, and the ratio is saved only if
        // that changed something.
        if (scene->scaleY() != 1) {
            scene->setScaleY(1);
            save(kScaleRatioKey, 1.f);
        }
    } else {
        demoClass::taskbarRemoveCallback();
    }
    // Only the leading whole number is logged: "1.5" gives 1, and text without a number gives 0.
    engine::log("%d View Scale", static_cast<int>(std::strtol(scale.c_str(), nullptr, 10)));
}

void saveShareCallback() { engine::log("Sharing Done"); }
