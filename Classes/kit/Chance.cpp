/*
 * Turns the engine generator's raw numbers into an index, a float in a range, or a list of
 * different indices.
 */
#include "Classes/kit/Chance.h"

#include <algorithm>

#include "engine/Engine.h"

int randomBelow(int count) {
    // `count` must be above 0, since it is the divisor.
    return static_cast<int>(engine::random().next() % static_cast<unsigned>(count));
}

float randomBetween(float low, float high) {
    return static_cast<float>(low + (high - low) * (engine::random().next() / 4294967295.0));
}

std::vector<int> randomDistinct(int count, int range) {
    std::vector<int> picks;
    // Repeats are drawn again, so `count` must not exceed `range`, or the loop would never end.
    while (std::ssize(picks) < count) {
        const int pick = randomBelow(range);
        if (std::ranges::find(picks, pick) == picks.end()) picks.push_back(pick);
    }
    return picks;
}
