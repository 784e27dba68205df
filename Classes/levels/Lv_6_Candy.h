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
    enum FruitColour : int { kRedFruit, kPurpleFruit, kGreenFruit, kBlueFruit, kOrangeFruit, kColourCount };

    struct Fruit {
        Sprite* sprite;
        int colour;
    };

    void addColourButton(FruitColour colour, void (Lv_6_Candy::*pressed)());
    void fun_Create_Charater();
    void fun_Generate_Buttons();

    void fun_Thumb_RedAction() { pressColour(kRedFruit); }
    void fun_Thumb_PurpleAction() { pressColour(kPurpleFruit); }
    void fun_Thumb_greenAction() { pressColour(kGreenFruit); }
    void fun_Thumb_BlueAction() { pressColour(kBlueFruit); }
    void fun_Thumb_OrangeAction() { pressColour(kOrangeFruit); }
    void pressColour(FruitColour colour);
    void feed();
    void fun_3SecPlusAction() { fun_1SecPlusAction(); }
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
