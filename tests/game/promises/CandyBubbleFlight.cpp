// What the candy paddle, the bubble bounce and the cheese flight promise their player.

#include <map>

#include "tests/game/Promises.h"

namespace {

constexpr const char* kCandyBounce = "bounce candy.mp3";
/// How far the bubble's room reaches past each side of the design width: to the edges of the squeezed screen.
constexpr float kEdgeMargin = 127.6f;

Sprite* bubble(const Player& player) {
    for (Sprite* sprite : player.sprites("L14_Bubbl.png")) {
        if (sprite->isVisible()) return sprite;  // the other is the unseen box that collects
    }
    return nullptr;
}

const bool added = addPromises({
    {13, "each point is a sweet caught after its bounce on the machine, and both bounces are heard",
     [] {
         return [from = kFromNow, heard = 0](Player& player) mutable -> Verdict {
             heard += heardSince(player, from, kCandyBounce);
             const int score = game.Current_Level_Score;
             if (2 * score <= heard) return Verdict::heldIf(heard > 0);
             return std::to_string(score) + " points came with " + std::to_string(heard) + " bounces";
         };
     }},
    {13, "after time-up no sweet is thrown: only those in flight still bounce on the machine",
     [] {
         return [from = kFromNow, heard = 0](Player& player) mutable -> Verdict {
             if (!player.isComplete()) return kNotJudged;
             // Each of the three throwers has one sweet.
             if ((heard += heardSince(player, from, kCandyBounce)) > 3) {
                 return std::to_string(heard) + " bounces came after it";
             }
             return kHeld;
         };
     }},

    promise(14, "the bubble stays inside the bathroom's walls",
            [](Player& player) -> Verdict {
                const Sprite* shown = bubble(player);
                if (!shown) return "the bubble is gone";
                const float radius = shown->size().width / 2;
                // Half a point for what the solver lets a fast bubble sink into a wall.
                const Rect room{-kEdgeMargin + radius - 0.5f, 110 + radius - 0.5f,
                                1024 + kEdgeMargin - radius + 0.5f, 1068 - radius + 0.5f};
                if (room.contains(shown->position())) return kHeld;
                return "it is at " + textOf(shown->position());
            }),
    promise(14, "exactly one pickup floats at a time",
            [](Player& player) -> Verdict {
                const std::size_t pickups =
                    player.sprites("L14_Candy_").size() + player.sprites("L14_Time.png").size();
                if (pickups == 1) return kHeld;
                return std::to_string(pickups) + " float";
            }),

    promise(15, "the ship stays on the screen",
            [](Player& player) -> Verdict {
                const std::vector<Sprite*> ships = player.sprites("L15_Ship_Part_1.png");
                if (ships.empty()) return "there is no ship";
                const Vec2 centre = Player::centreOf(ships[0]);
                // A lift starts at most at 720 and climbs 50.
                if (Rect{0, 0, 1024, 720 + 50}.contains(centre)) return kHeld;
                return "its middle is at " + textOf(centre);
            }),
    {15, "what the ship has passed is taken off the course within 0.6 s",
     [] {
         // For each thing seen left of the sweep line, the world's x at that look: the world scrolls only
         // while the sweep runs.
         return [passed = std::map<std::weak_ptr<Node>, float, std::owner_less<>>()](
                    Player& player) mutable -> Verdict {
             const std::vector<Sprite*> ships = player.sprites("L15_Ship_Part_1.png");
             if (ships.empty()) return kNotJudged;
             const Node* world = ships[0]->parent();
             std::erase_if(passed, [](const auto& entry) { return entry.first.expired(); });
             for (const Ref<Node>& thing : world->children()) {
                 if (thing->tag() < 10000 || world->toScreen(thing->position()).x >= -400) continue;
                 const float since = passed.try_emplace(thing, world->x()).first->second;
                 // At most 0.6 s of flight at double speed, 25 points a frame, and a frame to spare.
                 if (since - world->x() > 25 * (36 + 1)) {
                     return "the thing tagged " + std::to_string(thing->tag()) + " is still there";
                 }
             }
             return Verdict::heldIf(!passed.empty());
         };
     }},
});

}  // namespace
