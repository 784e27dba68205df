#pragma once

#include <vector>

// Every random choice of the game comes from the engine's one generator, so a seed repeats a whole run.
// C++ leaves the order of a call's arguments open: where two draws meet, make them in separate statements.

/// 0 to `count` - 1.
int randomBelow(int count);

float randomBetween(float low, float high);

/// `count` different indices below `range`, in the order drawn.
std::vector<int> randomDistinct(int count, int range);
