/*
 * Lays the pause menu over the waiting level and leads back to it, to a fresh run or to the level
 * strip. Each button but the sound one starts its effect and pulse, then goes through leaveBy(),
 * which accepts one way out, disables the buttons and schedules the step that leaves. The back key
 * resumes by the same route, without effect or pulse.
 */
#include "Classes/app/PauseScreen.h"

#include "Classes/app/LevelScreen.h"
#include "Classes/app/Widgets.h"

namespace {

constexpr float kResumeScale = 0.6f;

}  // namespace

PauseScreen::PauseScreen() {
    // squeeze() below narrows the whole screen to 0.8, and 0.8 times 1.25 is 1, so the backdrop
    // keeps its full width.
    unsqueeze(addBackdrop(this, "Lv_new_ipad.png"));
    addPopupBoard(this, "Game Paused", 55, 500);
    resume_button = addButton(this, "pause_PLay.png", {512, 400}, 4, [this] { fun_PlayAction(); });
    resume_button.item->setScale(kResumeScale);
    replay_button = addButton(this, "pause_Replay.png", {382, 290}, 4, [this] { fun_RePlayAction(); });
    menu_button = addButton(this, "pause_Menu.png", {512, 280}, 4, [this] { fun_HomeAction(); });
    sound_button = addButton(this, soundPicture(true), {642, 290}, 4, [this] { fun_SoundAction(); });
    sound_button.item->setPictures(soundPicture(game.music == 1), soundPicture(game.music != 1));

    squeeze(this);
    onBackKey(this, [this] { leaveBy(&PauseScreen::fun_play, 0.1f); });
}

void PauseScreen::leaveBy(Handler step, float delay) {
    // take() runs this at once or not at all, so `step` and `delay` may be captured by reference.
    ways_out.take([&] {
        game.Game_pause = 0;
        fun_Disable_Buttond();
        KivTimer::KivScheduleOnce(this, step, delay);
    });
}

void PauseScreen::fun_Disable_Buttond() {
    for (const SoloButton& button : {resume_button, replay_button, menu_button, sound_button}) {
        button.menu->setEnabled(false);
    }
}

void PauseScreen::fun_PlayAction() {
    KivSound::playEffect("play button.mp3");
    // This button rests at kResumeScale and not at 1, so the pulse has to be told.
    runInstead(resume_button.item, buttonPulse(0.55f, kResumeScale));
    leaveBy(&PauseScreen::fun_play, 0.3f);
}

void PauseScreen::fun_play() { KivNavigation::popView(); }

void PauseScreen::fun_RePlayAction() {
    KivSound::playEffect(kClickSound);
    runInstead(replay_button.item, buttonPulse(0.8f));
    leaveBy(&PauseScreen::fun_Replay, 0.3f);
}

void PauseScreen::fun_Replay() {
    ways_out.reopen();  // where there is no level to replay, the back key still resumes
    KivSound::stopAllEffects();
    startLevel(game.Current_Level);
}

void PauseScreen::fun_HomeAction() {
    KivSound::playEffect(kClickSound);
    runInstead(menu_button.item, buttonPulse(0.8f));
    leaveBy(&PauseScreen::fun_home, 0.2f);
}

void PauseScreen::fun_home() {
    fadeToScene(LevelScreen::scene(), 0.3f);
    // Keep this last: the removal may drop the last reference to this screen.
    removeFromParent();  // the fade starts from an empty screen
}

void PauseScreen::fun_SoundAction() {
    runInstead(sound_button.item, buttonPulse(0.8f));
    toggleSound();
    sound_button.item->setPictures(soundPicture(game.music == 1), soundPicture(game.music == 1));
}
