// What the frame promises the player of every level.

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/audio/Decoder.h"
#include "tests/game/Promises.h"

namespace {

constexpr const char* kJingle = "Level complete.mp3";

/// How long the jingle lasts, less a little for the sound card's buffer.
std::chrono::milliseconds jingleLength() {
    static const auto length = [] {
        const std::size_t frames =
            engine::decodeSound(packFolder() / "Kiv" / kJingle).size() / engine::kSoundChannels;
        return std::chrono::milliseconds(frames * 1000 / engine::kSampleRate - 100);
    }();
    return length;
}

/// When the last pause was pressed: each pause saves a picture of the level.
std::filesystem::file_time_type lastPause(const Player& player) {
    std::error_code none;
    return std::filesystem::last_write_time(player.data.path() / "Image_Save.png", none);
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
         return [since = std::optional<std::chrono::steady_clock::time_point>()](
                    Player& player) mutable -> Verdict {
             if (!player.isComplete()) return kNotJudged;
             // The sound plays in real time, however fast the game is stepped.
             const auto now = std::chrono::steady_clock::now();
             if (!since) since = now;
             if (now - *since >= jingleLength()) return kNotJudged;
             const std::vector<std::string> playing = engine::audio().playingEffects();
             if (std::ranges::find(playing, kJingle) != playing.end()) return kHeld;
             return "it stopped " +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::milliseconds>(now - *since).count()) +
                    " ms after the popup came";
         };
     }},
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
