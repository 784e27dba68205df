#pragma once

#include <array>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"

/// Level 4: each press of an arrow steps the rocket sideways and lifts it a little, from the meadow up into
/// endless space. Cheese bubbles score, and the stopwatch among them adds four seconds.
class Lv_4_Rocket final : public Level<Lv_4_Rocket> {
public:
    Lv_4_Rocket();

private:
    /// A stretch of deep space with its two sights.
    struct StarTile {
        Sprite* stars = nullptr;
        Sprite* planet_slot = nullptr;
        Sprite* shuttle_slot = nullptr;
    };

    // Lv_4_RocketWorld.cpp
    void addSky();
    void addTraffic();
    void addDeepSpace();
    void fun_Set_Cloud();
    void leapfrogStars();

    // Lv_4_Rocket.cpp
    void fun_Set_Character();
    void fun_Create_Cheeze();
    /// Only the arrows start the clock.
    bool TouchesBegan(const Touch&) override { return true; }
    void fun_btn_LeftAction() { steer(-1, left_item); }
    void fun_btn_RightAction() { steer(1, right_item); }
    void steer(float direction, Button* pressed);
    void stepRocket(float direction);
    void fireEngine();
    void fun_Stop_Rocket_Sound();
    void fun_StartGame();
    void fun_Check_Cheeze_Intersect();
    void collect(Sprite* bubble);
    void CheckNrepositon();

    /// Slides down past the rocket.
    Layer* world_layer = nullptr;
    std::array<StarTile, 2> star_tiles{};
    /// Once the world has sunk below this, the lower star tile is out of sight.
    float leap_threshold = -12800;
    /// The last is the time bubble.
    std::array<Sprite*, 50> bubbles{};
    Sprite* rocket = nullptr;
    /// Where the rocket will stand once the steps under way have ended.
    float rest_x = kCentre.x;
    Sprite* flame = nullptr;
    const std::vector<std::string> flame_frames = numbered("Flame_Animation%d.png", 2, 13);
    Character* mouse = nullptr;
    Button* left_item = nullptr;
    Button* right_item = nullptr;
    bool started = false;
    bool engine_loop_on = false;
    engine::EffectId engine_sound_id{};
};
