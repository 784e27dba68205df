#pragma once

#include "tests/films/Film.h"

// Each film plays as a child would: every control, right and wrong moves, help and the pause screen in the
// middle of a move, on to time-up, the popup and Replay. One file of scripts/ each.

void filmScreens(Film& film);
void filmLevel1(Film& film);
void filmLevel2(Film& film);
void filmLevel3(Film& film);
void filmLevel4(Film& film);
void filmLevel5(Film& film);
void filmLevel6(Film& film);
void filmLevel7(Film& film);
void filmLevel8(Film& film);
void filmLevel9(Film& film);
void filmLevel10(Film& film);
void filmLevel11(Film& film);
void filmLevel12(Film& film);
void filmLevel13(Film& film);
void filmLevel14(Film& film);
void filmLevel15(Film& film);
void filmLevel16(Film& film);
void filmLevel17(Film& film);
void filmLevel18(Film& film);
