#include "Classes/levels/Lv_1_Pop_the_Mouse.h"

#include "Classes/levels/Stages.h"

namespace {

/// `count` of the stage's first `range` mice wear something.
struct Headgear {
    int count;
    int range;
};

// clang-format off
constexpr std::array<Headgear, kStageCount> kHeadgear{{
    {}, {}, {}, {},
    {1, 10}, {2, 12}, {3, 14}, {3, 14},
    {2, 8}, {2, 4}, {3, 6}, {3, 8}, {4, 9}, {4, 10}, {5, 12}, {5, 14}, {6, 15},
}};
// clang-format on

/// Caps come before this stage. After the last stage the run goes round again from here.
constexpr int kFirstHelmetStage = 8;

}  // namespace

Lv_1_Pop_the_Mouse::Lv_1_Pop_the_Mouse() : Screen(1) {
    game.Lv1_First_Tap = 0;
    game.Lv1_Char_Tap_Tag = 0;
    addBackdrop(this, "Lv1_bg_Ipad.png");
    fun_GeneratePattern();
    KivTimer::KivSchedule(this, &Lv_1_Pop_the_Mouse::fun_StartTimer);
    KivTimer::KivSchedule(this, &Lv_1_Pop_the_Mouse::fun_ProgressFill);
    setUpFrame();
}

bool Lv_1_Pop_the_Mouse::TouchesBegan(const Touch&) {
    game.Lv1_First_Tap = 1;
    return true;
}

void Lv_1_Pop_the_Mouse::fun_StartTimer() {
    if (game.Lv1_First_Tap == 0) return;
    fun_StartClock();
    KivTimer::KivUnschedule(this, &Lv_1_Pop_the_Mouse::fun_StartTimer);
}

void Lv_1_Pop_the_Mouse::fun_GeneratePattern() {
    game.Lv1_Char_No_Of_Tap = 0;
    const std::vector<Vec2> points = fun_CreatePattern(stage);
    stage_size = static_cast<int>(points.size());
    const std::vector<bool> wearers = pickMice(stage_size, kHeadgear[stage].count, kHeadgear[stage].range);
    int& next_wearer_tag = stage < kFirstHelmetStage ? next_cap_tag : next_helmet_tag;
    for (int i = 0; i < stage_size; ++i) {
        const int tag = wearers[i] ? next_wearer_tag++ : next_plain_tag++;
        dealMouse(this, points[i], tag, kGray, &Lv_1_Pop_the_Mouse::fun_CheckTap);
    }
    if (++stage == kStageCount) stage = kFirstHelmetStage;
}

/// Of several quick pops only the last mouse is removed here; the others have parked themselves.
void Lv_1_Pop_the_Mouse::fun_CheckTap() {
    if (Node* popped = child(game.Lv1_Char_Tap_Tag)) popped->removeFromParent();
    game.Lv1_Char_Tap_Tag = 0;
    if (game.Lv1_Char_No_Of_Tap == stage_size) {
        fun_GeneratePattern();
        seconds_left += config.bonus_seconds;
        showSeconds();
        KivTimer::KivScheduleOnce(this, &Lv_1_Pop_the_Mouse::fun_1SecPlusAction, 0);
    }
    KivTimer::KivUnschedule(this, &Lv_1_Pop_the_Mouse::fun_CheckTap);
}
