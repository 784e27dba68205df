#include "tests/support/BusyChild.h"

#include <algorithm>

namespace {

constexpr int kStepsBetweenTaps = 6;

/// What is played with but is no button.
constexpr std::array kToys{"L5_Candy", "L8_Stand", "L14_Bubbl", "Lv16_pump", "LVL_Level_"};
/// The buttons that interrupt or leave a level.
constexpr std::array kWaysOut{"mouse_Pause_button", "mouse_Help_button", "pause_"};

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
