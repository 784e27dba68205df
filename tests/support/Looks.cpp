/*
 * Reads level 17's balls and the air hockey scores off what is on screen, by place.
 */
#include "tests/support/Looks.h"

#include "tests/support/Player.h"

const Sprite* ballUnder(const Player& player, const Character* mouse) {
    // The feet stand this far below the body point.
    const Vec2 feet = mouse->bodyPointIn(&player.level()) - Vec2{2.5f, 85.5f};
    for (const Sprite* ball : player.shown("L17_")) {
        if (ball->depth() == 4 && isNear(ball->position(), feet)) return ball;
    }
    return nullptr;
}

std::array<int, 2> hockeyScores(const Driver& driver) {
    constexpr float kCentreLine = 503.5f;
    std::array<int, 2> scores{-1, -1};
    for (const Label* label : driver.all<Label>()) {
        // Place alone tells the scores apart: y 725 with x 443.5 or 563.5, within a hundredth.
        // `std::stoi` throws if a label there does not start with a number.
        if (!isNear(label->y(), 725) || !Driver::isShown(label)) continue;
        if (isNear(label->x(), kCentreLine - 60)) scores[0] = std::stoi(label->text());
        if (isNear(label->x(), kCentreLine + 60)) scores[1] = std::stoi(label->text());
    }
    return scores;
}
