/*
 * Prints points and colours in test failures; GoogleTest finds `PrintTo` through the argument's
 * namespace.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/Geometry.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

// The unary `+` prints a char-sized channel as a number.
inline void PrintTo(Colour c, std::ostream* out) {
    *out << "rgba(" << +c.red << ", " << +c.green << ", " << +c.blue << ", " << +c.alpha << ')';
}

}  // namespace engine
