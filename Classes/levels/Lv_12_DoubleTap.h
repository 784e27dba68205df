#pragma once

#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/Stages.h"

/// Level 12: hold two mice of one colour at once, and lift a finger to pop them. A cleared stage scores its
/// mice and adds a second. The mice note who is being held; the level acts on it when a finger lifts.
class Lv_12_DoubleTap final : public Level<Lv_12_DoubleTap> {
public:
    Lv_12_DoubleTap();

private:
    Sprite* addBurst();
    /// The build points of the next stage's mice.
    std::vector<Vec2> fun_CreatePattern() const;
    void fun_GeneratePattern();
    void TouchesEnded();
    void popPair();
    void pop(int tag, Sprite* burst);

    Crowd mice{this};
    /// The next to deal.
    int stage = 0;
    Sprite* pop_burst_1 = nullptr;
    Sprite* pop_burst_2 = nullptr;
};
