// What levels 2, 4 and 5 promise their player: the pad hopper, the rocket and the asteroids in order.

#include <algorithm>
#include <map>
#include <set>

#include "Classes/levels/TagRange.h"
#include "tests/game/Promises.h"

namespace {

bool near(float value, float to) { return std::abs(value - to) < 0.01f; }

/// The clock goes up only when `sound` is heard, by `seconds` each time, and only while it shows at least
/// `lowest`. Between two looks it may also tick down once.
Promise clockRisesOnlyBy(int level, int seconds, std::string sound, int lowest) {
    return {level, "the clock goes up only by " + std::to_string(seconds) + " with \"" + sound + "\"",
            [seconds, sound, lowest] {
                return [=, last = std::optional<int>(), heard = 0](Player& player) mutable -> Verdict {
                    const int now = player.level().seconds_left;
                    const int played = player.timesPlayed(sound);
                    const int bonuses = played - std::exchange(heard, played);
                    const std::optional<int> before = std::exchange(last, now);
                    if (!before) return kNotJudged;
                    const int rise = now - *before;
                    std::set<int> allowed{0, -1};
                    if (bonuses > 0 && *before >= lowest)
                        allowed = {seconds * bonuses, seconds * bonuses - 1};
                    if (bonuses > 0 && *before == lowest) allowed.insert(-1);  // the tick may come first
                    if (allowed.contains(rise)) return Verdict::heldIf(bonuses > 0 || rise > 0);
                    return "it went from " + std::to_string(*before) + " to " + std::to_string(now) +
                           " with " + std::to_string(bonuses) + " bonuses heard";
                };
            }};
}

// Level 2

Verdict pickupsStandOnPads(Player& player) {
    std::vector<Sprite*> pads = player.sprites("Lv2_Paddle.png");
    for (Sprite* pad : player.sprites("froge_stand")) pads.push_back(pad);
    bool judged = false;
    for (const Sprite* pickup : player.shown("Lv2_tIMR.png")) {
        if (!near(pickup->y(), 295)) continue;  // on its way to the clock
        const bool onAPad = std::ranges::any_of(pads, [pickup](const Sprite* pad) {
            return near(pad->x(), pickup->x()) && std::abs(pad->y() - 250) <= 5;
        });
        if (!onAPad) return "a stopwatch stands on the water at " + textOf(pickup->position());
        judged = true;
    }
    return Verdict::heldIf(judged);
}

// Level 4

/// Where it rests depends on where a step found it, when presses come quicker than the steps.
Verdict rocketRestsBetweenItsStops(Player& player) {
    const Sprite* rocket = player.sprites("L4_Main_Rocket.png").at(0);
    if (rocket->hasActions()) return kNotJudged;
    if (rocket->x() < -62.61f || rocket->x() > 1087.61f || !near(rocket->y(), 350) ||
        !near(rocket->rotation(), 0)) {
        return "it rests at " + textOf(rocket->position()) + ", turned " + std::to_string(rocket->rotation());
    }
    return kHeld;
}

Watch rocketScoreCountsCheese() {
    return [start = std::optional<std::pair<int, int>>(), last = 0](Player& player) mutable -> Verdict {
        const int caught = player.timesPlayed("point collect.mp3");
        if (!start) {
            start = {game.Current_Level_Score, caught};
            last = caught;
        }
        const int expected = std::min(364, start->first + caught - start->second);
        const bool caughtOne = std::exchange(last, caught) != caught;
        if (game.Current_Level_Score == expected) return Verdict::heldIf(caughtOne);
        return "the score is " + std::to_string(game.Current_Level_Score) + " after " +
               std::to_string(caught - start->second) + " more cheese bubbles";
    };
}

// Level 5

const std::string& numberOn(const Sprite* rock) {
    return dynamic_cast<Label&>(*rock->children().at(0)).text();
}

/// Those on screen, by the numbers that they show.
std::map<int, Sprite*> asteroidsShown(const Player& player) {
    std::map<int, Sprite*> found;
    for (Sprite* rock : player.shown("L5_Candy_5.png")) found[std::stoi(numberOn(rock))] = rock;
    return found;
}

bool isGrown(const Sprite* rock) { return near(rock->scaleX(), 1); }

/// A tap comes before any time passes, so it meets the asteroids as the last look saw them; and an asteroid
/// tapped right leaves only once time has passed. A wrong tap sends the mark to the asteroid touched, once
/// time has passed.
Watch smallestIsRight() {
    struct Smallest {
        Sprite* rock;
        int number;
        Vec2 position;
    };
    struct Judged {
        Smallest smallest;
        Vec2 mark_before;
    };
    return [smallest = std::optional<Smallest>(), judged = std::optional<Judged>(),
            leaving = std::set<Sprite*>(), mark_before = Vec2(), rights = 0,
            wrongs = 0](Player& player) mutable -> Verdict {
        const int right = player.timesPlayed("candy tap.mp3");
        if (std::exchange(rights, right) < right && smallest) leaving.insert(smallest->rock);
        std::erase_if(leaving, [](const Sprite* rock) { return !isGrown(rock) || rock->x() >= kParked.x; });

        std::vector<Sprite*> marks = player.sprites("L5_Right.png");
        for (Sprite* mark : player.sprites("L5_wrong.png")) marks.push_back(mark);
        const Sprite* mark = marks.at(0);
        const int wrong = player.timesPlayed("wrong answer.mp3");
        if (std::exchange(wrongs, wrong) < wrong && smallest) judged = Judged{*smallest, mark_before};
        Verdict verdict = kNotJudged;
        if (judged && mark->position() != judged->mark_before) {
            verdict = isAt(mark->position(), judged->smallest.position)
                          ? "a tap on " + std::to_string(judged->smallest.number) +
                                ", the smallest shown, was wrong"
                          : kHeld;
            judged.reset();
        }
        mark_before = mark->position();

        smallest.reset();
        for (const auto& [number, rock] : asteroidsShown(player)) {
            if (leaving.contains(rock)) continue;
            if (isGrown(rock)) smallest = Smallest{rock, number, rock->position()};
            break;
        }
        return verdict;
    };
}

/// Each deal shows as many asteroids as the waves cleared call for, one in each ten from 1 upward, and they
/// go only when tapped in order. A deal shows as new numbers or places; a cleared wave as the clock's rise.
Watch wholeWaveShows() {
    struct Seen {
        std::vector<std::pair<std::string, Vec2>> asteroids;
        int seconds = 0;
        int rights = 0;
        int wrongs = 0;
    };
    return [seen = std::optional<Seen>(), waves = 0, size = 0, tapped = 0,
            awaitingDeal = true](Player& player) mutable -> Verdict {
        Seen now{{},
                 player.level().seconds_left,
                 player.timesPlayed("candy tap.mp3"),
                 player.timesPlayed("wrong answer.mp3")};
        for (const Sprite* rock : player.sprites("L5_Candy_5.png")) {
            now.asteroids.emplace_back(numberOn(rock), rock->position());
        }
        const std::optional<Seen> before = std::exchange(seen, now);
        if (!before) return kNotJudged;  // the first event may have played already

        // Taps come before any time passes, and so before a deal in the same event.
        tapped += now.rights - before->rights;
        if (now.wrongs > before->wrongs) awaitingDeal = true;
        if (now.seconds > before->seconds) ++waves;
        bool dealt = false;
        for (std::size_t i = 0; i < now.asteroids.size(); ++i) {
            const bool onScreen = now.asteroids[i].second.x < kParked.x;
            dealt |= onScreen && now.asteroids[i] != before->asteroids[i];
        }
        if (dealt) size = std::min(waves / 2 + 3, 10), tapped = 0, awaitingDeal = false;

        if (awaitingDeal || player.isComplete() || !player.shown("Hint_5.png").empty()) return kNotJudged;

        // Those tapped may take a moment to leave; those still to tap must be there and grown.
        std::set<int> waiting, growing;
        for (Sprite* rock : player.sprites("L5_Candy_5.png")) {
            if (rock->x() >= kParked.x) continue;
            const int ten = std::stoi(numberOn(rock)) / 10;
            if (ten < tapped) continue;
            if (ten >= size)
                return "wave " + std::to_string(waves) + " shows a number of ten " + std::to_string(ten);
            if (isGrown(rock) && Player::isShown(rock)) waiting.insert(ten);
            else growing.insert(ten);
        }
        if (!growing.empty()) return kNotJudged;
        if (static_cast<int>(waiting.size()) == size - tapped) return kHeld;
        std::string verdict =
            "after " + std::to_string(tapped) + " of " + std::to_string(size) + " taps it shows tens";
        for (int ten : waiting) verdict += " " + std::to_string(ten);
        return verdict;
    };
}

const bool added = addPromises({
    clockRisesOnlyBy(2, 3, "frog_time increase.mp3", 1),
    promise(2, "a stopwatch stands on a pad", pickupsStandOnPads),
    promise(4, "the rocket comes to rest upright, between its stops", rocketRestsBetweenItsStops),
    {4, "each cheese bubble caught scores one, up to 364", rocketScoreCountsCheese},
    clockRisesOnlyBy(4, 4, "time collect.mp3", 0),
    {5, "the smallest number shown is the right answer", smallestIsRight},
    {5, "a wave shows its whole count, and loses only what is tapped", wholeWaveShows},
});

}  // namespace
