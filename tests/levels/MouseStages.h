#pragma once

#include "tests/support/GameTest.h"

/// A test of a level that deals crowds of small mice and looks at where each one stands.
class MouseStageTest : public GameTest {
protected:
    /// Where the mouse stands, as an offset from the middle of the level: its body shows a tenth of (25, 305)
    /// above and right of that point.
    Vec2 placeOf(const Character* mouse) const {
        const Vec2 place = mouse->bodyPointIn(&level()) - Vec2{2.5f, 30.5f} - Vec2{512, 384};
        return {std::round(place.x), std::round(place.y)};
    }
    std::vector<Vec2> placesOf(const std::vector<Character*>& crowd) const {
        std::vector<Vec2> places;
        for (const Character* mouse : crowd) places.push_back(placeOf(mouse));
        return places;
    }

    /// The shown picture of that name that is part of the mouse, or null.
    const Sprite* partOf(const Character* mouse, const std::string& file) const {
        for (const Sprite* part : shown(file)) {
            if (isPartOf(part, mouse)) return part;
        }
        return nullptr;
    }
};

// clang-format off
/// Where the mice of stages 0 to 8 of levels 1 and 3 stand, in the order they are dealt. Stages 9 to 16 repeat
/// stages 0 to 7; the mice of stages 7 and 16 stand 2 points further right.
inline const std::array<std::vector<Vec2>, 9> kCrowdLayouts{{
    {{-70, 85}, {-70, -85}, {70, 85}, {70, -85}},
    {{0, 85}, {0, -85}, {-120, 85}, {-120, -85}, {120, 85}, {120, -85}},
    {{-70, 85}, {-70, -85}, {70, 85}, {70, -85}, {-200, 85}, {-200, -85}, {200, 85}, {200, -85}},
    {{0, 170}, {0, -170}, {-120, 170}, {-120, -170}, {120, 170}, {120, -170}, {0, 0}, {-120, 0}, {120, 0}},
    {{0, 85}, {0, -85}, {-120, 85}, {-120, -85}, {120, 85}, {120, -85}, {-240, 85}, {-240, -85}, {240, 85},
     {240, -85}},
    {{-70, 0}, {70, 0}, {-200, 0}, {200, 0}, {-70, 170}, {70, 170}, {-200, 170}, {200, 170}, {-70, -170},
     {70, -170}, {-200, -170}, {200, -170}},
    {{0, -85}, {-120, -85}, {-240, -85}, {-360, -85}, {120, -85}, {240, -85}, {360, -85},
     {0, 85}, {-120, 85}, {-240, 85}, {-360, 85}, {120, 85}, {240, 85}, {360, 85}},
    {{2, 0}, {-118, 0}, {-238, 0}, {122, 0}, {242, 0}, {2, -170}, {-118, -170}, {-238, -170}, {122, -170},
     {242, -170}, {2, 170}, {-118, 170}, {-238, 170}, {122, 170}, {242, 170}},
    {{-60, 0}, {-185, 0}, {-300, 0}, {-420, 0}, {60, 0}, {185, 0}, {300, 0}, {420, 0}},
}};
// clang-format on

inline const std::vector<Vec2>& crowdLayoutOf(int stage) {
    return kCrowdLayouts.at(stage < 9 ? stage : stage - 9);
}
