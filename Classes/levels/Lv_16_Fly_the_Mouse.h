#pragma once

#include "Classes/character/Character.h"
#include "Classes/levels/TwoPlayerLevel.h"

/// Level 16, for two: each player taps a pump. The first tap on a full balloon's pump lets the balloon go,
/// and it carries the winner's mouse away.
class Lv_16_Fly_the_Mouse final : public Screen<Lv_16_Fly_the_Mouse, TwoPlayerLevel> {
public:
    Lv_16_Fly_the_Mouse();

private:
    /// One side's row of the table.
    struct Side;
    static const Side kLeft, kRight;

    struct Racer {
        const Side& side;
        Character* mouse = nullptr;
        Sprite* pump = nullptr;
        Sprite* cord = nullptr;
        Sprite* balloon = nullptr;
        /// The knot.
        Sprite* balloon_part = nullptr;
    };

    void fun_Set_Character() { addMouse(left); }
    void fun_Set_Character2() { addMouse(right); }
    void addMouse(Racer& racer);
    void addRig(Racer& racer);
    bool TouchesBegan(const Touch& touch) override;
    static void inflate(Racer& racer);
    void release(Racer& winner, Racer& loser);
    void fun_WinningAction();
    void fun_replayAction() override;
    void fun_menuAction() override;

    Racer left{kLeft};
    Racer right{kRight};
};
