/*
 * Lays out a puzzle stage by stage: coloured balls on spots, a mouse on all spots but one, and a
 * win once the mice all sit on balls of their own colour. fun_Generate_Pattern places the balls,
 * deals the mice and puts the free spot in game.L17_Empty_Position. fun_Check_Pattern_Complete
 * compares the mice's slots with the balls, then scores and deals the next stage. The ball sprites
 * are made once and moved from stage to stage.
 */
#include "Classes/levels/Lv_17_Place_the_Mouse.h"

#include <algorithm>

namespace {

/// Each has the number of the colour of the mouse that belongs on it. The plain one ends up free.
enum Ball {
    ball_none = kGray,
    ball_blue = kViolet,
    ball_green = kGreen,
    ball_purple = kPink,
    ball_red = kRed
};

// In the order of the colour numbers, because balls is filled from this list and then indexed by
// them.
constexpr std::array kBallPictures{"L17_None1.png", "L17_Blue1.png", "L17_Green1.png", "L17_Purple1.png",
                                   "L17_Red1.png"};

struct Start {
    MouseColour colour;
    int spot;
};

// A ball can appear only once in a stage, since each colour has a single sprite and a second entry
// would just move it.
struct Stage {
    std::vector<Vec2> spots;
    /// One for each spot.
    std::vector<Ball> balls;
    /// None starts on its own ball.
    std::vector<Start> mice;
    // The one spot that no entry in mice names.
    int free_spot;
};

// clang-format off
const std::vector<Vec2> kTwo{{362, 384}, {662, 384}};
const std::vector<Vec2> kTriangle{{512, 454}, {362, 314}, {662, 314}};
const std::vector<Vec2> kRowOfThree{{512, 384}, {312, 384}, {712, 384}};
const std::vector<Vec2> kSquare{{342, 384}, {682, 384}, {342, 184}, {682, 184}};
const std::vector<Vec2> kDiamond{{512, 564}, {682, 384}, {342, 384}, {512, 204}};
const std::vector<Vec2> kStepDown{{322, 474}, {512, 474}, {512, 264}, {702, 264}};
const std::vector<Vec2> kStepUp{{702, 474}, {512, 474}, {512, 264}, {322, 264}};
const std::vector<Vec2> kRowOfFour{{432, 384}, {272, 384}, {592, 384}, {752, 384}};
const std::vector<Vec2> kCross{{512, 384}, {512, 564}, {332, 384}, {692, 384}, {512, 204}};

// In the second stage the green mouse stands on the red ball, the red one on the green, and the
// top spot is free. Green to the top, red to its ball, then green to its own solves it in three
// moves.
const std::array<Stage, 12> kStages{{
    {kTwo,        {ball_none, ball_red},                            {{kRed, 0}}, 1},
    {kTriangle,   {ball_none, ball_red, ball_green},                {{kGreen, 1}, {kRed, 2}}, 0},
    {kRowOfThree, {ball_none, ball_blue, ball_purple},              {{kPink, 1}, {kViolet, 2}}, 0},
    {kRowOfThree, {ball_none, ball_red, ball_purple},               {{kPink, 1}, {kRed, 2}}, 0},
    {kSquare,     {ball_none, ball_red, ball_purple, ball_green},   {{kPink, 0}, {kRed, 2}, {kGreen, 1}}, 3},
    {kDiamond,    {ball_none, ball_red, ball_blue, ball_green},     {{kViolet, 0}, {kRed, 2}, {kGreen, 1}}, 3},
    {kStepDown,   {ball_none, ball_purple, ball_blue, ball_green},  {{kViolet, 0}, {kPink, 2}, {kGreen, 1}}, 3},
    {kStepUp,     {ball_none, ball_purple, ball_red, ball_green},   {{kRed, 0}, {kPink, 2}, {kGreen, 1}}, 3},
    {kRowOfFour,  {ball_none, ball_purple, ball_red, ball_blue},    {{kRed, 0}, {kPink, 2}, {kViolet, 1}}, 3},
    {kRowOfFour,  {ball_none, ball_green, ball_red, ball_blue},     {{kRed, 0}, {kGreen, 2}, {kViolet, 1}}, 3},
    {kCross,      {ball_none, ball_green, ball_red, ball_blue, ball_purple},
                  {{kRed, 1}, {kPink, 2}, {kGreen, 3}, {kViolet, 4}}, 0},
    {kCross,      {ball_none, ball_purple, ball_red, ball_blue, ball_green},
                  {{kViolet, 1}, {kPink, 2}, {kGreen, 3}, {kRed, 4}}, 0},
}};
// clang-format on

/// The stages before this one only teach the puzzle, and do not come round again.
constexpr int kFirstRepeatedStage = 5;

Vec2 buildPointOn(Vec2 spot) { return buildPointAt(spot - kCentre); }

}  // namespace

Lv_17_Place_the_Mouse::Lv_17_Place_the_Mouse() : Screen(17) {
    addBackdrop(this, "L17_ipad.png");
    for (std::size_t colour = 0; colour < balls.size(); ++colour) {
        balls[colour] = KivImage::imageAdd(this, kBallPictures[colour], kParked.x, kParked.y, 4);
    }
    fun_Generate_Pattern();
    setUpFrame();
}

std::vector<Vec2> Lv_17_Place_the_Mouse::fun_Create_Pattern() const {
    std::vector<Vec2> points;
    for (Vec2 spot : kStages[stage - 1].spots) points.push_back(buildPointOn(spot));
    return points;
}

void Lv_17_Place_the_Mouse::fun_Generate_Pattern() {
    // stage counts from 1. After the twelfth it reaches 13 and goes back to 5, so the first four
    // are dealt once.
    if (stage > std::ssize(kStages)) stage = kFirstRepeatedStage;
    const Stage& plan = kStages[stage - 1];
    // All are parked first, because a stage need not use every colour and would otherwise keep
    // balls from the last one.
    for (Sprite* ball : balls) park(ball);
    for (std::size_t spot = 0; spot < plan.spots.size(); ++spot) {
        place(balls[plan.balls[spot]], plan.spots[spot]);
    }
    const std::vector<Vec2> points = fun_Create_Pattern();
    for (const auto& [colour, spot] : plan.mice) mice.deal(points[spot], colour);
    progress_count = static_cast<int>(plan.mice.size());
    game.L17_Empty_Position = points[plan.free_spot];
}

void Lv_17_Place_the_Mouse::fun_Check_Pattern_Complete() {
    const auto isHome = [this](const Character* mouse) {
        // The plain ball needs no test: with each mouse on its own ball, it is the spot left over.
        return isAt(mouse->slot_position, buildPointOn(balls[mouse->colour_index]->position()));
    };
    if (!std::ranges::all_of(mice.alive(), isHome)) return;

    // The old mice must go before the next deal, or they would be tested along with the new ones.
    // Scoring also comes before it, as the deal overwrites progress_count.
    mice.removeAll();
    fun_AddBonusSeconds();
    fun_ProgressFill();
    ++stage;
    fun_Generate_Pattern();
}
