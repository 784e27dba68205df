/*
 * Lets the player send a mouse over a grid of logs to collect candies. A tap is matched to a log's
 * hidden hit area, and the log is then jumped to or refused by its distance from `current_log`.
 * `current_log` and the candy's `log` change at the tap, so the rules run ahead of the pictures,
 * which catch up through actions. Once no candy is left on a log, a timer deals the next set.
 */
#include "Classes/levels/Lv_8_Treat_the_Mouse.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kColumns = 4;
/// Candies go on the logs before this one: the bottom right corner stays empty.
constexpr int kLogsWithCandy = 11;
constexpr int kCandyKinds = 6;
constexpr float kJumpSeconds = 0.2f;

/// From log 0 to that log. The mouse is built on log 0, so this is also where its node goes.
Vec2 offsetOf(int log) {
    // Log 6 is in column 2 of row 1, which gives {350, -150}.
    return {static_cast<float>(175 * (log % kColumns)), static_cast<float>(-150 * (log / kColumns))};
}

Vec2 topOf(int log) { return Vec2{250, 475} + offsetOf(log); }

// Diagonal neighbours count, and so does the log itself. Logs 3 and 4 are neighbours by number
// only: they lie three columns apart, so that jump is refused.
bool withinReach(int from, int to) {
    return std::abs(from % kColumns - to % kColumns) <= 1 && std::abs(from / kColumns - to / kColumns) <= 1;
}

}  // namespace

Lv_8_Treat_the_Mouse::Lv_8_Treat_the_Mouse() : Screen(8) {
    addBackdrop(this, "L8_bGi_PAD.png");
    for (int log = 0; log < kLogCount; ++log) {
        const Vec2 top = topOf(log);
        KivImage::imageAdd(this, "L8_Stand.png", top.x, top.y - 25, 2);
        // Taller than the log, since a child aims at the candy on top of it.
        log_hit_areas[log] = KivImage::imageAdd(this, "L8_Stand.png", top.x, top.y - 15, 3);
        log_hit_areas[log]->setScaleY(1.25f);
        log_hit_areas[log]->setVisible(false);
    }
    fun_Set_Character();
    wrong_mark = KivImage::imageAdd(this, "L8_Wrong.png", kParked.x, kParked.y, 10);
    for (Candy& candy : candies) {
        candy.sprite = KivImage::imageAdd(this, "L8_Food_1.png", kParked.x, kParked.y, 4);
        // Anchored at the foot, so the candy stands on the log and grows and shrinks from there.
        candy.sprite->setAnchor({0.5f, 0});
    }
    fun_Generate_Pattern();
    setUpFrame();
}

void Lv_8_Treat_the_Mouse::fun_Set_Character() {
    mouse = Character::addTo(this, 5, {-2100, 1825}, 0, kGray, {0.1f, 0.1f});
}

bool Lv_8_Treat_the_Mouse::TouchesBegan(const Touch& touch) {
    fun_StartClock();
    const Vec2 point = toLocal(touch.location);
    for (int log = 0; log < kLogCount; ++log) {
        if (!log_hit_areas[log]->boundingBox().contains(point)) continue;
        if (withinReach(current_log, log)) jumpTo(log);
        else refuse(log);
        break;
    }
    return true;
}

void Lv_8_Treat_the_Mouse::jumpTo(int log) {
    KivSound::playEffect("ratty jumps front.mp3");
    mouse->Expression_Happy();
    // Set before the mouse lands, so a tap during the jump is judged from the log it is heading
    // for. The target is counted from log 0, so cutting a jump short does not shift the next one.
    current_log = log;
    const Vec2 target = offsetOf(log);
    runInstead(mouse, KivJumpTo::applyJump(kJumpSeconds, target.x, target.y, 20, 1));
    mouse->hideShadowFor(kJumpSeconds);
    if (Candy* candy = candyOn(log)) eat(*candy);
}

void Lv_8_Treat_the_Mouse::refuse(int log) {
    KivSound::playEffect("wrong jump.mp3");
    mouse->Expression_sad();
    runInstead(wrong_mark, KivMoveTo::applyMove(0, topOf(log)), KivScaleTo::applyScale(0, 0),
               KivScaleTo::applyScale(0.2f, 1), KivDelayTime::applyDelayTime(0.5f),
               KivScaleTo::applyScale(0.1f, 0), parking());
}

/// It scores at the tap, so that a quick player need not wait; it vanishes when the mouse lands.
void Lv_8_Treat_the_Mouse::eat(Candy& candy) {
    fun_ProgressFill();
    // Cleared before the completeness check, which looks for candies that still have a log. It
    // also keeps a second jump to this log from scoring again.
    candy.log = kNoLog;
    runInstead(candy.sprite, KivDelayTime::applyDelayTime(kJumpSeconds), KivScaleTo::applyScale(0.1f, 0),
               parking());
    fun_Check_Complete_pattern();
}

Lv_8_Treat_the_Mouse::Candy* Lv_8_Treat_the_Mouse::candyOn(int log) {
    const auto found = std::ranges::find(candies, log, &Candy::log);
    return found == candies.end() ? nullptr : &*found;
}

void Lv_8_Treat_the_Mouse::fun_Generate_Pattern() {
    for (Candy& candy : candies) {
        // Every candy is without a log when a deal starts, so at most three of the eleven logs are
        // barred: the mouse's and those of two earlier candies. The redraw thus has at least eight
        // to find.
        int log = randomBelow(kLogsWithCandy);
        while (log == current_log || candyOn(log)) log = randomBelow(kLogsWithCandy);
        candy.log = log;
    }
    const std::string picture = numbered("L8_Food_%d.png", 1 + randomBelow(kCandyKinds));
    for (const Candy& candy : candies) {
        KivImage::imageChange(candy.sprite, picture);
        place(candy.sprite, topOf(candy.log));
        candy.sprite->run(KivScaleTo::applyScale(0.1f, 1));
    }
}

void Lv_8_Treat_the_Mouse::fun_Check_Complete_pattern() {
    if (std::ranges::any_of(candies, [](const Candy& candy) { return candy.log != kNoLog; })) return;
    fun_AddBonusSeconds();
    // An eaten candy needs 0.3 s to wait, shrink and park, so its sprite is free again by then.
    // The mouse may jump on meanwhile; the deal reads `current_log` when it runs.
    KivTimer::KivScheduleOnce(this, &Lv_8_Treat_the_Mouse::fun_Generate_Pattern, 0.5f);
}
