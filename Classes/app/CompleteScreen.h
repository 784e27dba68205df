#pragma once

#include "Classes/app/Screen.h"

/// The popup that ends a scored run: it grades the run and the best score, and saves the best grade.
/// A level adds it to its own layer, whose squeeze it shares.
class CompleteScreen final : public Screen<CompleteScreen> {
public:
    CompleteScreen();

private:
    void addScoreColumn(float x, const char* heading, int score);

    void fun_MenuAction();
    void fun_Menu();
    void fun_RePlayAction();
    void fun_replay();
    void fun_Disable_Buttond();
    void holdTheLevel();

    SoloButton menu_button;
    SoloButton replay_button;
};
