// What the ring push, the balloon race and air hockey promise their two players.

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "tests/game/Promises.h"

namespace {

/// The first of `results` that a label shows, or nothing.
std::string shownResult(const Player& player, std::initializer_list<const char*> results) {
    for (const char* result : results) {
        if (player.showsText(result)) return result;
    }
    return {};
}

/// Keeps the first result shown, and says when a later look shows another, or none.
struct OneResult {
    std::string said;

    // An empty `shown` after a kept result counts as a change too, so a result that vanishes
    // breaks the promise. With nothing kept and nothing shown it would answer held, which is why
    // callers return before calling it in that case.
    Verdict look(const std::string& shown) {
        if (said.empty()) said = shown;
        if (shown != said) return "\"" + said + "\" gave way to \"" + shown + "\"";
        return kHeld;
    }
};

// The ring push

std::map<const Character*, Vec2> placesOfMice(const Player& player) {
    std::map<const Character*, Vec2> places;
    for (const Character* mouse : player.all<Character>()) places[mouse] = mouse->position();
    return places;
}

// Nothing is judged until a result shows. That look records the places of the mice and the clock,
// and is held to the same checks as each later one.
Watch oneRingResult() {
    return [result = OneResult(), places = std::map<const Character*, Vec2>(),
            clock = std::string()](Player& player) mutable -> Verdict {
        const std::string shown = shownResult(player, {"Red Wins!", "Gray Wins!", "Draw!"});
        if (result.said.empty() && shown.empty()) return kNotJudged;
        const std::string& now = player.level().time_label->text();
        // This must come before `result.look`, which fills `said`; after it the condition would be
        // false, and the places and clock would stay empty.
        if (result.said.empty()) places = placesOfMice(player), clock = now;
        if (const Verdict other = result.look(shown); other.isBroken()) return other;
        if (player.shown("pause_Replay.png").empty()) return "no win layer came";
        // The maps compare keys as well as positions, so a mouse that was added or removed also
        // counts as a move.
        if (placesOfMice(player) != places) return "a mouse moved after it";
        if (now != clock) return "the clock went on to " + now;
        return kHeld;
    };
}

Watch ringClock() {
    // Starting at 10 lets the first look show anything from 0 to 10. A repeated reading holds: 10,
    // 10, 9 passes, while 9 followed by 10 is broken.
    return [last = 10](Player& player) mutable -> Verdict {
        const int seconds = std::stoi(player.level().time_label->text());
        if (seconds < 0 || seconds > last) {
            return "it showed " + std::to_string(seconds) + " after " + std::to_string(last);
        }
        last = seconds;
        return kHeld;
    };
}

// The balloon race

struct Balloon {
    const char* picture;
    const char* result;
};
constexpr std::array kBalloons{Balloon{"Lv16_Balloon_Big_green.png", "Orange Wins!"},
                               Balloon{"Lv16_Balloon_Big.png", "Blue Wins!"}};
/// Where a balloon is tied to its pump.
constexpr float kTiedY = 400;
/// A full balloon goes at the next tap.
constexpr float kFullScale = 1;
constexpr float kPuff = 0.05f;

const Sprite* balloonOf(const Player& player, const Balloon& balloon) {
    return player.sprites(balloon.picture).at(0);
}

Watch oneBalloonFlies() {
    // Flight is read afresh from the height in each look, so the balloon must still be above its
    // tied place while its result shows.
    return [result = OneResult()](Player& player) mutable -> Verdict {
        std::vector<const char*> flown;
        for (const Balloon& balloon : kBalloons) {
            if (balloonOf(player, balloon)->y() > kTiedY) flown.push_back(balloon.result);
        }
        if (flown.size() > 1) return "both balloons flew";
        const std::string shown = shownResult(player, {"Orange Wins!", "Blue Wins!"});
        if (result.said.empty() && shown.empty()) return kNotJudged;
        if (const Verdict other = result.look(shown); other.isBroken()) return other;
        if (flown.empty() || shown != flown[0]) return "\"" + shown + "\" showed for the other balloon";
        return kHeld;
    };
}

Watch balloonsOnlyGrow() {
    // Sizes start at zero, so the first look accepts a balloon of any positive scale up to the
    // limit.
    return [sizes = std::array<float, 2>{}](Player& player) mutable -> Verdict {
        for (std::size_t side = 0; side < kBalloons.size(); ++side) {
            const float size = balloonOf(player, kBalloons[side])->scaleX();
            if (size < sizes[side]) return std::string(kBalloons[side].picture) + " shrank";
            // The limit is 1 + 0.05 + 0.001 = 1.051; the last thousandth leaves room for float
            // rounding.
            if (size > kFullScale + kPuff + 0.001f) {
                return std::string(kBalloons[side].picture) + " overfilled";
            }
            sizes[side] = size;
        }
        return kHeld;
    };
}

// Air hockey

constexpr float kEdgeMargin = 127.6f;
constexpr float kTableBottom = 155, kTableTop = 650;
constexpr float kMouthBottom = 250, kMouthTop = 475;
constexpr int kGoalsToWin = 3;
constexpr const char* kGoalCheer = "wow i did a goal.m4a";

Verdict puckOnTable(Player& player) {
    const Sprite* puck = player.sprites("L18_Ball.png").at(0);
    const float radius = puck->size().width * puck->scaleX() / 2;  // it spins
    const Vec2 centre = puck->position();
    // The walls stand 127.6 beyond both ends of the 1024 width. For a radius of 30 the centre may
    // run from -97.6 to 1121.6.
    const bool between_the_walls =
        centre.x >= -kEdgeMargin + radius && centre.x <= 1024 + kEdgeMargin - radius;
    const bool in_a_goal_mouth = centre.y >= kMouthBottom && centre.y <= kMouthTop;
    // Top and bottom bind everywhere, even in a goal mouth: with a radius of 30 the centre must
    // lie from 185 to 620. Only the side limit is waived there.
    if (centre.y >= kTableBottom + radius && centre.y <= kTableTop - radius &&
        (between_the_walls || in_a_goal_mouth)) {
        return kHeld;
    }
    return "it was at " + std::to_string(centre.x) + ", " + std::to_string(centre.y);
}

/// The number over each end of the table: red's on the left of the centre line, gray's on the right.
std::array<int, 2> shownScores(const Player& player) {
    std::array<int, 2> scores{-1, -1};
    for (const Label* label : player.all<Label>()) {
        if (label->y() != 725 || !Player::isShown(label)) continue;
        if (label->x() == 443.5f) scores[0] = std::stoi(label->text());
        if (label->x() == 563.5f) scores[1] = std::stoi(label->text());
    }
    return scores;
}

Watch scoresMatchTheGoals() {
    return [cheers_before = -1, goals_seen = 0](Player& player) mutable -> Verdict {
        // Cheers heard before the first look are not counted. With a baseline of 4 and 6 played
        // now, 2 goals are due, so 2-0, 1-1 and 0-2 all hold.
        if (cheers_before < 0) cheers_before = player.timesPlayed(kGoalCheer);
        const auto [red, gray] = shownScores(player);
        if (red < 0 || gray < 0) return "a score was not shown";
        const int goals = player.timesPlayed(kGoalCheer) - cheers_before;
        if (red + gray != goals) {
            return std::to_string(red) + " and " + std::to_string(gray) + " showed after " +
                   std::to_string(goals) + " goals";
        }
        if (std::max(red, gray) > kGoalsToWin) return "a player had more than three";
        // `std::exchange` hands back the previous count, so the condition is true only in a look
        // where the number of goals has changed.
        return Verdict::heldIf(std::exchange(goals_seen, goals) != goals);
    };
}

/// Once a score shows three, and only then, the winner is named over the win layer.
Verdict threeGoalsWin(Player& player) {
    const auto [red, gray] = shownScores(player);
    // Scores that are not shown read -1, so they never count as a finished game.
    const bool over = std::max(red, gray) == kGoalsToWin;
    const std::string shown = shownResult(player, {"Red Wins!", "Gray Wins!"});
    const bool won_layer = !player.shown("pause_Replay.png").empty();
    if (!over && shown.empty() && !won_layer) return kNotJudged;
    if (over && red == gray) return "both had three";
    const char* due = red == kGoalsToWin ? "Red Wins!" : "Gray Wins!";
    // A missing result is let pass at three goals, so the name may come later than the layer.
    if (!shown.empty() && (!over || shown != due)) {
        return "\"" + shown + "\" showed at " + std::to_string(red) + " to " + std::to_string(gray);
    }
    // The layer, unlike the name, must be there in the same look as the score of three.
    if (won_layer != over) {
        return std::string("the win layer ") + (over ? "stayed away" : "came") + " at " +
               std::to_string(red) + " to " + std::to_string(gray);
    }
    return kHeld;
}

// Entries without `promise` name a function that builds a `Watch`, whose closure keeps state from
// look to look; `promise` takes a check that remembers nothing.
const bool added = addPromises({
    {11, "a ring push announces one result, with the win layer, and then nothing moves", oneRingResult},
    {11, "the ring's clock counts down from 10 to 00 and never back", ringClock},
    {16, "one balloon flies, and the side announced is its own", oneBalloonFlies},
    {16, "a balloon only grows, and never past full by more than a puff", balloonsOnlyGrow},
    promise(18, "the puck stays on the table", puckOnTable),
    {18, "the scores shown add up to the goals cheered, and never pass three", scoresMatchTheGoals},
    promise(18, "three goals end the game, and the win layer names their scorer", threeGoalsWin),
});

}  // namespace
