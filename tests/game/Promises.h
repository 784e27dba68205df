#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Player.h"

/// What a broken promise showed instead; nothing while it holds.
using Verdict = std::optional<std::string>;
/// Looks at the game after an event. It may keep what it saw, to compare with the next look.
using Watch = std::function<Verdict(Player&)>;

/// What the rules promise a player, in a form that can be seen from outside the level's code. The mash keeps
/// a fresh watch of each promise for every run of a level that it plays, and looks after every event that
/// leaves the run's level on screen with no scene change under way.
struct Promise {
    /// The level it is made for; 0 for every level.
    int level;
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
inline Promise promise(int level, std::string says, Watch look) {
    return {level, std::move(says), [look = std::move(look)] { return look; }};
}

/// Every promise that the files of promises/ add.
const std::vector<Promise>& promises();
/// Call at namespace scope: `const bool added = addPromises({...});`.
bool addPromises(std::vector<Promise> more);
