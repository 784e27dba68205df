/*
 * Deals a grid of mice in two colours, waits for two of them to be held, and pops the pair when a
 * finger lifts. The held pair sits in game as two tags, which TouchesEnded reads and then clears.
 * Popping the last mouse scores the stage and schedules the next deal, and the stages go round in
 * a ring.
 */
#include "Classes/levels/Lv_12_DoubleTap.h"

#include "Classes/bridge/demoClass.h"

namespace {

// The values index kGrids, so both must keep the same order.
enum Grid { k2x2, k3x2, k4x2, k5x2, k4x3, k7x2, k8x1 };

struct Stage {
    Grid grid;
    /// Even, as is the rest, so that every mouse has a partner.
    int in_first_colour;
};

// clang-format off
/// Offsets from the middle of the screen.
const std::array<std::vector<Vec2>, 7> kGrids{{
    {{-70, 80}, {-70, -80}, {70, 80}, {70, -80}},
    {{0, 80}, {0, -80}, {-120, 80}, {-120, -80}, {120, 80}, {120, -80}},
    {{-70, 80}, {-70, -80}, {70, 80}, {70, -80}, {-200, 80}, {-200, -80}, {200, 80}, {200, -80}},
    {{0, 80}, {0, -80}, {-120, 80}, {-120, -80}, {120, 80}, {120, -80},
     {-240, 80}, {-240, -80}, {240, 80}, {240, -80}},
    {{-70, 0}, {70, 0}, {-200, 0}, {200, 0},
     {-70, 160}, {70, 160}, {-200, 160}, {200, 160},
     {-70, -160}, {70, -160}, {-200, -160}, {200, -160}},
    {{0, -80}, {-120, -80}, {-240, -80}, {-360, -80}, {120, -80}, {240, -80}, {360, -80},
     {0, 80}, {-120, 80}, {-240, 80}, {-360, 80}, {120, 80}, {240, 80}, {360, 80}},
    {{-60, 0}, {-180, 0}, {-300, 0}, {-420, 0}, {60, 0}, {180, 0}, {300, 0}, {420, 0}},
}};

// The third, {k4x2, 4}, deals eight mice, four in each colour, while {k3x2, 2} deals two against
// four.
constexpr std::array<Stage, kStageCount> kStages{{
    {k2x2, 2}, {k3x2, 2}, {k4x2, 4}, {k3x2, 2}, {k5x2, 4}, {k4x3, 6}, {k7x2, 6}, {k7x2, 6}, {k8x1, 4},
    {k2x2, 2}, {k3x2, 2}, {k4x2, 4}, {k4x2, 4}, {k5x2, 6}, {k4x3, 6}, {k7x2, 6}, {k7x2, 6},
}};
// clang-format on

bool pairIsHeld() {
    // Zero marks an empty slot. The tags must differ because pop removes the mouse it finds, so
    // there would be none left for the same tag the second time.
    return game.L12_Touch1 != 0 && game.L12_Touch2 != 0 && game.L12_Touch1_tag != game.L12_Touch2_tag;
}

}  // namespace

Lv_12_DoubleTap::Lv_12_DoubleTap() : Screen(12) {
    // The pair lives in game, not in this screen, so one left from earlier would still count here.
    game.clearHeldPair();
    addBackdrop(this, "L12_BACKGORUND_IPAD.png");
    fun_GeneratePattern();
    pop_burst_1 = addBurst();
    pop_burst_2 = addBurst();
    setUpFrame();
    // Help, pause and time-up cancel the fingers that are down, so no half pair outlasts them.
    listen(engine::MultiTouchListener{
        .ended = [this](const Touches&) { TouchesEnded(); },
        .cancelled = [](const Touches&) { game.clearHeldPair(); },
    });
    demoClass::setMultiTouchOn(true);
}

Sprite* Lv_12_DoubleTap::addBurst() {
    Sprite* burst = KivImage::imageAdd(this, "Lv1_Particles0.png", kParked.x, kParked.y, 10);
    KivImage::applyScale(burst, 1.5f);
    return burst;
}

std::vector<Vec2> Lv_12_DoubleTap::fun_CreatePattern() const {
    std::vector<Vec2> points;
    for (Vec2 offset : kGrids[kStages[stage].grid]) points.push_back(buildPointAt(offset));
    return points;
}

void Lv_12_DoubleTap::fun_GeneratePattern() {
    const std::vector<Vec2> points = fun_CreatePattern();
    mice.dealInTwoColours(points, stage, kStages[stage].in_first_colour);
    progress_count = static_cast<int>(points.size());
    // Last, since the points and colours above are those of the stage being dealt.
    stage = (stage + 1) % kStageCount;
}

void Lv_12_DoubleTap::TouchesEnded() {
    if (pairIsHeld()) popPair();
    game.clearHeldPair();
}

void Lv_12_DoubleTap::popPair() {
    KivSound::playEffect("ratty jumps left.mp3");
    pop(game.L12_Touch1_tag, pop_burst_1);
    pop(game.L12_Touch2_tag, pop_burst_2);
    if (!mice.alive().empty()) return;

    // Scored before the next deal, which overwrites progress_count with the size of the new stage.
    fun_AddBonusSeconds();
    fun_ProgressFill();
    KivTimer::KivScheduleOnce(this, &Lv_12_DoubleTap::fun_GeneratePattern, 0.3f);
}

void Lv_12_DoubleTap::pop(int tag, Sprite* burst) {
    Character* mouse = child<Character>(tag);
    // Read before the mouse is removed, and in the level's coordinates, since the burst is a child
    // of the level.
    burst->setPosition(mouse->bodyPointIn(this));
    runInstead(burst, popBurst(0.01f));
    mouse->removeFromParent();
}
