// What levels 1, 3, 12 and 17 promise a child who taps their crowds of small mice.

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "Classes/app/GameState.h"
#include "tests/game/Promises.h"

namespace {

/// A mouse as the last look saw it.
struct Seen {
    std::weak_ptr<Node> node;
    Colour tint;
    /// Level 17: the picture of the ball under its feet, or nothing.
    std::string ball;

    /// Taken off the level, or freed.
    bool isGone() const {
        const std::shared_ptr<Node> mouse = node.lock();
        return !mouse || !mouse->parent();
    }
};

/// The ball under a mouse's feet in level 17, or null.
const Sprite* ballUnder(const Player& player, const Character* mouse) {
    const Vec2 feet = mouse->bodyPointIn(&player.level()) - Vec2{2.5f, 85.5f};
    for (const Sprite* ball : player.shown("L17_")) {
        const Vec2 off = ball->position() - feet;
        if (ball->depth() == 4 && std::abs(off.x) < 1 && std::abs(off.y) < 1) return ball;
    }
    return nullptr;
}

std::vector<Seen> look(const Player& player) {
    const bool onBalls = player.level().config.level_number == 17;
    std::vector<Seen> crowd;
    for (Character* mouse : player.mice()) {
        const Sprite* ball = onBalls ? ballUnder(player, mouse) : nullptr;
        crowd.push_back({mouse->weak_from_this(), mouse->mouse_body->colour(), ball ? ball->file() : ""});
    }
    return crowd;
}

/// Those of the `now` whom the `last` look did not see.
std::vector<Seen> newcomers(const std::vector<Seen>& last, const std::vector<Seen>& now) {
    std::vector<Seen> fresh;
    for (const Seen& mouse : now) {
        const auto isIt = [&](const Seen& old) { return old.node.lock() == mouse.node.lock(); };
        if (std::ranges::none_of(last, isIt)) fresh.push_back(mouse);
    }
    return fresh;
}

/// Levels 3, 12 and 17 score a stage when the last of its mice leaves, and only then.
Promise scoresWholeStages(int level) {
    return {level, "a cleared stage scores its mice until the bar is full, and nothing else scores", [] {
                return [stage = std::vector<Seen>(), score = -1,
                        full = false](Player& player) mutable -> Verdict {
                    Verdict verdict = kNotJudged;
                    const int now = game.Current_Level_Score;
                    if (score < 0) score = now;
                    const bool cleared = !stage.empty() && std::ranges::all_of(stage, &Seen::isGone);
                    if (cleared) {
                        verdict = kHeld;
                        const int earned = full ? 0 : static_cast<int>(stage.size());
                        if (now - score != earned) {
                            verdict = "a stage of " + std::to_string(stage.size()) + " scored " +
                                      std::to_string(now - score);
                        }
                        stage.clear();
                        score = now;
                    } else if (now != score) {
                        verdict = "the score went from " + std::to_string(score) + " to " +
                                  std::to_string(now) + " with the stage still on screen";
                    }
                    const std::vector<Seen> crowd = look(player);
                    if (!newcomers(stage, crowd).empty()) {
                        if (!stage.empty()) verdict = "new mice came before the stage was cleared";
                        stage = crowd;
                        score = now;
                    }
                    full = player.level().progress_bar->percentage() >= 100;
                    return verdict;
                };
            }};
}

/// What a cleared stage of level 3 or 17 must have looked like when it left. A look sees the mice as they
/// left when no tap on a mouse (which makes that sound) came after it.
Promise leavesOnlyWhen(int level, std::string says, const char* tapSound,
                       std::function<Verdict(const std::vector<Seen>&)> done) {
    return {level, std::move(says), [tapSound, done = std::move(done)] {
                return [=, last = std::vector<Seen>(), heard = kFromNow](Player& player) mutable -> Verdict {
                    const bool tapped = heardSince(player, heard, tapSound) > 0;
                    Verdict verdict = kNotJudged;
                    const bool left = !last.empty() && std::ranges::all_of(last, &Seen::isGone);
                    if (left && !tapped) verdict = done(last);
                    last = look(player);
                    return verdict;
                };
            }};
}

/// The ball of each tint of level 17, by the tint that shows.
std::string ballOf(Colour tint) {
    const std::map<std::array<int, 3>, std::string> balls{{{145, 85, 250}, "L17_Blue1.png"},
                                                          {{135, 255, 100}, "L17_Green1.png"},
                                                          {{255, 80, 205}, "L17_Purple1.png"},
                                                          {{255, 40, 70}, "L17_Red1.png"}};
    const auto ball = balls.find({tint.red, tint.green, tint.blue});
    return ball == balls.end() ? "no ball" : ball->second;
}

const bool added = addPromises({
    {1, "the score rises by one for each mouse popped",
     [] {
         return [score = -1, heard = kFromNow](Player& player) mutable -> Verdict {
             const int pops = heardSince(player, heard, "tap on Ratty.mp3");
             const int now = game.Current_Level_Score;
             const int was = std::exchange(score, now);
             if (was >= 0 && now - was != pops) {
                 return "it rose by " + std::to_string(now - was) + " for " + std::to_string(pops) + " pops";
             }
             return Verdict::heldIf(pops > 0);
         };
     }},
    {1, "a new stage comes only once every mouse of the last one has popped",
     [] {
         return [stage = std::vector<Seen>()](Player& player) mutable -> Verdict {
             const std::vector<Seen> crowd = look(player);
             const std::vector<Seen> fresh = newcomers(stage, crowd);
             if (fresh.empty()) return kNotJudged;
             // A popped mouse hides its body, so every mouse of the last stage that still shows is unpopped.
             const std::size_t left = crowd.size() - fresh.size();
             stage = crowd;
             if (left > 0) return std::to_string(left) + " of the last stage still stood there";
             return kHeld;
         };
     }},

    leavesOnlyWhen(3, "a stage is cleared only when all its mice share one tint", "splash on ratty.mp3",
                   [](const std::vector<Seen>& stage) -> Verdict {
                       const auto differs = [&](const Seen& mouse) { return mouse.tint != stage[0].tint; };
                       if (std::ranges::any_of(stage, differs)) return "a stage of two tints was cleared";
                       return kHeld;
                   }),
    scoresWholeStages(3),

    {12, "a pop takes two mice of one tint, with its sound",
     [] {
         return [last = std::vector<Seen>(), heard = kFromNow](Player& player) mutable -> Verdict {
             const int pops = heardSince(player, heard, "ratty jumps left.mp3");
             // Mice leave only in pairs, so an odd number of one tint gone since the last look is a lone pop.
             std::map<std::array<int, 3>, int> gone;
             for (const Seen& mouse : last) {
                 if (mouse.isGone()) ++gone[{mouse.tint.red, mouse.tint.green, mouse.tint.blue}];
             }
             last = look(player);
             int popped = 0;
             for (const auto& [tint, count] : gone) {
                 if (count % 2 != 0) return std::to_string(count) + " of one tint left together";
                 popped += count;
             }
             if (popped != 2 * pops) {
                 return std::to_string(popped) + " mice left with " + std::to_string(pops) + " pops";
             }
             return Verdict::heldIf(pops > 0);
         };
     }},
    scoresWholeStages(12),

    leavesOnlyWhen(17, "a stage is solved only when each mouse stands on the ball of its tint",
                   "bounce ratty bubble.mp3",
                   [](const std::vector<Seen>& stage) -> Verdict {
                       for (const Seen& mouse : stage) {
                           if (mouse.ball != ballOf(mouse.tint)) return "a mouse was off its own ball";
                       }
                       return kHeld;
                   }),
    promise(17, "every mouse stands on a ball of its own",
            [](Player& player) -> Verdict {
                std::set<std::string> taken;
                for (const Seen& mouse : look(player)) {
                    if (mouse.ball.empty()) return "a mouse stood off the balls";
                    if (!taken.insert(mouse.ball).second) return "two mice stood on one ball";
                }
                return Verdict::heldIf(!taken.empty());
            }),
    scoresWholeStages(17),
});

}  // namespace
