#pragma once

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"

/// Level 1: tap the mice to pop them. A cap takes one more tap, a helmet two; each cleared stage adds a
/// second. The mice count the taps and the score themselves.
class Lv_1_Pop_the_Mouse final : public Level<Lv_1_Pop_the_Mouse> {
public:
    Lv_1_Pop_the_Mouse();

private:
    bool TouchesBegan(const Touch& touch) override;
    void fun_StartTimer();
    void fun_GeneratePattern();
    void fun_CheckTap();

    /// The next to deal.
    int stage = 0;
    int stage_size = 0;
    int next_plain_tag = 10000;
    int next_cap_tag = Character::kFirstCapTag;
    int next_helmet_tag = Character::kFirstHelmetTag;
};
