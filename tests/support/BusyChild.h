#pragma once

#include <random>

#include "tests/support/Player.h"

/// Plays whatever level is running with great energy and, unless asked to play well, no plan, without ever
/// leaving it.
class BusyChild {
public:
    BusyChild(Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    /// Call before each step: now and then it taps or pushes something.
    void act();

    int below(int count) { return static_cast<int>(random_() % count); }
    /// Anywhere on the screen; unless it `mayLeave`, off the buttons that interrupt or leave a level, which
    /// a calm child presses only when it means to.
    Vec2 anywhere(bool mayLeave = true);
    /// The middle of something on screen that a child would try: a button, a mouse, a toy.
    Vec2 somethingTempting(bool mayLeave);
    /// In air hockey, the player on the puck's half takes their mouse behind the puck and strikes it at the
    /// corner of the far goal that the other mouse leaves open.
    void shoot();
    /// The middles of the buttons that leave the pause screen, the level-complete popup or a win layer, where
    /// one of them shows.
    std::vector<Vec2> waysOut() const;
    /// Plays for once as one who has learnt the level would, in the levels where what is worth doing is
    /// hard to come upon by chance: hops for a stopwatch, paints the mice alike, steers the rocket for the
    /// time bubble, feeds the fruit at the front of the belt, pops a pair of mice of one tint, pumps one
    /// balloon hard, moves a mouse towards its own ball. False where it sees nothing to do. It may step the
    /// game, for at most half a second.
    bool playWell();

private:
    bool hopForTheStopwatch();
    bool paintTheMiceAlike();
    bool feedTheFrontFruit();
    bool popAPair();
    bool pumpOneBalloon();
    bool placeAMouse();
    bool steerForTheTimeBubble();

    Player& player_;
    std::mt19937 random_;
};
