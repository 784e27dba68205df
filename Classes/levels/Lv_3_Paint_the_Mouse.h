#pragma once

#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/Stages.h"

/// Level 3: a tap paints a mouse in the stage's other colour. When all match, in either colour, the stage
/// scores its mice and adds a second.
class Lv_3_Paint_the_Mouse final : public Level<Lv_3_Paint_the_Mouse> {
public:
    Lv_3_Paint_the_Mouse();

private:
    void fun_GeneratePattern();
    void fun_Check_PatternComplete();

    Crowd mice{this, &Lv_3_Paint_the_Mouse::fun_Check_PatternComplete};
    /// The next to deal.
    int stage = 0;
};
