#pragma once

#include <string>

#include "Classes/kit/Types.h"

// Pieces that several screens show.

inline constexpr Colour kOrangeText{204, 102, 0};

/// The plaque in the top right corner with all the cheeses earned; the number lies one depth above it.
void fun_countTotal_Cheeze(Node* screen, int depth);

/// Five cheese outlines and, over them, the bar that fills them.
ProgressBar* addCheeseBar(Node* parent, Vec2 position, float scale, int backDepth, int fillDepth);
void showGrade(ProgressBar* bar, int grade);

/// The dimming, the board and its heading, as the pause screen and the level-complete popup have them.
void addPopupBoard(Node* screen, const std::string& title, float titlePoints, float titleY);

/// Switches all sound on, with a click, or off.
void toggleSound();
/// The sound button's picture for that state.
const char* soundPicture(bool on);
