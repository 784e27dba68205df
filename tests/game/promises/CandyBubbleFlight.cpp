// What the candy paddle, the bubble bounce and the cheese flight promise their player.

#include <cctype>
#include <map>
#include <string_view>
#include <utility>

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

// The candy paddle

/// The start of the pictures of the sweets, each numbered by its look, and of the machine and its parts.
constexpr const char* kSweets = "L13_Candy_";
/// Where a thrown sweet bounces on the machine: anywhere along its top, from 65 to 165.
constexpr float kMachineFrom = 65, kMachineTo = 165, kMachineTop = 385;

/// How many of the three sweets bounced on the machine since the last look, as far as can be told from where
/// they are now. A throw puts a sweet far to the left, from where it only moves right: to the machine, which
/// it reaches from above, bounces on once and leaves in a hop that may first rise; on to the paddle, and from
/// there into the mouth or past the paddle to the bottom. So a sweet left of the machine has yet to bounce,
/// one right of it or below its top has bounced, and one above the machine may have either way.
class Sweets {
public:
    struct Since {
        int thrown = 0;
        int leastBounces = 0;
        int mostBounces = 0;
    };

    Since look(const Player& player) {
        Since since;
        for (const Sprite* sweet : player.sprites(kSweets)) {
            // Not the machine, nor the paddle's unseen catching box.
            const char kind = sweet->file()[std::string_view(kSweets).size()];
            if (!std::isdigit(static_cast<unsigned char>(kind)) || sweet->scaleY() < 1) continue;
            const Vec2 at = sweet->position();
            const bool parked = at.x >= kParked.x;  // not thrown yet
            const Bounced now = parked || at.x < kMachineFrom                    ? Bounced::no
                                : at.x > kMachineTo || at.y < kMachineTop - 0.5f ? Bounced::yes
                                                                                 : Bounced::maybe;
            const auto [last, first] = seen_.try_emplace(sweet, Seen{at.x, parked, now});
            if (first) continue;
            Seen& was = last->second;
            // Only a throw takes a sweet leftwards.
            const bool thrown = !parked && (was.parked || at.x < was.x - 1);
            if (thrown) ++since.thrown;
            // The last throw's bounce, if it came late.
            if (thrown && was.bounced != Bounced::yes) ++since.mostBounces;
            const Bounced before = thrown ? Bounced::no : was.bounced;
            if (before == Bounced::no && now == Bounced::yes) ++since.leastBounces;
            if (before != Bounced::yes && now != Bounced::no) ++since.mostBounces;
            was = {at.x, parked, before == Bounced::yes ? Bounced::yes : now};
        }
        return since;
    }

private:
    enum class Bounced { no, yes, maybe };
    struct Seen {
        float x;
        bool parked;
        Bounced bounced;
    };
    std::map<const Sprite*, Seen> seen_;
};

/// A caught clock bounces too, and brings five seconds; between two looks the clock may also tick once.
bool caughtAClock(int gained) { return gained >= 4; }

const bool added = addPromises({
    {13,
     "each point is a sweet that the paddle caught, heard as it bounced there, and every sweet caught scores "
     "until the bar is full",
     [] {
         return [sweets = Sweets(), heard = kFromNow, score = 0, seconds = 0,
                 first = true](Player& player) mutable -> Verdict {
             const int bounces = heardSince(player, heard, kCandyBounce);
             const Sweets::Since since = sweets.look(player);
             const int points = game.Current_Level_Score - std::exchange(score, game.Current_Level_Score);
             const int gained =
                 player.level().seconds_left - std::exchange(seconds, player.level().seconds_left);
             // The level-complete jingle, heard whole, silences the bounces that come after it.
             if (std::exchange(first, false) || player.isComplete()) return kNotJudged;
             // What was heard and is not a bounce on the machine or a caught clock was a sweet caught.
             const int caught = bounces - (caughtAClock(gained) ? 1 : 0);
             const int most = caught - since.leastBounces, least = caught - since.mostBounces;
             const bool full = player.level().progress_bar->percentage() >= 100;
             if (points > most || (points < least && !full)) {
                 return std::to_string(points) + " points came with " + std::to_string(bounces) +
                        " bounces, of which " + std::to_string(least) + " to " + std::to_string(most) +
                        " were sweets caught";
             }
             return Verdict::heldIf(bounces > 0 || points > 0);
         };
     }},
    {13, "after time-up no sweet is thrown: only those in flight still bounce on the machine",
     [] {
         return [sweets = Sweets(), heard = kFromNow, over = false](Player& player) mutable -> Verdict {
             const int bounces = heardSince(player, heard, kCandyBounce);
             const Sweets::Since since = sweets.look(player);
             // The first look at the popup may still see what came before time-up.
             if (!player.isComplete() || !std::exchange(over, true)) return kNotJudged;
             if (since.thrown > 0) return std::to_string(since.thrown) + " sweets were thrown";
             if (bounces > since.mostBounces) {
                 return std::to_string(bounces) + " bounces came, with " + std::to_string(since.mostBounces) +
                        " sweets that could bounce on the machine";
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
