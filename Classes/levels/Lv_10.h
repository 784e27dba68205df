#pragma once

#include <array>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/TagRange.h"

/// Level 10: two buttons move a car between three lanes. Every hurdle that goes by scores, so the game is to
/// go fast: an arrow triples the speed for five seconds, or until a hurdle is hit. A watch adds four seconds.
class Lv_10 final : public Level<Lv_10> {
public:
    Lv_10();

private:
    void addRoad();
    void fun_Set_Character();
    void addCar();
    void spinTyres();

    bool TouchesBegan(const Touch& touch) override;
    void fun_Start_game();
    void fun_btn_UpAction() { changeLane(up_item, 1); }
    void fun_btn_DownAction() { changeLane(down_item, -1); }
    void changeLane(Button* item, int way);

    void fun_backGround_Move();
    void fun_SpeedAction();
    void fun_Reset_Speed();
    void scroll(float distance);

    void fun_Generate_Pattern();
    void addHurdle(Vec2 position);
    void fun_RemoveObjects();

    void fun_Check_InterSect();
    /// The oldest of that kind which the car touches at height `y`, stopped and brought in front of the car.
    Sprite* strike(TagRange<>& kind, float y);
    void knockOver(Sprite* hurdle);
    void collectWatch(Sprite* watch);
    void startBoost(Sprite* arrow);

    /// They leapfrog in this order.
    std::array<Sprite*, 4> road_segment{};
    Character* driver_mouse = nullptr;
    Sprite* car = nullptr;
    Sprite* front_tyre = nullptr;
    Sprite* rear_tyre = nullptr;
    Sprite* car_shadow = nullptr;
    Button* up_item = nullptr;
    Button* down_item = nullptr;
    TagRange<> hurdles{this, 10000};
    TagRange<> watches{this, 20000};
    TagRange<> arrows{this, 30000};

    /// 1 at the bottom, 3 at the top.
    int lane = 2;
    bool game_started = false;
};
