/*
 * Defines the one `game` that the screens share, and sets its eighteen hint flags to 0.
 */
#include "Classes/app/GameState.h"

GameState game;

void GameState::resetHints() {
    L1_Hint = L2_Hint = L3_Hint = L4_Hint = L5_Hint = L6_Hint = L7_Hint = L8_Hint = L9_Hint = 0;
    L10_Hint = L11_Hint = L12_Hint = L13_Hint = L14_Hint = L15_Hint = L16_Hint = L17_Hint = L18_Hint = 0;
}
