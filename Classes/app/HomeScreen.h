#pragma once

#include "Classes/app/Screen.h"

/// The title screen. Every visit starts the music, and lets the hints and the strip's slide show again.
class HomeScreen final : public Screen<HomeScreen> {
public:
    HomeScreen();

private:
    void addButtons();
    void wobbleTitle(float stretch);
    void showSoundState();

    bool TouchesBegan(const Touch& touch);
    void fun_resettitle() { titleLocked = false; }
    void play_Sound();
    void fun_Play_Action();
    void fun_play();
    void fun_Sound_Action();
    void fun_More_Action();
    void fun_more();
    void fun_RateUs_Action();
    void fun_RateUs();

    bool titleLocked = true;
    Sprite* title;
    Menu* menu;
    Button* play_item;
    Button* sound_item;
    Button* more_item;
    Button* rate_item;
};
