#pragma once

#include "Classes/app/Screen.h"

/// Pushed over a level, which waits underneath as it was.
class PauseScreen final : public Screen<PauseScreen> {
public:
    PauseScreen();

private:
    /// What the first way out does; `step` then leaves.
    void leaveBy(Handler step, float delay);
    void fun_Disable_Buttond();

    void fun_PlayAction();
    void fun_play();
    void fun_RePlayAction();
    void fun_Replay();
    void fun_HomeAction();
    void fun_home();
    void fun_SoundAction();

    SoloButton resume_button;
    SoloButton replay_button;
    SoloButton menu_button;
    SoloButton sound_button;
    WaysOut ways_out;
};
