// What the frame promises the player of every level.

#include <algorithm>
#include <filesystem>
#include <span>

#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "tests/game/Promises.h"

namespace {

constexpr const char* kJingle = "Level complete.mp3";

/// When the last pause was pressed: each pause saves a picture of the level.
std::filesystem::file_time_type lastPause(const Player& player) {
    std::error_code none;
    return std::filesystem::last_write_time(player.data.path() / "Image_Save.png", none);
}

// The ways out

/// Where a way out leads: on with the run, to a fresh run of its level, or to the strip.
enum class Goal { sameRun, freshRun, strip };

struct WayOut {
    /// A button's picture, or the back key.
    std::string press;
    Goal goal;
};

struct LeavingButton {
    const char* picture;
    Goal goal;
};
constexpr std::array kOffThePauseScreen{LeavingButton{"pause_PLay.png", Goal::sameRun},
                                        LeavingButton{"pause_Replay.png", Goal::freshRun},
                                        LeavingButton{"pause_Menu.png", Goal::strip}};
/// Off the level-complete popup and the win layers.
constexpr std::array kOffTheLevel{LeavingButton{"pause_Replay.png", Goal::freshRun},
                                  LeavingButton{"pause_Menu.png", Goal::strip}};
/// Each of them clicks as it is pressed.
constexpr std::array kClicks{"more button.mp3", "play button.mp3"};

std::string textOf(std::optional<Goal> goal) {
    if (!goal) return "another screen";
    switch (*goal) {
        case Goal::sameRun: return "the same run";
        case Goal::freshRun: return "a fresh run";
        case Goal::strip: return "the strip";
    }
    return {};
}

Rect onScreen(const Node* node) {
    const Vec2 one = node->toScreen({0, 0});
    const Vec2 other = node->toScreen({node->size().width, node->size().height});
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x),
            std::max(one.y, other.y)};
}

/// The ways out that the screen offers as it is: its buttons where they show, and the back key.
struct Offer {
    std::weak_ptr<Node> scene;
    /// For a message.
    std::string screen;
    std::vector<std::pair<Rect, WayOut>> buttons;
    std::optional<Goal> back;

    Offer() = default;
    explicit Offer(const Player& player) : scene(engine::scenes().running()->weak_from_this()) {
        const Layer* paused = player.find<PauseScreen>();
        const Layer* layer = paused ? paused : player.find<LevelFrame>();
        // No press is heard while the game is in the background.
        if (!layer || engine::Engine::current().isPaused()) return;
        screen = paused                                      ? "the pause screen"
                 : player.isComplete()                       ? "the level-complete popup"
                 : !player.shown("pause_Replay.png").empty() ? "a win layer"
                                                             : "the level";
        for (const auto& [picture, goal] :
             paused ? std::span<const LeavingButton>(kOffThePauseScreen) : kOffTheLevel) {
            for (const Sprite* button : player.shown(picture)) {
                buttons.emplace_back(onScreen(button), WayOut{picture, goal});
            }
        }
        if (layer->isLive()) back = paused ? Goal::sameRun : Goal::strip;
    }

    /// The way out that `press` took, if any. A button is only taken when its click is heard.
    std::optional<WayOut> takenBy(const Player::Press& press) const {
        if (press.unheard) return {};
        if (!press.lift) return back ? std::optional(WayOut{"the back key", *back}) : std::nullopt;
        const bool clicked = std::ranges::any_of(
            press.heard, [](const std::string& sound) { return std::ranges::count(kClicks, sound) > 0; });
        for (const auto& [area, way] : buttons) {
            if (clicked && area.contains(*press.lift)) return way;
        }
        return {};
    }
};

/// Follows one run from its level, over its pause screen, to the scene after it. The presses since the last
/// look are judged by what the screen offered then: between two looks the mash presses once at most, and a
/// press during a scene change is not heard.
Watch firstWayOutIsTaken() {
    struct Choice {
        WayOut way;
        /// The scene that it was chosen on, and what showed there.
        std::weak_ptr<Node> on;
        std::string screen;
    };
    return [from = kFromNow, run = std::weak_ptr<Node>(), level_number = 0, offer = Offer(),
            chosen = std::optional<Choice>()](Player& player) mutable -> Verdict {
        if (from == kFromNow) {
            LevelFrame& level = player.level();
            run = level.weak_from_this(), level_number = level.config.level_number;
            from = player.presses.size();
        }
        for (; from < player.presses.size(); ++from) {
            const std::optional<WayOut> way = offer.takenBy(player.presses[from]);
            if (way && !chosen) chosen = Choice{*way, offer.scene, offer.screen};
        }
        offer = Offer(player);
        if (!chosen || chosen->on.lock() == offer.scene.lock()) return kNotJudged;

        std::optional<Goal> came;
        if (player.find<LevelScreen>()) came = Goal::strip;
        if (const LevelFrame* level = player.find<LevelFrame>()) {
            if (level == run.lock().get()) came = Goal::sameRun;
            else if (level->config.level_number == level_number) came = Goal::freshRun;
        }
        const Choice choice = *std::exchange(chosen, std::nullopt);  // play may go on, to the next way out
        if (came == choice.way.goal) return kHeld;
        return choice.way.press + " was chosen first on " + choice.screen + ", for " +
               textOf(choice.way.goal) + ", and " + textOf(came) + " came";
    };
}

const bool added = addPromises({
    {kScoredLevels, "a run ends in one level-complete popup",
     [] {
         return [seen = false, first = std::weak_ptr<Node>()](Player& player) mutable -> Verdict {
             CompleteScreen* popup = player.find<CompleteScreen>();
             if (!popup) return kNotJudged;
             if (!seen) first = popup->weak_from_this(), seen = true;
             if (first.lock().get() != popup) return "a second one came";
             return kHeld;
         };
     }},
    {kLevelsWithAClock, "the clock stands still under help",
     [] {
         return [last = std::optional<int>(), ticking = false, heldBefore = false, released = false,
                 heard = kFromNow](Player& player) mutable -> Verdict {
             const LevelFrame& level = player.level();
             if (!level.time_label) return kNotJudged;
             // Only help sets the flag to 10, and nothing sets it back while the level runs.
             const bool help = Player::isShown(level.hint_sprite) && game.*level.config.hint_flag == 10;
             // In the paint game a tap on a mouse is done with help: the level runs again at once, and the
             // hint goes a tenth of a second later.
             const bool tapped = heardSince(player, heard, "splash on ratty.mp3") > 0;
             released = help && (released || (tapped && level.config.level_number == 3));
             const bool held = help && !released;
             const bool heldThrough = std::exchange(heldBefore, held) && held;
             const int seconds = level.seconds_left;
             const int fell = last ? *last - seconds : 0;
             const bool judged = heldThrough && ticking && !player.isComplete();
             last = seconds;
             // Until the clock has been seen to tick, it may not have started.
             ticking = ticking || fell > 0;
             if (judged && fell > 0)
                 return "it went from " + std::to_string(seconds + fell) + " to " + std::to_string(seconds);
             return Verdict::heldIf(judged);
         };
     }},
    {kLevelsWithAClock, "the clock stands still under the pause screen",
     [] {
         return [last = std::optional<int>(),
                 pauseBefore = std::filesystem::file_time_type()](Player& player) mutable -> Verdict {
             const LevelFrame& level = player.level();
             if (!level.time_label) return kNotJudged;
             const auto pause = lastPause(player);
             const int seconds = level.seconds_left;
             const int fell = last ? *last - seconds : 0;
             const bool paused = last && pause != pauseBefore;
             last = seconds, pauseBefore = pause;
             // Less than a second of play passes between two looks, besides the pause.
             if (paused && fell > 1)
                 return "it went from " + std::to_string(seconds + fell) + " to " + std::to_string(seconds);
             return Verdict::heldIf(paused);
         };
     }},
    {kScoredLevels, "the level-complete jingle is heard whole",
     [] {
         return
             [cuts = std::size_t{0}, sounds = std::size_t{0}, up = false](Player& player) mutable -> Verdict {
                 // What the game cut short since the last look, whatever the wall clock did meanwhile.
                 const auto from = player.cutShort.begin() + std::min(cuts, player.cutShort.size());
                 const bool cut = std::find(from, player.cutShort.end(), kJingle) != player.cutShort.end();
                 cuts = player.cutShort.size();
                 if (player.sounds.size() < sounds) sounds = 0;  // a fresh level starts a fresh list
                 const bool started = heardSince(player, sounds, kJingle) > 0;
                 const bool cameUp = player.isComplete() && !up;
                 up = player.isComplete();
                 if (!up) return kNotJudged;
                 if (cameUp && !started) return "the popup came up without it";
                 // A way out of the popup stops the jingle as the scene changes; only a cut under a popup
                 // that stays is one that a child hears.
                 if (engine::scenes().isChanging()) return kNotJudged;
                 if (cut) return "the game stopped it while the popup stayed";
                 return kHeld;
             };
     }},
    {kEveryLevel,
     "the first way out that is chosen, of a level, its pause screen, popup or win layer, is the one taken",
     firstWayOutIsTaken, true},
    {kScoredLevels, "the score that the level-complete popup shows stays",
     [] {
         return [shown = std::optional<int>()](Player& player) mutable -> Verdict {
             if (!player.isComplete()) return kNotJudged;
             if (!shown) shown = game.Current_Level_Score;
             if (game.Current_Level_Score == *shown) return kHeld;
             return "it went from " + std::to_string(*shown) + " to " +
                    std::to_string(game.Current_Level_Score);
         };
     }},
});

}  // namespace
