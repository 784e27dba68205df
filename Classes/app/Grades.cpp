/*
 * Turns scores into cheese grades by one table, which also names the settings key of each grade.
 * Grading, loading and saving all look the level up through gradingOf(), so a level missing from
 * the table has no grade anywhere.
 */
#include "Classes/app/Grades.h"

#include <algorithm>
#include <array>

#include "Classes/app/Saved.h"
#include "engine/Engine.h"

namespace {

struct Grading {
    int level;
    const char* key;
    // Must ascend, since gradeOf() searches them by halves.
    std::array<int, kMostCheeses> thresholds;
};

constexpr std::array<Grading, 15> kGradings{{
    {1, L1_Earn_Cheeze, {30, 60, 90, 120, 150}},
    {2, L2_Earn_Cheeze, {50, 100, 150, 200, 250}},
    {3, L3_Earn_Cheeze, {50, 100, 200, 250, 350}},
    {4, L4_Earn_Cheeze, {100, 150, 220, 300, 400}},
    {5, L5_Earn_Cheeze, {20, 30, 50, 75, 80}},
    {6, L6_Earn_Cheeze, {20, 30, 40, 60, 80}},
    {7, L7_Earn_Cheeze, {50, 100, 200, 300, 400}},
    {8, L8_Earn_Cheeze, {20, 40, 60, 100, 150}},
    {9, L9_Earn_Cheeze, {20, 40, 60, 100, 150}},
    {10, L10_Earn_Cheeze, {20, 40, 60, 80, 100}},
    {12, L12_Earn_Cheeze, {50, 100, 200, 300, 400}},
    {13, L13_Earn_Cheeze, {10, 20, 40, 60, 80}},
    {14, L14_Earn_Cheeze, {20, 30, 40, 60, 80}},
    {15, L15_Earn_Cheeze, {100, 200, 300, 400, 500}},
    {17, L17_Earn_Cheeze, {20, 35, 75, 100, 125}},
}};

// Null for levels 11, 16 and 18, which have no row; callers must check.
const Grading* gradingOf(int level) {
    const auto found = std::ranges::find(kGradings, level, &Grading::level);
    return found == kGradings.end() ? nullptr : &*found;
}

}  // namespace

// Counts the thresholds that the score has reached. In level 1 a score of 60 passes 30 and 60 and
// earns 2, while 59 earns 1.
int gradeOf(int level, int score) {
    const Grading* grading = gradingOf(level);
    if (!grading) return 0;
    return static_cast<int>(std::ranges::upper_bound(grading->thresholds, score) -
                            grading->thresholds.begin());
}

int savedGrade(int level) {
    const Grading* grading = gradingOf(level);
    // A stored number outside 0 to 5 is pulled back into range, so it cannot upset the total.
    return grading ? std::clamp(engine::settings().getInt(grading->key), 0, kMostCheeses) : 0;
}

void saveGrade(int level, int grade) {
    if (const Grading* grading = gradingOf(level)) save(grading->key, grade);
}

int cheeseTotal() {
    int total = 0;
    for (const Grading& grading : kGradings) total += savedGrade(grading.level);
    return total;
}
