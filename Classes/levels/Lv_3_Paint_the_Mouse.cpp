/*
 * Alternates between dealing a stage in two colours and testing the whole crowd after the crowd
 * calls back. A stage with one colour left is cleared and paid for, and the next is dealt a moment
 * later.
 */
#include "Classes/levels/Lv_3_Paint_the_Mouse.h"

#include <algorithm>

namespace {

/// How many mice take each stage's first colour: never none and never all, so no stage is dealt solved.
constexpr std::array<int, kStageCount> kInFirstColour{1, 2, 3, 4, 4, 4, 5, 5, 4, 2, 3, 3, 4, 4, 5, 6, 8};

}  // namespace

Lv_3_Paint_the_Mouse::Lv_3_Paint_the_Mouse() : Screen(3) {
    addBackdrop(this, "L3_bg_ipad.png");
    fun_GeneratePattern();
    setUpFrame();
}

void Lv_3_Paint_the_Mouse::fun_GeneratePattern() {
    const std::vector<Vec2> points = fun_CreatePattern(stage);
    mice.dealInTwoColours(points, stage, kInFirstColour[stage]);
    progress_count = static_cast<int>(points.size());
    // The stage index wraps to 0 after the last, so the run has no end.
    stage = (stage + 1) % kStageCount;
}

void Lv_3_Paint_the_Mouse::fun_Check_PatternComplete() {
    closeHint();
    fun_StartClock();
    const std::vector<Character*> dealt = mice.alive();
    // Comparing with the first mouse is enough: colours 0, 0, 1 differ at the third, while 1, 1, 1
    // pass.
    const auto differs = [&](const Character* mouse) {
        return mouse->colour_index != dealt[0]->colour_index;
    };
    if (std::ranges::any_of(dealt, differs)) return;

    mice.removeAll();
    fun_ProgressFill();
    fun_AddBonusSeconds();
    KivTimer::KivScheduleOnce(this, &Lv_3_Paint_the_Mouse::fun_GeneratePattern, 0.2f);
}
