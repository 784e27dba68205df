#pragma once

#include <vector>

#include "Classes/character/Character.h"
#include "Classes/levels/TagRange.h"

// Levels 1, 3, 12 and 17 are played in stages: a crowd of small mice is dealt, tapped away and dealt again.

inline constexpr float mouse_scale = 0.1f;
inline constexpr float layout_factor = 1 / mouse_scale;

/// Levels 1, 3 and 12 have this many stages.
inline constexpr int kStageCount = 17;

/// The build point of a mouse that is to show at `offset` from the middle of the screen.
Vec2 buildPointAt(Vec2 offset);

/// The build points of that stage's mice in levels 1 and 3. Their order matters: special mice are picked by
/// index.
std::vector<Vec2> fun_CreatePattern(int stage);

/// For each of `mice`, whether it is one of `count` picked at random among the first `range`.
std::vector<bool> pickMice(int mice, int count, int range);

/// Adds a small mouse to the level, which finds it again by `tag`. After a tap on the mouse, its tap rule
/// schedules `stage_check` on the level.
Character* dealMouse(Node* level, Vec2 build_point, int tag, int colour,
                     std::optional<Handler> stage_check = {});

/// The mice of a level that deals them by colour. No tag is used twice in a run.
class Crowd : public TagRange<Character> {
public:
    explicit Crowd(Node* level, std::optional<Handler> stage_check = {})
        : TagRange(level, 10000), level(level), stage_check(stage_check) {}

    void deal(Vec2 build_point, int colour);
    /// Violet and green in even stages, pink and red in odd ones; `count` mice take the first of the two.
    void dealInTwoColours(const std::vector<Vec2>& build_points, int stage, int count);
    void removeAll();

private:
    Node* level;
    std::optional<Handler> stage_check;
};
