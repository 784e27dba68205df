#pragma once

#include <array>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"

/// Level 13: sweets bounce off a machine and fall. Two buttons step a trampoline under them, which sends
/// them on into the mouse's mouth. A falling clock that it catches adds five seconds.
class Lv_13_catch_Candy final : public Level<Lv_13_catch_Candy> {
public:
    Lv_13_catch_Candy();

private:
    /// Each thrower uses its one sweet over and over.
    struct Candy {
        Sprite* sprite = nullptr;
        /// In this throw.
        bool caught = false;
    };

    void fun_CloudAction();
    void addMachines();
    void addPaddle();
    void fun_Set_Character();

    bool TouchesBegan(const Touch& touch) override;
    void game_Start();
    void fun_btn_LeftAction() { stepPaddle(left_item, -1); }
    void fun_btn_RightAction() { stepPaddle(right_item, 1); }
    /// `way` is -1 for left and 1 for right.
    void stepPaddle(Button* item, float way);
    bool landsOnPaddle(const Sprite* falling) const;

    void fun_CandyAction() { throwCandy(candies[0]); }
    void fun_CandyAction2() { throwCandy(candies[1]); }
    void fun_CandyAction3() { throwCandy(candies[2]); }
    void throwCandy(Candy& candy);
    void fun_Check_intersect();
    void feedMouse(Candy& candy);

    void fun_ClockAction();
    void fun_Check_Clock_Intersect();

    Button* left_item = nullptr;
    Button* right_item = nullptr;
    Sprite* paddle = nullptr;
    /// Unseen, and much narrower than the paddle: a sweet's own box has a wide margin.
    Sprite* hit_box = nullptr;
    std::vector<std::string> paddle_frames;
    Character* mouse = nullptr;
    std::array<Candy, 3> candies;
    Sprite* clock = nullptr;
};
