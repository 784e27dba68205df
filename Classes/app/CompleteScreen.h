#pragma once

#include "Classes/app/Screen.h"

/// Sung as the popup rises, whole.
inline constexpr const char* kCompleteJingle = "Level complete.mp3";

/// The popup that ends a scored run: it grades the run and the best score, and saves the best grade.
/// A level adds it to its own layer, whose squeeze it shares, and whose `ways_out` it shares: the level's
/// back key is one of them.
class CompleteScreen final : public Layer {
public:
    explicit CompleteScreen(WaysOut& ways_out);

private:
    void addScoreColumn(float x, const char* heading, int score);

    void fun_MenuAction();
    void fun_Menu();
    void fun_RePlayAction();
    void fun_replay();
    void fun_Disable_Buttond();

    WaysOut& ways_out;
    SoloButton menu_button;
    SoloButton replay_button;
};
