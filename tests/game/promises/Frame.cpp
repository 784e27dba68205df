// What the frame promises the player of every level.

#include "tests/game/Promises.h"

namespace {

const bool added = addPromises({
    {0, "a run ends in one level-complete popup",
     [] {
         return [seen = false, first = std::weak_ptr<Node>()](Player& player) mutable -> Verdict {
             CompleteScreen* popup = player.find<CompleteScreen>();
             if (!popup) return {};
             if (!seen) first = popup->weak_from_this(), seen = true;
             if (first.lock().get() != popup) return "a second one came";
             return {};
         };
     }},
});

}  // namespace
