#pragma once

#include <array>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/TagRange.h"

/// Level 2: hop from lily pad to lily pad, one step or two, and never into a gap. The mouse jumps on the
/// spot while the pond slides past. A stopwatch on a pad adds three seconds.
class FrogFun final : public Level<FrogFun> {
public:
    FrogFun();

private:
    void fun_setCloud();
    void fun_SetRiverAnimation();
    void fun_RiverMove();
    void fun_backGround_Move();
    void fun_StartSound();

    void fun_GenerateStand();
    void fun_RemoveStand();
    void slidePads(float delay, float seconds, float distance);

    void fun_Jump1Action() { jump(1, jump1_item); }
    void fun_Jump2Action() { jump(2, jump2_item); }
    void jump(int steps, Button* pressed);
    void fun_ShowMainFrog();
    void settleOnPad();
    void fall();
    void fun_Frog_In_Water();
    void fun_Check_Back_Coin_Time() { settleOnPad(); }
    void fun_TapOn() { input_ready = true; }
    void collect(Sprite* pickup);
    void fun_ResertTimerParticle();
    void timeUp() override;

    /// Becomes the game's score at time-up, so a landing after that counts for nothing.
    int level_score = 0;
    bool game_over = false;
    /// The steps of the jump under way.
    int jump_kind = 0;
    bool input_ready = true;
    int pad_count = 0;

    TagRange<> pads{this, 10001};
    TagRange<> pickups{this, 50001};
    std::array<Sprite*, 3> background_tiles{};
    std::array<Sprite*, 2> river_strips{};
    Character* mouse = nullptr;
    Sprite* splash = nullptr;
    const std::vector<std::string> splash_frames = numbered("Frog_Down_Water_Anim%d.png", 1, 10);
    Sprite* ring = nullptr;
    const std::vector<std::string> ring_frames = numbered("Water_Ring_Anim1%d.png", 1, 8);
    Button* jump1_item = nullptr;
    Button* jump2_item = nullptr;
};
