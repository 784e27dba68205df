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

// Air hockey's table on the screen: its centre line, and the middle and two corners of each goal's mouth.
constexpr float kCentreLine = 505.2f;
constexpr float kMouthMiddle = 362, kMouthLow = 290, kMouthHigh = 440;
constexpr float kBeyondLeftGoal = -80, kBeyondRightGoal = 1100;
constexpr int kShootingFinger = 10;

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
    for (int pump = 0; pump < kPumpsInARow && waysOut().empty(); ++pump) {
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
    for (int press = 0; press < kPressesInARow && waysOut().empty(); ++press) {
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

void BusyChild::shoot() {
    const std::vector<Sprite*> pucks = player_.shown("L18_Ball.png");
    std::vector<Character*> mice = player_.mice();
    if (pucks.empty() || mice.size() != 2) return;
    std::ranges::sort(mice, {}, [](const Character* mouse) { return Player::centreOf(mouse->mouse_body).x; });
    const Vec2 puck = Player::centreOf(pucks[0]);
    const bool left = puck.x < kCentreLine;
    const Vec2 keeper = Player::centreOf(mice[left ? 1 : 0]->mouse_body);
    const Vec2 corner{left ? kBeyondRightGoal : kBeyondLeftGoal,
                      keeper.y > kMouthMiddle ? kMouthLow : kMouthHigh};
    const Vec2 way = (corner - puck) * (1 / (corner - puck).length());
    player_.host().fingers().cancelAll();  // a mouse that another finger holds would not follow this one
    player_.touchDown(Player::centreOf(mice[left ? 0 : 1]->mouse_body), kShootingFinger);
    player_.touchMove(puck - way * 70, kShootingFinger);
    player_.step(8);
    player_.touchMove(puck + way * 300, kShootingFinger);
    player_.step(6);
    player_.touchUp(kShootingFinger);
}

std::vector<Vec2> BusyChild::waysOut() const {
    if (player_.shown("pause_Replay.png").empty()) return {};
    std::vector<Vec2> buttons;
    for (const Sprite* sprite : player_.shown("pause_")) {
        if (dynamic_cast<const Button*>(sprite)) buttons.push_back(Player::centreOf(sprite));
    }
    return buttons;
}
