// Level 15's course: hurdles and rocks take turns, each followed by a pattern of cheese and perhaps a pickup.

#include "Classes/levels/FlappyFruit.h"

namespace {

// Each piece's offset from the middle of its pattern.
// clang-format off
constexpr Vec2 kZigzag[]{
    {0, 0}, {80, 80}, {160, 160}, {-80, -80}, {-160, -160}, {240, 80}, {320, 0}, {400, -80}, {480, -160}};
constexpr Vec2 kSmallCross[]{{0, 0}, {-80, 80}, {80, 80}, {-80, -80}, {80, -80}};
constexpr Vec2 kBigCross[]{
    {0, 0}, {-80, 80}, {-160, 160}, {80, 80}, {160, 160}, {-80, -80}, {-160, -160}, {80, -80}, {160, -160}};
constexpr Vec2 kDiamond[]{{0, 165}, {-110, 55}, {0, 55}, {110, 55}, {-110, -55}, {0, -55}, {110, -55}, {0, -165}};
constexpr Vec2 kBow[]{
    {0, 0},
    {-80, 80}, {-160, 160}, {-240, 80}, {-320, 0}, {-80, -80}, {-160, -160}, {-240, -80},
    {80, 80}, {160, 160}, {240, 80}, {310, 0}, {80, -80}, {160, -160}, {240, -80}};
constexpr Vec2 kBlock[]{
    {-170, 150}, {-170, 50}, {-170, -50}, {-170, -150}, {170, 150}, {170, 50}, {170, -50}, {170, -150},
    {-85, 100}, {-85, 0}, {-85, -100}, {85, 100}, {85, 0}, {85, -100},
    {0, 150}, {0, 50}, {0, -50}, {0, -150}};
constexpr Vec2 kTunnel[]{
    {-50, 200}, {-150, 200}, {-250, 200}, {50, 200}, {150, 200}, {250, 200},
    {0, 110}, {-100, 110}, {-200, 110}, {-300, 110}, {100, 110}, {200, 110}, {300, 110},
    {-50, -110}, {-150, -110}, {-250, -110}, {50, -110}, {150, -110}, {250, -110},
    {-100, -200}, {-200, -200}, {100, -200}, {200, -200}, {0, -200}};
// clang-format on
constexpr std::array<std::span<const Vec2>, 7> kShapes{kZigzag, kSmallCross, kBigCross, kDiamond,
                                                       kBow,    kBlock,      kTunnel};

/// The course is built faster than it is flown; this bounds how far ahead it gets.
constexpr std::size_t kMostChildren = 100;

constexpr Vec2 cheeseCentreAfter(float obstacle_x) { return {obstacle_x + 500, 510}; }

/// A whole number from `low` to `high`, both included.
float randomWhole(int low, int high) { return static_cast<float>(low + randomBelow(high - low + 1)); }

/// Whatever is worth collecting wobbles.
void wobble(Sprite* prize, float scale) {
    const float squashed = scale * 0.9f;
    prize->setScale(scale);
    prize->run(
        loopOf(KivScaleTo::applyScale(0.1f, scale, squashed), KivScaleTo::applyScale(0.1f, squashed, scale)));
}

}  // namespace

void FlappyFruit::Create_Wall() {
    if (scroll_layer->children().size() > kMostChildren) return;
    if (next_kind == Obstacle::hurdle) addHurdleStretch();
    else addRockStretch();
}

void FlappyFruit::addHurdleStretch() {
    next_kind = Obstacle::rock;
    const float x = next_x;
    hurdles.spawn("L10_Hurdle_3.png", {x, 210}, 0)->setScale(0.8f);
    leaveGap();
    addCheese(cheeseCentreAfter(x), kShapes[randomBelow(kShapes.size())]);

    const int draw = randomBelow(10);
    if (draw != 2 && draw != 6) return;
    const float watch_x = x + randomWhole(250, 275);
    const float watch_y = draw == 2 ? randomWhole(550, 650) : randomWhole(350, 450);
    wobble(time_pickups.spawn("Lv2_tIMR.png", {watch_x, watch_y}, 3), 1);
}

void FlappyFruit::addRockStretch() {
    next_kind = Obstacle::hurdle;
    const Vec2 centre = cheeseCentreAfter(next_x);
    Sprite* rock = rocks.spawn("L4_Object1.png", {next_x, randomWhole(550, 700)}, 0);
    rock->setRotation(randomWhole(0, 359));
    rock->setScale(0.3f);
    leaveGap();
    addCheese(centre, kZigzag);

    if (randomBelow(6) != 3) return;
    const float lead = randomBetween(150, 200);
    wobble(speed_pickups.spawn("L10_aRROW.png", centre - Vec2{lead, randomWhole(-30, 30)}, 3), 1);
}

void FlappyFruit::leaveGap() { next_x += randomWhole(800, 1100); }

void FlappyFruit::addCheese(Vec2 centre, std::span<const Vec2> shape) {
    for (Vec2 offset : shape) wobble(cheeses.spawn("Achievments_Cheese.png", centre + offset, 3), 0.5f);
}

/// The pickups go too: left lying, they would in time use up the room that the course ahead needs.
void FlappyFruit::fun_Remove_Fruit() {
    for (TagRange<>* kind : {&cheeses, &hurdles, &rocks, &time_pickups, &speed_pickups}) {
        kind->removeIf(
            [this](const Sprite* thing) { return scroll_layer->toScreen(thing->position()).x < -400; });
    }
}
