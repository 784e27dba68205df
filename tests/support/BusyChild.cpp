#include "tests/support/BusyChild.h"

#include <algorithm>

namespace {

constexpr int kStepsBetweenTaps = 6;

/// What is played with but is no button.
constexpr std::array kToys{"L5_Candy", "L8_Stand", "L14_Bubbl", "Lv16_pump", "LVL_Level_"};
/// The buttons that interrupt or leave a level.
constexpr std::array kWaysOut{"mouse_Pause_button", "mouse_Help_button", "pause_"};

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
