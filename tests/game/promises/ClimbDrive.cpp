// What the diagonal climb and the three-lane drive promise their player.

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "tests/game/Promises.h"

namespace {

// The climb

/// Where the climbing mouse's feet are: its node stands at (0, 0) on the middle stand of the landing row.
Vec2 feetOf(const Character& mouse) { return mouse.position() + Vec2{512, 250}; }

bool isJump(const std::string& sound) {
    return sound == "ratty jumps left.mp3" || sound == "ratty jumps right.mp3";
}

/// The jumps heard since the last look.
int newJumps(const Player& player, std::size_t& heard) { return heardSince(player, heard, isJump); }

bool standsOnWhole(const Player& player, Vec2 feet) {
    return std::ranges::any_of(player.sprites("L9_Full_Stand.png"), [feet](const Sprite* stand) {
        return (stand->position() - feet).length() < 1;
    });
}

/// The score stops growing once the cheese bar is full.
constexpr int kMostLandings = 314;

// The drive

constexpr std::array kCarHeights{375.f, 525.f, 675.f};

const bool added = addPromises({
    {9, "a mouse at rest stands on a whole stand",
     [] {
         // Help holds the landing check but not the jump, so a jump that help has held may rest anywhere
         // until it is judged.
         return [held = false, heard = kFromNow](Player& player) mutable -> Verdict {
             if (newJumps(player, heard) > 0) held = false;
             if (!player.shown("Hint_").empty()) held = true;
             const Character* mouse = player.find<Character>();
             if (held || player.isComplete() || !mouse || mouse->hasActions()) return kNotJudged;
             if (!Player::isShown(mouse->mouse_body)) return kNotJudged;  // fallen, and on its way back
             const Vec2 feet = feetOf(*mouse);
             if (standsOnWhole(player, feet)) return kHeld;
             return "it stands at (" + std::to_string(feet.x) + ", " + std::to_string(feet.y) + "), on none";
         };
     }},
    {9, "every jump scores one point, a fall and the way back included, before the jump buttons wake again",
     [] {
         return [heard = kFromNow, waiting = 0, score = -1](Player& player) mutable -> Verdict {
             const int jumps = newJumps(player, heard);
             const int last = std::exchange(score, game.Current_Level_Score);
             const int points = score - last;
             const bool awake = std::ranges::any_of(player.sprites("L9_Jump_"), [](const Sprite* button) {
                 return static_cast<const Menu*>(button->parent())->isEnabled();
             });
             // The buttons sleep from a jump to its judgement, so they tell whether one came before the first
             // look.
             if (last < 0) waiting = awake ? 0 : 1;
             if (last < 0 || score >= kMostLandings) return kNotJudged;
             if (points > waiting + jumps) {
                 return std::to_string(points) + " points came for " + std::to_string(waiting + jumps) +
                        " jumps to judge";
             }
             waiting += jumps - points;
             if (awake && waiting > 0) {
                 return "the jump buttons woke with " + std::to_string(waiting) + " jumps that never scored";
             }
             return Verdict::heldIf(jumps > 0 || points > 0);
         };
     }},
    {10, "the car stays in one of the three lanes, and the mouse rides in it",
     [] {
         return [seat = std::optional<Vec2>()](Player& player) mutable -> Verdict {
             const std::vector<Sprite*> cars = player.sprites("L10_Car.png");
             const Character* mouse = player.find<Character>();
             if (cars.empty() || !mouse) return kNotJudged;
             const float y = cars[0]->y();
             if (std::ranges::find(kCarHeights, y) == kCarHeights.end())
                 return "it is at y " + std::to_string(y);
             const Vec2 now = Player::centreOf(mouse->mouse_body) - Player::centreOf(cars[0]);
             if (!seat) seat = now;
             // It breathes.
             if ((now - *seat).length() < 1) return kHeld;
             return "the mouse moved by (" + std::to_string(now.x - seat->x) + ", " +
                    std::to_string(now.y - seat->y) + ") from its seat";
         };
     }},
    {10, "every hurdle that goes scores one point",
     [] {
         return [seen = std::set<int>(), score = -1](Player& player) mutable -> Verdict {
             if (score < 0) score = game.Current_Level_Score;
             std::set<int> now;
             for (const Sprite* hurdle : player.sprites("L10_Hurdle")) now.insert(hurdle->tag());
             const auto gone = std::ranges::count_if(seen, [&now](int tag) { return !now.contains(tag); });
             seen = std::move(now);
             const int scored = std::exchange(score, game.Current_Level_Score);
             if (game.Current_Level_Score - scored == gone) return Verdict::heldIf(gone > 0);
             return std::to_string(gone) + " went, and the score grew by " +
                    std::to_string(game.Current_Level_Score - scored);
         };
     }},
});

}  // namespace
