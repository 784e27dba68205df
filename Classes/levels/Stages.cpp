/*
 * Works out where a stage's small mice go and puts them into a level. Screen offsets from a fixed
 * table become build points ten times as far from the middle, to suit mice drawn at a tenth of
 * their size. Places and the random choice of special mice share one index. `Crowd` gives each
 * mouse its tag and finds it again by that tag.
 */
#include "Classes/levels/Stages.h"

#include "Classes/app/Screen.h"

namespace {

struct Layout {
    /// Offsets from the middle of the screen.
    std::vector<Vec2> offsets;
    /// To the right, in the puppet's space.
    float nudge = 0;
};

// clang-format off
const std::array<Layout, 9> kLayouts{{
    {{{-70, 85}, {-70, -85}, {70, 85}, {70, -85}}},
    {{{0, 85}, {0, -85}, {-120, 85}, {-120, -85}, {120, 85}, {120, -85}}},
    {{{-70, 85}, {-70, -85}, {70, 85}, {70, -85}, {-200, 85}, {-200, -85}, {200, 85}, {200, -85}}},
    {{{0, 170}, {0, -170}, {-120, 170}, {-120, -170}, {120, 170}, {120, -170}, {0, 0}, {-120, 0}, {120, 0}}},
    {{{0, 85}, {0, -85}, {-120, 85}, {-120, -85}, {120, 85}, {120, -85},
      {-240, 85}, {-240, -85}, {240, 85}, {240, -85}}},
    {{{-70, 0}, {70, 0}, {-200, 0}, {200, 0},
      {-70, 170}, {70, 170}, {-200, 170}, {200, 170},
      {-70, -170}, {70, -170}, {-200, -170}, {200, -170}}},
    {{{0, -85}, {-120, -85}, {-240, -85}, {-360, -85}, {120, -85}, {240, -85}, {360, -85},
      {0, 85}, {-120, 85}, {-240, 85}, {-360, 85}, {120, 85}, {240, 85}, {360, 85}}},
    {{{0, 0}, {-120, 0}, {-240, 0}, {120, 0}, {240, 0},
      {0, -170}, {-120, -170}, {-240, -170}, {120, -170}, {240, -170},
      {0, 170}, {-120, 170}, {-240, 170}, {120, 170}, {240, 170}}, 20},
    {{{-60, 0}, {-185, 0}, {-300, 0}, {-420, 0}, {60, 0}, {185, 0}, {300, 0}, {420, 0}}},
}};
// clang-format on

}  // namespace

// An offset of {-70, 85} becomes {-700, 850} from the centre.
Vec2 buildPointAt(Vec2 offset) { return kCentre + offset * layout_factor; }

std::vector<Vec2> fun_CreatePattern(int stage) {
    // The table starts over after nine stages: stage 9 uses layout 0 again, and stage 16 uses
    // layout 7.
    const Layout& layout = kLayouts[stage % kLayouts.size()];
    std::vector<Vec2> points;
    // The nudge is added after the scaling, so 20 shifts a mouse by only 2 points on the screen.
    for (Vec2 offset : layout.offsets) points.push_back(buildPointAt(offset) + Vec2{layout.nudge, 0});
    return points;
}

// `range` must not exceed `mice`, since the drawn numbers index the list directly. With 6 mice and
// a range of 4, the last two are never picked.
std::vector<bool> pickMice(int mice, int count, int range) {
    std::vector<bool> picked(mice);
    for (int index : randomDistinct(count, range)) picked[index] = true;
    return picked;
}

Character* dealMouse(Node* level, Vec2 build_point, int tag, int colour, std::optional<Handler> stage_check) {
    Character* mouse = Character::addTo(level, 10, build_point, tag, colour, {mouse_scale, mouse_scale});
    mouse->setTag(tag);
    mouse->stage_check = stage_check;
    return mouse;
}

void Crowd::deal(Vec2 build_point, int colour) {
    // `nextTag` only looks at the number; `enrol` sets that same tag and moves on to the next.
    enrol(dealMouse(level, build_point, nextTag(), colour, stage_check));
}

void Crowd::dealInTwoColours(const std::vector<Vec2>& build_points, int stage, int count) {
    const auto [first, second] = stage % 2 == 0 ? std::pair{kViolet, kGreen} : std::pair{kPink, kRed};
    const int size = static_cast<int>(build_points.size());
    const std::vector<bool> picked = pickMice(size, count, size);
    for (int i = 0; i < size; ++i) deal(build_points[i], picked[i] ? first : second);
}

void Crowd::removeAll() {
    // The tag counter is not set back, so the next crowd's tags carry on from here.
    for (Character* mouse : alive()) mouse->removeFromParent();
}
