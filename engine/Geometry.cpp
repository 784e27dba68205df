/*
 * Measures offsets and maps rectangles and points through a Transform.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

Rect Transform::apply(const Rect& rect) const {
    // All four corners count, since turning moves the edges: a quarter turn to the left maps {0,
    // 0, 2, 1} to {-1, 0, 0, 2}.
    const Vec2 a = apply(Vec2{rect.left, rect.bottom});
    const Vec2 b = apply(Vec2{rect.right, rect.bottom});
    const Vec2 c = apply(Vec2{rect.left, rect.top});
    const Vec2 d = apply(Vec2{rect.right, rect.top});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

Vec2 Transform::undo(Vec2 point) const {
    // With axes (2, 0) and (0, 4) and origin (10, 10) this is 8, and (14, 18) comes back as (2,
    // 2).
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {INFINITY, INFINITY};
    const Vec2 p = point - origin;
    return {(p.x * yAxis.y - p.y * yAxis.x) / area, (p.y * xAxis.x - p.x * xAxis.y) / area};
}

}  // namespace engine
