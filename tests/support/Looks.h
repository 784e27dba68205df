#pragma once

#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "Classes/kit/Types.h"

class Character;
class Driver;
class Player;

// How tests of many parts look at the game, said once. The comparisons are the tests' own, so that a slip in
// the game's own comparisons cannot hide behind them.

/// How far a squeezed layer moves what it holds to its left or right edge, outward, so that it stands near
/// the edge of the wider screen.
inline constexpr float kEdgeMargin = 127.6f;

/// Within a hundredth of a point.
inline bool isNear(float value, float to) { return std::abs(value - to) < 0.01f; }
inline bool isNear(Vec2 point, Vec2 to) { return (point - to).length() < 0.01f; }

MATCHER_P2(IsNear, x, y, "") { return isNear(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}); }

/// Level 17: the ball that the mouse stands on, or null.
const Sprite* ballUnder(const Player& player, const Character* mouse);

/// Air hockey: the number that shows over red's end of the table and the one over gray's, or -1 for none.
std::array<int, 2> hockeyScores(const Driver& driver);
