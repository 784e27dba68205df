#include "tests/game/Promises.h"

namespace {

std::vector<Promise>& registry() {
    static std::vector<Promise> all;
    return all;
}

}  // namespace

const std::vector<Promise>& promises() { return registry(); }

bool addPromises(std::vector<Promise> more) {
    for (Promise& promise : more) registry().push_back(std::move(promise));
    return true;
}
