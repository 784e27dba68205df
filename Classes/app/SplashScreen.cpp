#include "Classes/app/SplashScreen.h"

#include "Classes/app/HomeScreen.h"
#include "Classes/app/Saved.h"
#include "Classes/bridge/demoClass.h"
#include "engine/Engine.h"

SplashScreen::SplashScreen() {
    demoClass::KivPromotion_HideMoreButton();
    addBackdrop(this, "Splash.png", 0);
    Label* loading = addLabel(this, "Loading...", "Arial Rounded MT Bold", 50, {512, 150}, 0);
    loading->setColour(engine::kBlack);
    loading->setOpacity(0);
    KivTimer::KivSchedule(this, &SplashScreen::CheckOBB);
}

void SplashScreen::CheckOBB() {
    // The saved flag alone will not do: a run that was killed on this screen leaves it raised.
    if (!game.pack_mounted || !engine::settings().getBool(kPackLoadedKey)) return;
    save(kPackLoadedKey, false);
    KivTimer::KivUnschedule(this, &SplashScreen::CheckOBB);
    KivTimer::KivScheduleOnce(this, &SplashScreen::RunMyScene, 0.5f);
}

void SplashScreen::RunMyScene() { KivNavigation::presentView(HomeScreen::scene()); }
