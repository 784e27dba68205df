/*
 * Names the settings keys and declares the save() overloads that write them. Grades.cpp pairs each
 * grade key with its level, and GameApp writes the scale and ad keys anew at every launch.
 */
#pragma once

#include <string>

// What the game keeps in the settings store.

// The best score and its cheese grade, for each scored level.
inline constexpr const char *L1_Earn_Score = "L1_Earn_Score", *L1_Earn_Cheeze = "L1_Earn_Cheeze";
// The text of a key is what finds the value in a player's existing store: change it and the saved
// scores and grades no longer turn up. The constants may be renamed freely.
inline constexpr const char *L2_Earn_Score = "L2_Earn_Score", *L2_Earn_Cheeze = "L2_Earn_Cheeze";
inline constexpr const char *L3_Earn_Score = "L3_Earn_Score", *L3_Earn_Cheeze = "L3_Earn_Cheeze";
inline constexpr const char *L4_Earn_Score = "L4_Earn_Score", *L4_Earn_Cheeze = "L4_Earn_Cheeze";
inline constexpr const char *L5_Earn_Score = "L5_Earn_Score", *L5_Earn_Cheeze = "L5_Earn_Cheeze";
inline constexpr const char *L6_Earn_Score = "L6_Earn_Score", *L6_Earn_Cheeze = "L6_Earn_Cheeze";
inline constexpr const char *L7_Earn_Score = "L7_Earn_Score", *L7_Earn_Cheeze = "L7_Earn_Cheeze";
inline constexpr const char *L8_Earn_Score = "L8_Earn_Score", *L8_Earn_Cheeze = "L8_Earn_Cheeze";
inline constexpr const char *L9_Earn_Score = "L9_Earn_Score", *L9_Earn_Cheeze = "L9_Earn_Cheeze";
inline constexpr const char *L10_Earn_Score = "L10_Earn_Score", *L10_Earn_Cheeze = "L10_Earn_Cheeze";
// Levels 11, 16 and 18 have no keys, just as they have no row in the grading table.
inline constexpr const char *L12_Earn_Score = "L12_Earn_Score", *L12_Earn_Cheeze = "L12_Earn_Cheeze";
inline constexpr const char *L13_Earn_Score = "L13_Earn_Score", *L13_Earn_Cheeze = "L13_Earn_Cheeze";
inline constexpr const char *L14_Earn_Score = "L14_Earn_Score", *L14_Earn_Cheeze = "L14_Earn_Cheeze";
inline constexpr const char *L15_Earn_Score = "L15_Earn_Score", *L15_Earn_Cheeze = "L15_Earn_Cheeze";
inline constexpr const char *L17_Earn_Score = "L17_Earn_Score", *L17_Earn_Cheeze = "L17_Earn_Cheeze";

inline constexpr const char* kPackLoadedKey = "isObbLoaded";
inline constexpr const char* kScaleRatioKey = "Scale_Ratio";
inline constexpr const char* kAdAtBottomKey = "Ad_Gravity_Bottom";

// Each write goes to disk at once: a child does not quit a game politely.
void save(const std::string& key, bool value);
// The type of the argument picks the overload, and so how the value is stored: 1.f is kept as a
// float, 1 as an int. A double such as 1.0 is ambiguous and does not compile, but a pointer, even
// a string literal, quietly becomes a bool.
void save(const std::string& key, int value);
void save(const std::string& key, float value);
