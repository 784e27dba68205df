// What the fruit belt, the box tower and the log grid promise their player.

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/game/Promises.h"

namespace {

// Positions count as equal when less than half a unit apart, so float rounding does not fail a
// look.
bool isNear(float a, float b) { return std::abs(a - b) < 0.5f; }

// The fruit belt

constexpr float kEdgeMargin = 127.6f;
// The front fruit belongs at 702.6, and the next three at 864.6, 1026.6 and 1188.6.
constexpr float kFrontFruitX = 575 + kEdgeMargin;
constexpr float kFruitSpacing = 162;
constexpr float kBeltY = 542;

// The sprites found by the candy prefix include table pictures, which would spoil the count of
// four.
bool isFruit(const Sprite* sprite) { return sprite->file().find("_Table") == std::string::npos; }

Verdict beltIsFull(Player& player) {
    // Each button is alone in its menu.
    for (const Sprite* button : player.sprites("Lv6_thumb_")) {
        // One sleeping button is enough to leave the look unjudged, since the belt is promised
        // full only while they are all awake.
        if (!static_cast<const Menu*>(button->parent())->isEnabled()) return kNotJudged;
    }
    std::vector<float> places;
    for (const Sprite* fruit : player.sprites("Lv6_candy_")) {
        if (isFruit(fruit) && fruit->isVisible() && isNear(fruit->y(), kBeltY)) places.push_back(fruit->x());
    }
    // Sorted from left to right, so that the index of a fruit is also its place on the belt.
    std::ranges::sort(places);
    std::string seen;
    for (const float x : places) seen += " " + std::to_string(x);
    if (places.size() != 4) return "it held" + seen;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!isNear(places[i], kFrontFruitX + kFruitSpacing * static_cast<float>(i)))
            return "they stood at" + seen;
    }
    return kHeld;
}

/// Between two looks at most one tick of the clock passes, and at most one bonus comes.
Watch bonusSecondsComeWithTheTenthFruit() {
    return [first = true, seconds = 0, score = 0](Player& player) mutable -> Verdict {
        const int now_seconds = player.level().seconds_left;
        const int now_score = game.Current_Level_Score;
        const int gained = now_seconds - std::exchange(seconds, now_seconds);
        // Integer division finds a crossed ten even when the score skips it: from 19 to 21 the
        // tens go from 1 to 2.
        const bool tenth = now_score / 10 > std::exchange(score, now_score) / 10;
        // The first look only fills the memory, and so comes after both exchanges. A clock first
        // seen at 20 would otherwise count as a gain of 20.
        if (std::exchange(first, false)) return kNotJudged;
        // Three seconds show as a gain of 2 when the clock also ticked between the looks.
        const bool bonus = gained == 3 || gained == 2;
        if (!bonus && gained != 0 && gained != -1) return "the clock moved by " + std::to_string(gained);
        // Fails both ways: for a bonus without a tenth fruit, and for a tenth fruit without a
        // bonus.
        if (bonus != tenth) {
            return "the clock moved by " + std::to_string(gained) + " as the score came to " +
                   std::to_string(now_score);
        }
        // Looks without a bonus do not count as judged, so a run that never reaches ten fruits
        // proves nothing.
        return Verdict::heldIf(tenth);
    };
}

// The box tower

constexpr float kHangingY = 625;

// The bounds are wide: a node counts as off screen only when it is parked far to the side.
bool isOnScreen(const Node* node) { return node->x() > -1000 && node->x() < 2000; }

const Sprite* hanger(Player& player) { return player.sprites("L7_Hanger").front(); }

// Counts only visible boxes at the hanging height, so those that are falling or have landed
// elsewhere are left out.
std::size_t hangingBoxes(Player& player) {
    return std::ranges::count_if(player.sprites("L7_Box_"), [](const Sprite* box) {
        return box->isVisible() && isOnScreen(box) && isNear(box->y(), kHangingY);
    });
}

/// A click or any other sound silences the swing until it starts again, a step or two later. So it is
/// listened for only at the second look in a row that finds the floor moving and nothing else started since
/// the last.
Watch swingIsHeard() {
    return [last_x = 0.f, sounds_seen = std::size_t{0}, streak = 0](Player& player) mutable -> Verdict {
        const float x = hanger(player)->x();
        const bool moved = x != std::exchange(last_x, x);
        const bool moving =
            moved && isOnScreen(hanger(player)) && player.shown("Hint_").empty() && !player.isComplete();
        // Called at every look, even when the floor is still, so that an old sound is not counted
        // against a later look.
        const bool others = heardSince(player, sounds_seen, [](const std::string& sound) {
                                return sound != "pully movement.mp3";
                            }) > 0;
        // Any look that finds the floor still, the hint or popup up, or another sound started sets
        // the count back to 0.
        streak = moving && !others ? streak + 1 : 0;
        const std::vector<std::string> playing = engine::audio().playingEffects();
        if (streak < 2) return kNotJudged;
        if (std::ranges::find(playing, "pully movement.mp3") != playing.end()) return kHeld;
        return "it was silent";
    };
}

/// Until the cheese bar is full, after which landed boxes no longer score.
Watch floorsShrinkToWhatLanded() {
    // Judges only the look at which a floor comes on screen. The score is remembered from one such
    // look to the next, so the difference is what landed from the floor before. The first floor is
    // expected to have 8 boxes.
    return [was_hanging = false, size = std::size_t{8}, score = 0](Player& player) mutable -> Verdict {
        const bool hanging = isOnScreen(hanger(player));
        const bool hung_before = std::exchange(was_hanging, hanging);
        if (!hanging || hung_before || player.level().progress_bar->percentage() >= 100) return kNotJudged;
        const int landed = game.Current_Level_Score - std::exchange(score, game.Current_Level_Score);
        // If 5 of 8 boxes landed, the next floor must have 5; if none did, it must have as many as
        // the last.
        const std::size_t expected = landed > 0 ? static_cast<std::size_t>(landed) : size;
        size = hangingBoxes(player);
        if (size == expected) return kHeld;
        return "a floor of " + std::to_string(size) + " came after " + std::to_string(landed) + " landed";
    };
}

// The first look that finds the run complete records the score and whether a floor hangs; later
// looks compare with that. A floor already hanging then may stay, but none may appear where there
// was none.
Watch towerStandsStillAfterTimeUp() {
    return [over = false, score = 0, hung = false](Player& player) mutable -> Verdict {
        if (!player.isComplete()) return kNotJudged;
        const bool hanging = isOnScreen(hanger(player));
        if (!std::exchange(over, true)) {
            score = game.Current_Level_Score;
            hung = hanging;
            return kNotJudged;
        }
        if (game.Current_Level_Score != score)
            return "the score went on to " + std::to_string(game.Current_Level_Score);
        if (hanging && !hung) return "a new floor swung in";
        return kHeld;
    };
}

// The log grid

constexpr int kColumns = 4;
constexpr int kLogs = 12;

// Logs are numbered along the rows, four to a row, from the top left. Log 6 is in column 2 of row
// 1, at (600, 325), and log 11 is the last, at (775, 175).
Vec2 candySpot(int log) { return {250.f + 175 * (log % kColumns), 475.f - 150 * (log / kColumns)}; }
// The mouse's position is measured from the first log, so on log 0 it is at (0, 0) and on log 6 at
// (350, -150).
Vec2 mouseSpot(int log) { return candySpot(log) - candySpot(0); }

/// The log whose point, given by `spot`, is at `point`; -1 for none.
int logAt(Vec2 point, Vec2 (*spot)(int)) {
    for (int log = 0; log < kLogs; ++log) {
        if (isNear(point.x, spot(log).x) && isNear(point.y, spot(log).y)) return log;
    }
    return -1;
}

// Gathers the kinds and logs of the candies in view as sets, so that repeats collapse and the
// sizes tell whether the deal was right.
Verdict dealIsOneKindOnThreeLogs(Player& player) {
    std::set<std::string> kinds;
    std::set<int> logs;
    int candies = 0;
    for (const Sprite* candy : player.sprites("L8_Food_")) {
        if (!candy->isVisible() || !isOnScreen(candy)) continue;
        const int log = logAt(candy->position(), candySpot);
        if (log < 0) return "a candy stood off the logs";
        if (log == 11) return "a candy stood on the bottom right log";
        kinds.insert(candy->file());
        logs.insert(log);
        ++candies;
    }
    if (kinds.size() > 1) return std::to_string(kinds.size()) + " kinds lay out";
    // Two candies on one log add a single entry: three candies on logs 1, 1 and 5 leave two logs.
    if (logs.size() != static_cast<std::size_t>(candies)) return "two candies shared a log";
    // With no candy out there was no deal to judge.
    return Verdict::heldIf(candies > 0);
}

Verdict mouseRestsOnALog(Player& player) {
    const Character* mouse = player.find<Character>();
    // A mouse with actions running may be between logs, so it is judged only when it has none.
    if (mouse->hasActions()) return kNotJudged;
    if (logAt(mouse->position(), mouseSpot) >= 0) return kHeld;
    return "it stood still at " + std::to_string(mouse->x()) + ", " + std::to_string(mouse->y());
}

// Initializing this constant registers the promises before any test runs. Entries made by
// promise() share one look without memory; the braced ones name a function that makes a fresh
// watch, with its own state, for each run.
const bool added = addPromises({
    promise(6, "the belt holds four fruits in their places while its buttons are awake", beltIsFull),
    {6, "three seconds come with every tenth fruit, and no time comes otherwise",
     bonusSecondsComeWithTheTenthFruit},
    {7, "while a floor swings, its swing is heard", swingIsHeard},
    {7, "a new floor has as many boxes as last landed, and every box that landed scored",
     floorsShrinkToWhatLanded},
    {7, "once the run is over, the tower stands still and the score holds", towerStandsStillAfterTimeUp},
    promise(8, "a deal is of one kind, one candy to a log, and never on the bottom right log",
            dealIsOneKindOnThreeLogs),
    promise(8, "the mouse stands on a log whenever it is not jumping", mouseRestsOnALog),
});

}  // namespace
