#include "tests/support/BusyChild.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStepsBetweenTaps = 6;

/// What is played with but is no button.
constexpr std::array kToys{"L5_Candy", "L8_Stand", "L14_Bubbl", "Lv16_pump", "LVL_Level_"};
/// The buttons that interrupt or leave a level.
constexpr std::array kWaysOut{"mouse_Pause_button", "mouse_Help_button", "pause_"};

/// The pad hopper's mouse stays put while the pads come to it, a hop at a time.
constexpr float kFrogX = 512, kHop = 200;

/// The fruit belt's fruits, each with the button that feeds it.
constexpr std::array<std::pair<const char*, const char*>, 5> kButtonOfFruit{{
    {"Lv6_candy_Red.png", "Lv6_thumb_Red_Candy.png"},
    {"Lv6_candy_Purple.png", "Lv6_thumb_Purple_Candy.png"},
    {"Lv6_candy_Green.png", "Lv6_thumb_Green_Candy.png"},
    {"Lv6_candy_Blues.png", "Lv6_thumb_Blue_Candy.png"},
    {"Lv6_candy_orange.png", "Lv6_thumb_Orange_Candy.png"},
}};
constexpr float kBeltY = 542;
/// How long a child waits for the belt to come to rest.
constexpr double kPatience = 0.5;

/// Under the time bubble, give or take.
constexpr float kAligned = 50;
constexpr int kPressesInARow = 4, kStepsBetweenPresses = 7;

constexpr int kPumpsInARow = 5, kStepsBetweenPumps = 3;

/// Air hockey's table, in the level's squeezed layer: each player keeps to one side of the centre line, and
/// scores in the goal at the other end.
constexpr float kCentreLineX = 503.5f;
constexpr float kGoalMouthY = 362.5f;
constexpr float kPastTheEnds = 180;
/// From clear of the puck to a little past it, at about the pace of a quick swipe.
constexpr float kRunUp = 160;
constexpr float kFollowThrough = 60;
constexpr int kSwipeSteps = 7;
/// Near the top of the table, clear of the goal mouth.
constexpr float kOutOfTheWayY = 570;
/// Long enough for a struck puck to cross the table.
constexpr int kFlightSteps = 15;
/// Fingers of their own, which no other play holds down.
constexpr int kStrikingFinger = 8, kKeepingFinger = 9;

bool isOneOf(const Sprite* sprite, const auto& files) {
    return std::ranges::any_of(files, [&](const char* file) { return sprite->file().starts_with(file); });
}

}  // namespace

void BusyChild::act() {
    if (below(kStepsBetweenTaps) != 0) return;
    const Vec2 target = somethingTempting(false);
    if (game.Current_Level != 18) return player_.tap(target);
    // Air hockey is played by dragging: this finger stays down until the next one.
    player_.touchUp();
    player_.touchDown(target);
    player_.touchMove(anywhere());
}

Vec2 BusyChild::anywhere() { return {static_cast<float>(below(1025)), static_cast<float>(below(769))}; }

Vec2 BusyChild::somethingTempting(bool mayLeave) {
    std::vector<Sprite*> things = player_.shown("");
    std::erase_if(things, [&](const Sprite* sprite) {
        if (isOneOf(sprite, kWaysOut)) return !mayLeave;
        return !dynamic_cast<const Button*>(sprite) && !isOneOf(sprite, kToys);
    });
    return things.empty() ? kCentre : Player::centreOf(things[below(static_cast<int>(things.size()))]);
}

bool BusyChild::playWell() {
    switch (game.Current_Level) {
        case 2: return hopForTheStopwatch();
        case 4: return steerForTheTimeBubble();
        case 6: return feedTheFrontFruit();
        case 16: return pumpOneBalloon();
        case 18: return strikeAtAGoal();
        default: return false;
    }
}

/// One of the two hops always lands on a pad; a stopwatch on either pad is worth the hop.
bool BusyChild::hopForTheStopwatch() {
    const auto isAhead = [this](const char* file, int steps) {
        return std::ranges::any_of(player_.shown(file), [steps](const Sprite* thing) {
            return std::abs(thing->x() - (kFrogX + kHop * static_cast<float>(steps))) < 1;
        });
    };
    const std::vector<Sprite*> single = player_.shown("Lv2_1Step.png"),
                               twice = player_.shown("Lv2_2Step.png");
    if (single.empty() || twice.empty()) return false;
    const bool padAhead = isAhead("Lv2_Paddle.png", 1) || isAhead("froge_stand", 1);
    const bool far = isAhead("Lv2_tIMR.png", 2) || (!padAhead && !isAhead("Lv2_tIMR.png", 1));
    player_.tap(far ? twice.front() : single.front());
    return true;
}

/// The fuller balloon, pumped a few times in a row.
bool BusyChild::pumpOneBalloon() {
    const Sprite* fuller = nullptr;
    for (const char* file : {"Lv16_Balloon_Big.png", "Lv16_Balloon_Big_green.png"}) {
        for (const Sprite* balloon : player_.shown(file)) {
            if (!fuller || balloon->scaleX() > fuller->scaleX()) fuller = balloon;
        }
    }
    std::vector<Sprite*> pumps = player_.shown("Lv16_pump_");
    if (!fuller || pumps.size() != 2) return false;
    const auto [left, right] = std::ranges::minmax(pumps, {}, [](const Sprite* pump) { return pump->x(); });
    for (int pump = 0; pump < kPumpsInARow; ++pump) {
        player_.tap(fuller->x() < kCentre.x ? left : right);
        player_.step(kStepsBetweenPumps);
    }
    return true;
}

/// Waits for the belt to come to rest, as its buttons sleep while it moves.
bool BusyChild::feedTheFrontFruit() {
    const auto awake = [this] {
        const std::vector<Sprite*> buttons = player_.shown("Lv6_thumb_");
        return !buttons.empty() && static_cast<const Menu*>(buttons.front()->parent())->isEnabled();
    };
    if (!player_.waitUntil(awake, kPatience)) return false;
    const Sprite* front = nullptr;
    const char* button = nullptr;
    for (const auto& [fruit, feeds] : kButtonOfFruit) {
        for (const Sprite* sprite : player_.shown(fruit)) {
            // One that is being eaten has left the belt.
            if (std::abs(sprite->y() - kBeltY) > 1 || (front && front->x() < sprite->x())) continue;
            front = sprite;
            button = feeds;
        }
    }
    if (!front) return false;
    player_.tap(player_.shown(button).at(0));
    return true;
}

/// Every press climbs as well, so the bubble comes nearer with each: the child presses again and again,
/// towards the bubble and zigzagging under it, until it is caught or has gone by.
bool BusyChild::steerForTheTimeBubble() {
    const std::vector<Sprite*> left = player_.shown("L4_left.png"), right = player_.shown("L4_Right.png");
    const std::vector<Sprite*> rockets = player_.sprites("L4_Main_Rocket.png");
    const std::vector<Sprite*> bubbles = player_.sprites("Lv2_tIMR.png");
    if (left.empty() || right.empty() || rockets.empty() || bubbles.empty()) return false;
    for (int press = 0; press < kPressesInARow; ++press) {
        const Vec2 rocket = Player::centreOf(rockets.front()), bubble = Player::centreOf(bubbles.front());
        // Once caught or passed, it comes round again only after a long climb.
        const bool ahead = bubbles.front()->isVisible() && bubble.y > rocket.y;
        if (press > 0 && !ahead) break;
        const float off = ahead ? bubble.x - rocket.x : 0;
        const bool leftward = std::abs(off) < kAligned ? below(2) == 0 : off < 0;
        player_.tap(leftward ? left.front() : right.front());
        player_.step(kStepsBetweenPresses);
    }
    return true;
}

/// Holds the other mouse out of the way, takes the paddle on the puck's side, runs up behind the puck and
/// swipes on through it towards the other end's goal.
bool BusyChild::strikeAtAGoal() {
    const std::vector<Sprite*> pucks = player_.shown("L18_Ball.png");
    std::vector<Sprite*> paddles = player_.sprites("L18_Ball_Shadow.png");
    std::erase_if(paddles, [](const Sprite* sprite) { return sprite->isVisible(); });  // the puck's shadow
    const bool won = !player_.shown("pause_Replay.png").empty();
    if (won || pucks.empty() || paddles.size() != 2) return false;
    const Vec2 puck = pucks.front()->position();
    const bool red = puck.x < kCentreLineX;
    auto [striker, keeper] =
        std::ranges::minmax(paddles, {}, [](const Sprite* paddle) { return paddle->x(); });
    if (!red) std::swap(striker, keeper);
    const Vec2 goal{red ? 1024 + kPastTheEnds : -kPastTheEnds, kGoalMouthY};
    const Vec2 way = (goal - puck) * (1 / (goal - puck).length());
    const Vec2 runUp = puck - way * kRunUp;

    player_.host().fingers().cancelAll();  // a finger that holds a paddle keeps it from any other
    player_.touchDown(Player::at(keeper->position()), kKeepingFinger);
    player_.step();
    player_.touchMove(Player::at({keeper->x(), kOutOfTheWayY}), kKeepingFinger);
    player_.touchDown(Player::at(striker->position()), kStrikingFinger);
    player_.step();
    player_.touchMove(Player::at(runUp), kStrikingFinger);
    player_.step(2);
    for (int move = 1; move <= kSwipeSteps; ++move) {
        const float part = static_cast<float>(move) / kSwipeSteps;
        player_.touchMove(Player::at(runUp + way * ((kRunUp + kFollowThrough) * part)), kStrikingFinger);
        player_.step();
    }
    player_.touchUp(kStrikingFinger);
    player_.step(kFlightSteps);
    player_.touchUp(kKeepingFinger);
    return true;
}
