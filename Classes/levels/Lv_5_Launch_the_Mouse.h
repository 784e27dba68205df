#pragma once

#include <array>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"

/// Level 5: tap the asteroids from the smallest number to the biggest. A cleared wave adds three seconds; a
/// wrong tap deals the wave again.
class Lv_5_Launch_the_Mouse final : public Level<Lv_5_Launch_the_Mouse> {
public:
    Lv_5_Launch_the_Mouse();

private:
    static constexpr int kMostAsteroids = 10;

    int waveSize() const;
    void fun_Generate_Numbers();
    void fun_Shift_Pattern() { fun_Generate_Numbers(); }
    bool TouchesBegan(const Touch& touch) override;
    void tapRight(Sprite* asteroid);
    void tapWrong(Sprite* asteroid);
    void replaceWithMark(Sprite* asteroid, const char* picture, float seconds);

    /// In the order to tap. Those that are not in play are parked.
    std::array<Sprite*, kMostAsteroids> asteroids{};
    /// Each is a child of its asteroid, and spins with it.
    std::array<Label*, kMostAsteroids> number_labels{};
    Sprite* mark = nullptr;
    Character* mouse = nullptr;
    int wave = 0;
    /// Also the index of the asteroid to tap next.
    int tapped = 0;
};
