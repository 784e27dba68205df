#pragma once

#include <array>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"

/// Level 8: hop from log to neighbouring log and eat the candies. They are dealt in threes, and each deal
/// eaten adds a second. The twelve logs are numbered in reading order, four to a row.
class Lv_8_Treat_the_Mouse final : public Level<Lv_8_Treat_the_Mouse> {
public:
    Lv_8_Treat_the_Mouse();

private:
    static constexpr int kLogCount = 12;
    static constexpr int kNoLog = -1;

    struct Candy {
        Sprite* sprite = nullptr;
        /// `kNoLog` once it has been eaten.
        int log = kNoLog;
    };

    void fun_Set_Character();
    bool TouchesBegan(const Touch& touch) override;
    void jumpTo(int log);
    void refuse(int log);
    void eat(Candy& candy);
    Candy* candyOn(int log);
    void fun_Generate_Pattern();
    void fun_Check_Complete_pattern();

    std::array<Sprite*, kLogCount> log_hit_areas{};
    std::array<Candy, 3> candies;
    Character* mouse = nullptr;
    Sprite* wrong_mark = nullptr;
    /// The log that the mouse stands on, or is jumping to.
    int current_log = 0;
};
