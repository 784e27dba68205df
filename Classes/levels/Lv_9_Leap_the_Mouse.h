#pragma once

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/TagRange.h"

/// Level 9: two buttons jump the mouse up to the left or right, from stand to stand. A broken stand drops it,
/// which costs time but no points. A watch adds two seconds.
class Lv_9_Leap_the_Mouse final : public Level<Lv_9_Leap_the_Mouse> {
public:
    Lv_9_Leap_the_Mouse();

private:
    static constexpr int kStartColumn = 4;

    void fun_Set_Character();
    void fun_Generate_Pattern();
    void addRowPair();
    void addRow(bool has_watch);

    void fun_btn_LeftAction() { jump(left_item, -1, "ratty jumps left.mp3"); }
    void fun_btn_RightAction() { jump(right_item, 1, "ratty jumps right.mp3"); }
    void jump(Button* item, int way, const char* sound);
    void fun_Move_bg_Down();
    void fun_Stand_Check();
    void fallThrough(Sprite* stand);
    void fun_find_new_Stand();
    void fun_Touch_off() { enableMenus(kControlMenus, false); }
    void fun_Toouch_On() { enableMenus(kControlMenus, true); }

    /// Holds the background, which sinks more slowly than the stands.
    Layer* scroll_layer = nullptr;
    Button* left_item = nullptr;
    Button* right_item = nullptr;
    Character* mouse = nullptr;
    // Row by row, and from left to right within a row.
    TagRange<> whole_stands{this, 10000};
    TagRange<> broken_stands{this, 20000};
    TagRange<> watches{this, 30000};

    int rows_built = 0;
    // Where the mouse stands, or is jumping to. Columns run from 1 to 7.
    int mouse_row = 0;
    int mouse_column = kStartColumn;
};
