#include "Classes/app/GameApp.h"

#include "Classes/app/Saved.h"
#include "Classes/app/SplashScreen.h"
#include "Classes/bridge/demoClass.h"
#include "engine/Engine.h"
#include "engine/platform/Window.h"

namespace {

/// English, the only language that the game has.
constexpr int LanguageID = 13;

/// The app round the game may keep a cache of skeleton files, listed under the keys "1000" and up.
void resetSkeletonCacheKeys() {
    constexpr int kFirstKey = 1000;
    // Far more files than the cache ever held: a larger count is a broken or hand-edited file, and walking
    // it would keep the window black for minutes.
    constexpr int kMostCachedFiles = 1000;
    engine::Settings& settings = engine::settings();
    for (int key = kFirstKey; key < kFirstKey + kMostCachedFiles && key <= settings.getInt("SpineResetData");
         ++key) {
        settings.setBool("SpineDataFlag_" + settings.getString(std::to_string(key)), false);
    }
    settings.setInt("SpineIndex", 1);
    settings.setBool("IsAppOpenFirsTime_Spine", false);
    settings.setInt("SpineResetData", kFirstKey);
    // One save for the lot, since each save rewrites the whole file: a thousand of them would keep the
    // window black for a minute, and nothing here is worth saving sooner.
    settings.flush();
}

}  // namespace

engine::ContextAttributes GameApp::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::launch() {
    engine::Engine& current = engine::Engine::current();
    if (!current.view()) {
        current.setView(std::make_shared<engine::Window>(engine::Window::Options{"AndroidSampleProject"},
                                                         contextAttributes()));
    }
    demoClass::My_LanguageCodeIs(LanguageID);
    resetSkeletonCacheKeys();
    save("AdScaleRatio", 1.f);
    save(kScaleRatioKey, 1.f);
    save(kAdAtBottomKey, true);

    game.isIphone5 = true;
    game.I5_Width = 44;
    current.pacer.setInterval(1.f / 60);
    current.setDesignSize({1024, 768});

    KivNavigation::presentView(SplashScreen::createScene());
    demoClass::Small_Ad_Succesfully_Loaded(false);
    return true;
}

void GameApp::pause() {
    engine::Engine::current().pause();
    engine::audio().pauseAllEffects();
    engine::audio().setEffectsVolume(0);
    engine::audio().setMusicVolume(0);
}

void GameApp::resume() {
    engine::Engine::current().resume();
    engine::audio().resumeAllEffects();
    if (game.music != 1) return;
    engine::audio().setMusicVolume(1);
    engine::audio().setEffectsVolume(1);
}
