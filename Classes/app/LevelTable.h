#pragma once

inline constexpr int kLevelCount = 18;

/// Fades into a fresh run of that level. A number without a level does nothing.
void startLevel(int level_number);
