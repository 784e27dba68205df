#pragma once

#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/Stages.h"

/// Level 17: a tapped mouse jumps to the one free ball. When each stands on the ball of its own colour, the
/// stage scores its mice and adds a second.
class Lv_17_Place_the_Mouse final : public Level<Lv_17_Place_the_Mouse> {
public:
    Lv_17_Place_the_Mouse();

private:
    /// The build point of a mouse on each of the stage's spots.
    std::vector<Vec2> fun_Create_Pattern() const;
    void fun_Generate_Pattern();
    void fun_Check_Pattern_Complete();

    Crowd mice{this, &Lv_17_Place_the_Mouse::fun_Check_Pattern_Complete};
    /// By the colour of the mouse that belongs on it.
    std::array<Sprite*, 5> balls{};
    /// The one being played, from 1.
    int stage = 1;
};
