#pragma once

#include <array>
#include <deque>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"

/// Level 6: press the button of the fruit at the front of the belt, and the mouse eats it. Every tenth fruit
/// adds three seconds.
class Lv_6_Candy final : public Level<Lv_6_Candy> {
public:
    Lv_6_Candy();

private:
    static constexpr int kColourCount = 5;

    struct Fruit {
        Sprite* sprite;
        int colour;
    };

    void fun_Generate_Buttons();
    void pressColour(int colour);
    void feed();
    void lookSad();
    void fun_Shift_Candy();
    void fun_Disable_Buttons() { enableMenus(kControlMenus, false); }
    void fun_Enable_Buttons() { enableMenus(kControlMenus, true); }
    void fun_Sad_Exp_on() { sad_lock = false; }

    std::array<Button*, kColourCount> buttons{};
    /// Front first. A fruit leaves it the moment it is fed.
    std::deque<Fruit> belt;
    Character* mouse = nullptr;
    /// Right presses since the last bonus.
    int press_count = 0;
    bool sad_lock = false;
};
