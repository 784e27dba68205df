#pragma once

// A score earns 0 to 5 cheeses. The two-player levels have no grades: theirs read as 0 and are not saved.

inline constexpr int kMostCheeses = 5;

int gradeOf(int level, int score);
int savedGrade(int level);
void saveGrade(int level, int grade);

/// The saved grades of all levels together.
int cheeseTotal();
