#include "Classes/levels/Lv_9_Leap_the_Mouse.h"

#include <array>
#include <string_view>

namespace {

// The course repeats these rows, first to last. Each place is a column: '=' is a whole stand, 'x' a broken
// one.
// clang-format off
constexpr std::array<std::string_view, 30> kStandRows{
    " = = = ", "x = = x",
    " = x = ", "= = x =",
    " = = = ", "x = = x",
    " = x = ", "x = x =",
    " x = = ", "x = = =",
    " x = = ", "= = = =",
    " x = = ", "= = x =",
    " x = = ", "x = = x",
    " = x = ", "x = x =",
    " x = = ", "x x = =",
    " x = = ", "= = x =",
    " = = = ", "x = x =",
    " = x = ", "= x = =",
    " = x = ", "x = = =",
    " = x = ", "x = = x",
};
// clang-format on

constexpr int kColumnCount = 7;
constexpr float kColumnWidth = 116;
constexpr float kRowHeight = 200;
constexpr float kLandingY = 250;
constexpr Vec2 kWatchOffset{10, 40};
constexpr int kRowsAtStart = 300;
/// More than fit on the screen, so that nobody sees a row being added.
constexpr int kRowsAhead = 6;
constexpr float kJumpSeconds = 0.1f;
constexpr float kJumpHeight = 150;

constexpr float columnX(int column) { return 164 + kColumnWidth * static_cast<float>(column - 1); }

std::string_view standsOf(int row) { return kStandRows[row % kStandRows.size()]; }

int leftmostWholeColumn(int row) { return static_cast<int>(standsOf(row).find('=')) + 1; }

Sprite* findAt(TagRange<>& things, Vec2 spot) {
    return things.first([spot](const Sprite* thing) { return isAt(thing->position(), spot); });
}

}  // namespace

Lv_9_Leap_the_Mouse::Lv_9_Leap_the_Mouse() : Screen(9) {
    scroll_layer = KivLayer::layerAdd(this, 1);
    for (float copy : {0.f, 1.f}) {
        Sprite* background = KivImage::imageAdd(scroll_layer, "L9_bg.png", 512, 0, 1);
        background->setAnchor({0.5f, 0});
        background->setY(copy * background->size().height);
    }
    const float margin = edgeMargin();
    left_item =
        addControl("L9_Jump_left.png", {150 - margin, 150}, 30, [this] { fun_btn_LeftAction(); }).item;
    right_item =
        addControl("L9_Jump_right.png", {874 + margin, 150}, 30, [this] { fun_btn_RightAction(); }).item;
    fun_Set_Character();
    fun_Generate_Pattern();
    setUpFrame();
}

void Lv_9_Leap_the_Mouse::fun_Set_Character() {
    mouse = Character::addTo(this, 5, {512, -300}, 0, kGray, {0.12f, 0.12f});
}

void Lv_9_Leap_the_Mouse::fun_Generate_Pattern() {
    while (rows_built < kRowsAtStart) addRowPair();
}

/// One pair in ten has a watch, on either of its rows, but never under the mouse at the start.
void Lv_9_Leap_the_Mouse::addRowPair() {
    const int watch_row = randomBelow(10) == 4 ? randomBelow(2) : -1;
    addRow(watch_row == 0 && rows_built > 0);
    addRow(watch_row == 1);
}

void Lv_9_Leap_the_Mouse::addRow(bool has_watch) {
    const int row = rows_built++;
    const float y = kLandingY + kRowHeight * static_cast<float>(row - mouse_row);
    for (int column = 1; column <= kColumnCount; ++column) {
        const Vec2 spot{columnX(column), y};
        const char stand = standsOf(row)[column - 1];
        if (stand == '=') whole_stands.spawn("L9_Full_Stand.png", spot, 3);
        if (stand == 'x') broken_stands.spawn("L9_Broken_Stand.png", spot, 3);
        if (has_watch && column == leftmostWholeColumn(row)) {
            watches.spawn("L10_Watch.png", spot + kWatchOffset, 3)->setScale(0.5f);
        }
    }
}

void Lv_9_Leap_the_Mouse::jump(Button* item, int way, const char* sound) {
    const int column = mouse_column + way;
    if (column < 1 || column > kColumnCount) return;
    KivSound::playEffect(sound);
    mouse->Expression_Happy();
    fun_StartClock();
    fun_Touch_off();
    item->setScaleX(1);
    runInstead(item, buttonPulse());
    // The mouse only hops sideways; it is the course that comes down to meet it.
    const float x = mouse->x() + columnX(column) - columnX(mouse_column);
    mouse->run(KivJumpTo::applyJump(kJumpSeconds, x, mouse->y(), kJumpHeight, 1));
    mouse->hideShadowFor(kJumpSeconds);
    mouse_column = column;
    fun_Move_bg_Down();
}

void Lv_9_Leap_the_Mouse::fun_Move_bg_Down() {
    for (TagRange<>* kind : {&whole_stands, &broken_stands, &watches}) {
        for (Sprite* thing : kind->alive()) {
            thing->run(KivEaseOut::applyEaseOut(KivMoveBy::applyMove(kJumpSeconds, 0, -kRowHeight), 1));
        }
    }
    // New rows are made where this move would leave them, so they take no part in it.
    if (++mouse_row + kRowsAhead > rows_built) addRowPair();

    // Near the top of the upper picture, go back to the same view of the lower one.
    if (scroll_layer->y() <= -5248) scroll_layer->setY(-2184);
    scroll_layer->run(KivMoveBy::applyMove(kJumpSeconds, 0, -128));
    KivTimer::KivScheduleOnce(this, &Lv_9_Leap_the_Mouse::fun_Stand_Check, kJumpSeconds);
}

void Lv_9_Leap_the_Mouse::fun_Stand_Check() {
    const Vec2 feet{columnX(mouse_column), kLandingY};
    if (Sprite* watch = findAt(watches, feet + kWatchOffset)) {
        watch->run(KivSequence::applySequence(KivHide::create(), parking()));
        fun_AddBonusSeconds();
    }
    if (Sprite* broken = findAt(broken_stands, feet)) return fallThrough(broken);
    fun_Toouch_On();
    fun_ProgressFill();
}

void Lv_9_Leap_the_Mouse::fallThrough(Sprite* stand) {
    mouse->Expression_sad();
    fun_Touch_off();
    stand->run(KivMoveBy::applyMove(0.2f, 0, -300));
    runInstead(mouse, KivMoveBy::applyMove(0.2f, 0, -500));
    mouse->hideShadowFor(0.2f);
    KivTimer::KivScheduleOnce(this, &Lv_9_Leap_the_Mouse::fun_find_new_Stand, 0.5f);
}

/// The way back ends in a landing like any other: it scores, and takes the row's watch. Its landing check
/// wakes the buttons: a jump made before it would leave one check for two landings, while the course moves.
void Lv_9_Leap_the_Mouse::fun_find_new_Stand() {
    mouse_column = leftmostWholeColumn(mouse_row);
    mouse->run(KivJumpTo::applyJump(0.2f, columnX(mouse_column) - columnX(kStartColumn), 0, kJumpHeight, 1));
    mouse->hideShadowFor(0.2f);
    KivTimer::KivScheduleOnce(this, &Lv_9_Leap_the_Mouse::fun_Stand_Check, 0.3f);
}
