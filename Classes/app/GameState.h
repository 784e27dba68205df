#pragma once

#include "Classes/kit/Types.h"

/// All that one scene hands to the next, apart from what is saved. It lasts as long as the process.
struct GameState {
    /// 1 to 18; set by each level as it is built.
    int Current_Level = 0;
    int Current_Level_Score = 0;
    /// Set at time-up, for the level-complete popup.
    int Current_Level_BestScore = 0;
    /// 1 from a pause press until the pause screen, or the level, is left.
    int Game_pause = 0;
    /// 1 while sound is on.
    int music = 1;
    /// Whether this run's host has reported the asset pack.
    bool pack_mounted = false;

    // 0: the level shows its hint when it is built. 1: it has. 10: the help button has been used.
    int L1_Hint = 0, L2_Hint = 0, L3_Hint = 0, L4_Hint = 0, L5_Hint = 0, L6_Hint = 0, L7_Hint = 0,
        L8_Hint = 0, L9_Hint = 0;
    int L10_Hint = 0, L11_Hint = 0, L12_Hint = 0, L13_Hint = 0, L14_Hint = 0, L15_Hint = 0, L16_Hint = 0,
        L17_Hint = 0, L18_Hint = 0;

    /// 1 once the level strip has played its opening slide.
    int Level_Once = 0;
    /// Where the level strip rests.
    Vec2 layer_Level_Pos;

    // The wide layout: layers are squeezed in x, and what belongs at an edge moves outward.
    bool isIphone5 = false;
    int I5_Width = 0;

    // Shared between one level and its mice.

    /// 1 from the player's first action.
    int Lv1_First_Tap = 0;
    /// Mice popped in this stage.
    int Lv1_Char_No_Of_Tap = 0;
    /// The mouse popped last, until the level has removed it.
    int Lv1_Char_Tap_Tag = 0;
    /// The colours and tags of the two mice being held; 0 for none.
    int L12_Touch1 = 0, L12_Touch1_tag = 0, L12_Touch2 = 0, L12_Touch2_tag = 0;
    /// 0 during the race, then 1 for left or 2 for right.
    int L16_Winner = 0;
    /// The free spot, as a mouse's build point.
    Vec2 L17_Empty_Position;
    /// Lifts the mice onto their balls.
    Vec2 L17_Offset;

    /// As after a visit to the home screen: every level shows its hint again.
    void resetHints();
    void clearHeldPair() { L12_Touch1 = L12_Touch1_tag = L12_Touch2 = L12_Touch2_tag = 0; }
};

extern GameState game;
