/*
 * Keeps one list of promises, and counts the sounds a player has started since an earlier look.
 */
#include "tests/game/Promises.h"

#include <algorithm>

#include "tests/support/Printers.h"

namespace {

// A local static is built at the first call, so files may add promises during static
// initialization, whatever their order.
std::vector<Promise>& registry() {
    static std::vector<Promise> all;
    return all;
}

}  // namespace

int heardSince(const Player& player, std::size_t& from,
               const std::function<bool(const std::string&)>& heard) {
    const std::vector<std::string>& sounds = player.sounds;
    // The clamp lets kFromNow, the largest size, start at the end and count nothing.
    const auto first = sounds.begin() + static_cast<std::ptrdiff_t>(std::min(from, sounds.size()));
    from = sounds.size();
    return static_cast<int>(std::count_if(first, sounds.end(), heard));
}

std::string textOf(Vec2 point) { return testing::PrintToString(point); }

const std::vector<Promise>& promises() { return registry(); }

bool addPromises(std::vector<Promise> more) {
    for (Promise& promise : more) registry().push_back(std::move(promise));
    return true;
}
