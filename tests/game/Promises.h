#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Player.h"

/// What a watch found when it looked at the game: what a broken promise showed instead, or that it held, or
/// that what it speaks of did not arise, so that nothing was checked that could fail. A promise that never
/// looks in its level is as good as none.
class Verdict {
public:
    Verdict(std::string broken) : looked_(true), broken_(std::move(broken)) {}
    Verdict(const char* broken) : Verdict(std::string(broken)) {}
    /// It held, if `judged`; if not, nothing was checked.
    static Verdict heldIf(bool judged) { return Verdict(judged); }

    bool looked() const { return looked_; }
    bool isBroken() const { return broken_.has_value(); }
    /// What showed instead, when broken.
    const std::string& broken() const { return *broken_; }

private:
    explicit Verdict(bool looked) : looked_(looked) {}

    bool looked_;
    std::optional<std::string> broken_;
};
inline const Verdict kHeld = Verdict::heldIf(true);
inline const Verdict kNotJudged = Verdict::heldIf(false);

/// Looks at the game after an event. It may keep what it saw, to compare with the next look.
using Watch = std::function<Verdict(Player&)>;

inline const std::vector<int> kEveryLevel{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
/// The levels played by one player against the clock, whose runs end in the level-complete popup.
inline const std::vector<int> kScoredLevels{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17};
/// The scored levels and the ring push.
inline const std::vector<int> kLevelsWithAClock{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
/// All but the box tower.
inline const std::vector<int> kLevelsWithAMouse{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

/// What the rules promise a player, in a form that can be seen from outside the level's code. The mash keeps
/// a fresh watch of each promise for every run of a level that it plays, and looks after every event that
/// leaves the run's level on screen with no scene change under way.
struct Promise {
    Promise(int level, std::string says, std::function<Watch()> watch, bool looksPastTheRun = false)
        : Promise(std::vector<int>{level}, std::move(says), std::move(watch), looksPastTheRun) {}
    Promise(std::vector<int> levels, std::string says, std::function<Watch()> watch,
            bool looksPastTheRun = false)
        : levels(std::move(levels)),
          says(std::move(says)),
          watch(std::move(watch)),
          looksPastTheRun(looksPastTheRun) {}

    bool isFor(int level) const { return std::ranges::find(levels, level) != levels.end(); }

    /// The levels it is made for, in each of which it must find something to judge.
    std::vector<int> levels;
    /// What a player is promised; the failure message starts with it.
    std::string says;
    /// Makes the watch for one run.
    std::function<Watch()> watch;
    /// Its watch looks also while the run's pause screen shows, and once more at the first scene after the
    /// run: it cannot count on the run being on screen.
    bool looksPastTheRun = false;
};

/// Where a watch starts to listen: its first look hears nothing that came before it.
constexpr std::size_t kFromNow = SIZE_MAX;
/// How many of the effects started since the first `from` are `heard`; `from` then moves on to now.
int heardSince(const Player& player, std::size_t& from, const std::function<bool(const std::string&)>& heard);
inline int heardSince(const Player& player, std::size_t& from, const std::string& file) {
    return heardSince(player, from, [&file](const std::string& sound) { return sound == file; });
}

/// "(x, y)", for a message.
std::string textOf(Vec2 point);

/// A promise that needs no memory between looks.
inline Promise promise(std::vector<int> levels, std::string says, Watch look) {
    return {std::move(levels), std::move(says), [look = std::move(look)] { return look; }};
}
inline Promise promise(int level, std::string says, Watch look) {
    return promise(std::vector<int>{level}, std::move(says), std::move(look));
}

/// Every promise that the files of promises/ add.
const std::vector<Promise>& promises();
/// Call at namespace scope: `const bool added = addPromises({...});`.
bool addPromises(std::vector<Promise> more);
