#pragma once

#include <string>
#include <vector>

#include "Classes/kit/Types.h"

/// The game's rounded everyday font.
inline constexpr const char* kMainFont = "debussy.ttf";

/// White text, centred on `position`.
Label* addLabel(Node* parent, const std::string& text, const std::string& font, float points, Vec2 position,
                int depth);

/// `number` written into a printf pattern such as "Hint_%d.png".
std::string numbered(const char* pattern, int number);

/// The same for each number from `first` to `last`.
std::vector<std::string> numbered(const char* pattern, int first, int last);
