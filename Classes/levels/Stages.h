#pragma once

#include <vector>

#include "Classes/character/Character.h"

// Levels 1, 3, 12 and 17 are played in stages: a crowd of small mice is dealt, tapped away and dealt again.

inline constexpr float mouse_scale = 0.1f;
inline constexpr float layout_factor = 1 / mouse_scale;

/// Levels 1 and 3 have this many stages, on the same layouts.
inline constexpr int kStageCount = 17;

/// The build point of a mouse that is to show at `offset` from the middle of the screen.
Vec2 buildPointAt(Vec2 offset);

/// The build points of that stage's mice. Their order matters: special mice are picked by index.
std::vector<Vec2> stageLayout(int stage);

/// For each of `mice`, whether it is one of `count` picked at random among the first `range`.
std::vector<bool> pickMice(int mice, int count, int range);

/// Adds a small mouse to the level, which finds it again by `tag`. After a tap on the mouse, its tap rule
/// schedules `stage_check` on the level.
Character* dealMouse(Node* level, Vec2 build_point, int tag, int colour,
                     std::optional<Handler> stage_check = {});
