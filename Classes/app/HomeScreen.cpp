#include "Classes/app/HomeScreen.h"

#include "BuildSettings.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/Widgets.h"
#include "Classes/bridge/demoClass.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace {

constexpr float kPlayScale = 0.8f;
constexpr Vec2 kSoundPlace{150, -180};
constexpr float kTitleLockSeconds = 1.5f;

/// The button grows out of nothing with a twirl. Its places are offsets from the middle of the screen.
Button* popIn(Button* button, float delay, Vec2 from, Vec2 to, float scale = 1) {
    button->setPosition(from);
    button->setScale(0);
    runInstead(button, KivDelayTime::applyDelayTime(delay),
               engine::easeBackOut(KivSpawn::applySpawn(engine::rotateBy(0.3f, 360),
                                                        KivScaleTo::applyScale(0.3f, scale),
                                                        KivMoveTo::applyMove(0.3f, to))));
    return button;
}

/// A button may be pressed in the middle of its twirl.
void settle(Button* button, float scale) {
    button->setRotation(0);
    button->setScale(scale);
}

void openPage(const char* name, const std::string& url) {
    if (url.empty()) engine::log("This build has no address for the %s page", name);
    else engine::host().openUrl(url);
}

}  // namespace

HomeScreen::HomeScreen() {
    game.resetHints();
    game.Level_Once = 0;

    addBackdrop(this, "Main_ipad.png");
    title = KivImage::imageAdd(this, "Main_Title.png", 540, 285, 2);
    KivImage::applyAnchorPoint(title, 0.5f, 0);
    wobbleTitle(1.1f);
    fun_countTotal_Cheeze(this, 5);
    addButtons();

    KivTimer::KivScheduleOnce(this, &HomeScreen::fun_resettitle, kTitleLockSeconds);
    KivTimer::KivScheduleOnce(this, &HomeScreen::play_Sound, 0.5f);
    engine::audio().playMusic("BGM.mp3");

    // Once Play is chosen the strip is on its way, and the back key no longer asks to leave the game.
    onBackKey(this, [this] {
        if (menu->isEnabled()) demoClass::getInstance();
    });
    listen(engine::TouchListener{.began = [this](const Touch& touch) { return TouchesBegan(touch); }});
    squeeze(this);
}

void HomeScreen::addButtons() {
    const auto button = [this](const char* file, void (HomeScreen::*handler)()) {
        return KivButtonImage::imageAdd(file, file, this, handler);
    };
    const Ref<Button> play = button("pause_PLay.png", &HomeScreen::fun_Play_Action);
    const Ref<Button> sound = button(soundPicture(true), &HomeScreen::fun_Sound_Action);
    const Ref<Button> more = button("MoreAppsButton.png", &HomeScreen::fun_More_Action);
    const Ref<Button> rate = button("RateUsButton.png", &HomeScreen::fun_RateUs_Action);
    // The sound button comes first, so that it slides out from behind Play.
    menu = add(std::make_shared<Menu>(std::vector{sound, play, more, rate}), 5);

    const float left = -450 - edgeMargin();
    play_item = popIn(play.get(), 1.0f, {0, -180}, {0, -180}, kPlayScale);
    sound_item = popIn(sound.get(), 1.3f, {0, -180}, kSoundPlace);
    more_item = popIn(more.get(), 1.6f, {-550, 315}, {left, 315});
    rate_item = popIn(rate.get(), 1.6f, {-550, 215}, {left, 215});
    showSoundState();
}

void HomeScreen::wobbleTitle(float stretch) {
    const auto to = [](float x, float y) { return KivScaleTo::applyScale(0.1f, x, y); };
    title->stopActions();
    title->run(loopOf(to(1.3f, 1), to(1, stretch), to(1.1f, 1), to(1, 1.1f), to(1, 1),
                      KivDelayTime::applyDelayTime(3)));
}

void HomeScreen::showSoundState() {
    sound_item->setPictures(soundPicture(game.music == 1), soundPicture(game.music != 1));
}

bool HomeScreen::TouchesBegan(const Touch& touch) {
    if (titleLocked || !title->boundingBox().contains(toLocal(touch.location))) return true;
    titleLocked = true;
    KivTimer::KivScheduleOnce(this, &HomeScreen::fun_resettitle, kTitleLockSeconds);
    play_Sound();
    wobbleTitle(1.3f);
    return true;
}

void HomeScreen::play_Sound() { KivSound::playEffect("Whisker Hollow Burrow Days.mp3"); }

void HomeScreen::fun_Play_Action() {
    settle(play_item, kPlayScale);
    runInstead(play_item, KivScaleTo::applyScale(0.2f, -0.5f, kPlayScale),
               KivScaleTo::applyScale(0.2f, kPlayScale));
    KivSound::playEffect("play button.mp3");
    menu->setEnabled(false);
    releaseUnusedPictures();
    KivTimer::KivScheduleOnce(this, &HomeScreen::fun_play, 0.5f);
}

void HomeScreen::fun_play() {
    releaseUnusedPictures();
    fadeToScene(LevelScreen::scene(), 0.3f);
}

void HomeScreen::fun_Sound_Action() {
    // Stopped in flight it stays where it is, even partly under Play, which keeps the taps on its own face.
    settle(sound_item, 1);
    runInstead(sound_item, buttonPulse());
    toggleSound();
    showSoundState();
}

void HomeScreen::fun_More_Action() {
    if (more_item->hasActions()) return;
    playAlongside(kClickSound);
    runInstead(more_item, buttonPulse());
    KivTimer::KivScheduleOnce(this, &HomeScreen::fun_more, 0.2f);
}

void HomeScreen::fun_more() { openPage("developer", kDeveloperPageUrl); }

void HomeScreen::fun_RateUs_Action() {
    if (rate_item->hasActions()) return;
    playAlongside(kClickSound);
    // The wait keeps the button busy, so that an eager finger does not open the page twice.
    runInstead(rate_item, buttonPulse(), engine::call([this] { fun_RateUs(); }),
               KivDelayTime::applyDelayTime(1));
}

void HomeScreen::fun_RateUs() { openPage("store", kStorePageUrl); }
