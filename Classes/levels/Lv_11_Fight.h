#pragma once

#include "Classes/character/Character.h"
#include "Classes/levels/TwoPlayerLevel.h"

/// Level 11, for two: each tap on a mouse takes it a step forward, and pushes the other back once they touch.
/// A mouse that is pushed from behind its start falls off the ring; at time-up the one further on wins.
class Lv_11_Fight final : public Screen<Lv_11_Fight, TwoPlayerLevel> {
public:
    Lv_11_Fight();

private:
    struct Wrestler {
        /// 1 for the one who pushes to the right, -1 for the other.
        float forward;
        const char* squeak;
        const char* victory;
        // The mouse's x at the end: alone in the middle of the ring, or beside the other after a draw.
        float winner_x;
        float draw_x;
        Character* mouse = nullptr;
        /// Hidden. The mice touch when their boxes do.
        Sprite* box = nullptr;

        /// From its own start; negative when pushed behind it.
        float advance() const { return mouse->x() * forward; }
    };

    void fun_Set_Character() { addWrestler(red, {2600, 500}, -111, kRed, &Lv_11_Fight::fun_CharacterAction); }
    void fun_Set_Character2() {
        addWrestler(gray, {2425, 500}, -112, kGray, &Lv_11_Fight::fun_Character2Action);
    }
    void addWrestler(Wrestler& wrestler, Vec2 build_point, int tag, int colour,
                     void (Lv_11_Fight::*tapped)());

    void fun_CharacterAction() { charge(red, gray); }
    void fun_Character2Action() { charge(gray, red); }
    void charge(Wrestler& tapped, Wrestler& opponent);
    void shift(Wrestler& wrestler, float distance);
    void pushOut(Wrestler& winner, Wrestler& loser);
    void timeUp() override;
    void fun_Touch_Off();
    void fun_replayAction() override;
    void fun_menuAction() override;

    Wrestler red{1, "1 ratty.mp3", "Red Wins!", 310, 228};
    Wrestler gray{-1, "2 ratty.mp3", "Gray Wins!", -300, -217};
};
