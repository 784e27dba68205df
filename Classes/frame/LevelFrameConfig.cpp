/*
 * Holds one constant row of settings for each level, which `LevelFrame` keeps by reference as its
 * `config`. Small helpers build the progress rules and join lists of sound names, and the sound
 * arrays stand above the table because its rows keep spans into them. `of` turns a level number,
 * counted from 1, into a place in the table and hands out that row. The whole table is a
 * compile-time constant, so it is ready before any code runs, and no level can change a setting
 * for another.
 */
#include "Classes/frame/LevelFrameConfig.h"

#include <algorithm>

#include "Classes/app/LevelTable.h"
#include "Classes/app/Saved.h"

namespace {

// `perPoint` lands in `steps[0]`, and the other four stay 0. In level 1, at 0.67 a point, a score
// of 100 shows as 67 per cent, and 150 is the first score to reach a full bar (150 * 0.67 =
// 100.5).
constexpr ProgressRule ratio(double perPoint) { return {ProgressRule::Kind::ratio, {perPoint}}; }
// The step is in per cent, so it sets how many points fill the bar: 100 / 0.4 = 250 in level 2,
// and 100 / 1.25 = 80 in level 6. A bigger step makes a shorter climb.
constexpr ProgressRule flat(double step) { return {ProgressRule::Kind::flat, {step}}; }
// Each band covers 20 per cent of the bar, so it takes 20 divided by its step to cross. Level 3's
// {0.4, 0.4, 0.2, 0.4, 0.2} needs 50 + 50 + 100 + 50 + 100 = 350 points in all. Give all five
// values: one left out becomes 0 without a compile error, and points scored in that band would
// then add nothing to the bar.
constexpr ProgressRule banded(std::array<double, 5> steps) { return {ProgressRule::Kind::banded, steps}; }

// The length of the result is worked out from the argument types, so it follows when either list
// grows. Just the pointers are copied; the string literals they point to live as long as the
// program, which is why a temporary array may be passed in.
template <std::size_t First, std::size_t Second>
constexpr std::array<const char*, First + Second> joined(const std::array<const char*, First>& first,
                                                         const std::array<const char*, Second>& second) {
    std::array<const char*, First + Second> both{};
    std::copy(first.begin(), first.end(), both.begin());
    // Starts at the slot after the last of `first`. For the flight, 5 names fill slots 0 to 4 and
    // the 10 voices fill 5 to 14, so no slot keeps the null it began with.
    std::copy(second.begin(), second.end(), both.begin() + First);
    return both;
}

// What each level plays, its mice included, in the order of the rows.
constexpr std::array kPopEffects{"tap on helmet ratty.mp3", "tap on Ratty.mp3"};
// These strings are file names, not wording for the player, so an entry has to match the name its
// level plays, odd spelling included. With a different spelling the frame would prepare another
// name than the one played.
constexpr std::array kHopperEffects{
    "frog_hey collect the coins.mp3",
    "ratty jumps front.mp3",
    "fall in water.mp3",
    "frog_time increase.mp3",
    "frog_better luck next time.mp3",
    "frog_come on you can do better.mp3",
    "frog_oh.mp3",
    "frog_ops you fall in the water.mp3",
    "frog_you falled down under water.mp3",
};
constexpr std::array kPaintEffects{"splash on ratty.mp3"};
// A sound that several levels use, such as "time collect.mp3" here, in the drive and in the
// flight, is listed for each of them, since a level's frame prepares the effects of its own row
// and no other.
constexpr std::array kRocketEffects{"space ship.mp3", "point collect.mp3", "time collect.mp3"};
constexpr std::array kAsteroidEffects{"candy tap.mp3", "wrong answer.mp3"};
constexpr std::array kFruitBeltEffects{"candy fire.mp3", "ratty eat.mp3"};
constexpr std::array kBoxTowerEffects{"pully movement.mp3", "cheese drop.mp3", "cheese break.mp3"};
constexpr std::array kLogJumpEffects{"ratty jumps front.mp3", "wrong jump.mp3"};
constexpr std::array kClimbEffects{"ratty jumps left.mp3", "ratty jumps right.mp3"};
constexpr std::array kDriveEffects{"new_driving.mp3", "accident.mp3", "time collect.mp3"};
constexpr std::array kRingEffects{"1 ratty.mp3", "2 ratty.mp3", "fall.mp3"};
constexpr std::array kPairEffects{"ratty jumps left.mp3"};
constexpr std::array kPaddleEffects{"bounce candy.mp3", "ratty eat.mp3"};
constexpr std::array kBubbleEffects{"bounce ratty bubble.mp3", "point.mp3"};
// A named constant rather than a call inside the row: a span does not own its elements, so the
// joined array has to outlive the table that points into it.
constexpr auto kFlightEffects = joined(std::array{"bounce ratty.mp3", "point collect.mp3", "coin collect.mp3",
                                                  "time collect.mp3", "accident.mp3"},
                                       kCheeseVoices);
constexpr std::array kBalloonEffects{"fill air.mp3", "ballon release.mp3"};
constexpr std::array kPuzzleEffects{"bounce ratty bubble.mp3"};
// The cheers come from the same header list that the level picks from, so a cheer added there is
// also decoded ahead, with no edit here. At present that makes 2 + 11 = 13 names.
constexpr auto kHockeyEffects =
    joined(std::array{"football movement.mp3", "wow i did a goal.m4a"}, kHockeyPraise);

// `of` finds a row by its place, not by its `level_number`, so the two must agree: level 11 sits
// at index 10. A field left out takes the header's default, which gives level 1 the full panel and
// 20 seconds. Fields must be written in the order of their declaration, or the table does not
// compile. The two-player rows 11, 16 and 18 leave `best_score_key` null, so code that reads it
// must allow for that. `bonus_seconds` and the number in `bonus_text` are separate, so change them
// together.
constexpr std::array<LevelFrameConfig, kLevelCount> kRows{{
    {
        .level_number = 1,
        .best_score_key = L1_Earn_Score,
        .bonus_seconds = 1,
        .bonus_text = "+1\nSecond",
        .bonus_z = 6,
        .particle_z = 20,
        .progress_rule = ratio(0.67),
        .hint_image_file = "Hint_1.png",
        .hint_text = "Pop as many mouse as you can!",
        .hint_font_size = 45,
        .hint_flag = &GameState::L1_Hint,
        .effects = kPopEffects,
    },
    {
        .level_number = 2,
        .best_score_key = L2_Earn_Score,
        .time_up_locked_menus = kControlMenus | kPauseMenu,
        .bonus_seconds = 3,
        .bonus_text = "+3\nSeconds",
        .particle_z = 50,
        .progress_rule = flat(0.4),
        .hint_image_file = "Hint_2.png",
        .hint_text = "Jump as far as you can! Use single and double jump buttons to hop.",
        .hint_font_size = 30,
        .hint_flag = &GameState::L2_Hint,
        .hint_locked_menus = kControlMenus,
        .effects = kHopperEffects,
    },
    {
        .level_number = 3,
        .best_score_key = L3_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 1,
        .bonus_text = "+1\nSecond",
        .particle_z = 20,
        .progress_rule = banded({0.4, 0.4, 0.2, 0.4, 0.2}),
        .hint_image_file = "Hint_3.png",
        .hint_text = "Paint the mouse with the same color!",
        .hint_font_size = 45,
        .hint_flag = &GameState::L3_Hint,
        .effects = kPaintEffects,
    },
    {
        .level_number = 4,
        .best_score_key = L4_Earn_Score,
        .time_up_locked_menus = kControlMenus | kPauseMenu,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 4,
        .bonus_text = "+4\nSeconds",
        .bonus_colour = {255, 255, 255},
        .particle_z = 5,
        .progress_rule = banded({0.2, 0.29, 0.25, 0.2, 1.33}),
        .hint_image_file = "Hint_4.png",
        .hint_text = "Collect as many bubbles as you can! Tap the buttons to fly.",
        .hint_font_size = 32,
        .hint_flag = &GameState::L4_Hint,
        .effects = kRocketEffects,
    },
    {
        .level_number = 5,
        .best_score_key = L5_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 3,
        .bonus_text = "+3\nSeconds",
        .particle_z = 20,
        .progress_rule = banded({1, 2, 1, 0.8, 1.33}),
        .hint_image_file = "Hint_5.png",
        .hint_text = "Collect as many asteroids as you can! Tap them in order from smallest to biggest.",
        .hint_font_size = 30,
        .hint_flag = &GameState::L5_Hint,
        .effects = kAsteroidEffects,
    },
    {
        .level_number = 6,
        .best_score_key = L6_Earn_Score,
        .time_up_locked_menus = kControlMenus | kPauseMenu,
        .bonus_seconds = 3,
        .bonus_text = "+3\nSeconds",
        .particle_z = 5,
        .progress_rule = flat(1.25),
        .hint_image_file = "Hint_6.png",
        .hint_text =
            "Eat as much fruit as you can! Tap the buttons that matches the next piece of fruit on the belt.",
        .hint_font_size = 28,
        .hint_label_y = 480,
        .hint_flag = &GameState::L6_Hint,
        .hint_locked_menus = kControlMenus,
        .effects = kFruitBeltEffects,
    },
    {
        .level_number = 7,
        .best_score_key = L7_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 1,
        .bonus_text = "+1\nSecond",
        .particle_z = 5,
        .progress_rule = banded({0.4, 0.4, 0.2, 0.2, 0.2}),
        .hint_image_file = "Hint_7.png",
        .hint_text = "Build the biggest mouse skyscraper! Tap the screen to add a floor.",
        .hint_font_size = 27,
        .hint_flag = &GameState::L7_Hint,
        .effects = kBoxTowerEffects,
    },
    {
        .level_number = 8,
        .best_score_key = L8_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 1,
        .bonus_text = "+1\nSecond",
        .particle_z = 20,
        .progress_rule = banded({1, 1, 1, 0.5, 0.4}),
        .hint_image_file = "Hint_8.png",
        .hint_text = "Eat as much candy as you can! Tap on the nearest log to jump.",
        .hint_font_size = 32,
        .hint_flag = &GameState::L8_Hint,
        .effects = kLogJumpEffects,
    },
    {
        .level_number = 9,
        .best_score_key = L9_Earn_Score,
        .time_up_locked_menus = kControlMenus | kPauseMenu,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 2,
        .bonus_text = "+2\nSeconds",
        .particle_z = 20,
        .progress_rule = banded({1, 1, 1, 0.2, 0.13}),
        .hint_image_file = "Hint_9.png",
        .hint_text = "Jump as high as you can! Tap the buttons to jump.",
        .hint_font_size = 35,
        .hint_flag = &GameState::L9_Hint,
        .effects = kClimbEffects,
    },
    {
        .level_number = 10,
        .best_score_key = L10_Earn_Score,
        .time_up_locked_menus = kHelpMenu | kPauseMenu,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 4,
        .bonus_text = "+4\nSeconds",
        .particle_z = 25,
        .progress_rule = ratio(1),
        .hint_image_file = "Hint_10.png",
        .hint_text = "Drive as far as you can! Tap the buttons to change lanes.",
        .hint_font_size = 34,
        .hint_flag = &GameState::L10_Hint,
        .effects = kDriveEffects,
    },
    {
        .level_number = 11,
        .panel_kind = PanelKind::clock_only,
        .start_seconds = 10,
        .time_up_stops_callbacks = true,
        .bonus_kind = BonusKind::winner,
        .bonus_text = "Gray Wins!",
        .bonus_z = 36,
        .popup_end_y = 650,
        .particle_y = 650,
        .particle_z = 36,
        .hint_image_file = "Hint_11.png",
        .hint_text =
            "Two player mode. Tap your mouse as fast as you can. Try to throw your opponent out of the ring.",
        .hint_font_size = 29,
        .hint_flag = &GameState::L11_Hint,
        .effects = kRingEffects,
    },
    {
        .level_number = 12,
        .best_score_key = L12_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 1,
        .bonus_text = "+1\nSecond",
        .particle_z = 5,
        .progress_rule = banded({0.4, 0.4, 0.2, 0.2, 0.2}),
        .hint_image_file = "Hint_12.png",
        .hint_text = "Pop the same colored mouse, two at a time!",
        .hint_font_size = 40,
        .hint_flag = &GameState::L12_Hint,
        .effects = kPairEffects,
    },
    {
        .level_number = 13,
        .best_score_key = L13_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 5,
        .bonus_text = "+5\nSeconds",
        .bonus_z = 26,
        .particle_z = 25,
        .progress_rule = banded({2, 2, 1, 1, 1}),
        .hint_image_file = "Hint_13.png",
        .hint_text = "Eat as much candy as you can! Tap the buttons to move the paddle!",
        .hint_font_size = 30,
        .hint_flag = &GameState::L13_Hint,
        .effects = kPaddleEffects,
    },
    {
        .level_number = 14,
        .best_score_key = L14_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 5,
        .bonus_text = "+5\nSeconds",
        .particle_z = 5,
        .progress_rule = banded({1, 2, 2, 1, 1}),
        .hint_image_file = "Hint_14.png",
        .hint_text = "Collect as many candies as you can! Tap the bubble to jump!",
        .hint_font_size = 35,
        .hint_flag = &GameState::L14_Hint,
        .effects = kBubbleEffects,
    },
    {
        .level_number = 15,
        .time_panel_z = 5,
        .clock_label_z = 5,
        .best_score_key = L15_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 6,
        .bonus_text = "+6\nSeconds",
        .bonus_z = 26,
        .particle_z = 25,
        .progress_rule = banded({0.2, 0.2, 0.2, 0.2, 0.2}),
        .hint_image_file = "Hint_15.png",
        .hint_text = "Collect the Cheese! Tap to fly higher!",
        .hint_font_size = 45,
        .hint_flag = &GameState::L15_Hint,
        .effects = kFlightEffects,
    },
    {
        .level_number = 16,
        .panel_kind = PanelKind::buttons_only,
        .button_z = 20,
        .start_seconds = 0,
        .bonus_kind = BonusKind::winner,
        .bonus_text = "Blue Wins!",
        .bonus_z = 106,
        .popup_end_y = 650,
        .particle_z = 105,
        .hint_image_file = "Hint_16.png",
        .hint_text = "Two player mode. Inflate your balloon faster than your opponent!",
        .hint_font_size = 28,
        .hint_flag = &GameState::L16_Hint,
        .effects = kBalloonEffects,
    },
    {
        .level_number = 17,
        .best_score_key = L17_Earn_Score,
        .time_up_stops_callbacks = true,
        .bonus_seconds = 1,
        .bonus_text = "+1\nSecond",
        .particle_z = 20,
        .progress_rule = banded({1, 1.33, 0.5, 0.8, 0.8}),
        .hint_image_file = "Hint_17.png",
        .hint_text = "Match the same colored mouse and balls! Tap mouse to jump between balls!",
        .hint_font_size = 30,
        .hint_flag = &GameState::L17_Hint,
        .effects = kPuzzleEffects,
    },
    {
        .level_number = 18,
        .panel_kind = PanelKind::buttons_only,
        .button_z = 20,
        .start_seconds = 0,
        .bonus_kind = BonusKind::winner,
        .bonus_text = "Blue Wins!",
        .bonus_z = 26,
        .particle_z = 25,
        .hint_image_file = "Hint_18.png",
        .hint_text = "Two player mode. Move your mouse to hit the ball!",
        .hint_font_size = 35,
        .hint_flag = &GameState::L18_Hint,
        .pause_after_pulse = true,
        .effects = kHockeyEffects,
    },
}};

}  // namespace

// Level 1 gives index 0 and level 18 index 17. `at` checks the range and throws
// `std::out_of_range` for a number outside the table; level 0 is caught as well, because -1
// becomes a huge unsigned index. The reference stays valid for the whole run, so callers may keep
// it.
const LevelFrameConfig& LevelFrameConfig::of(int level_number) { return kRows.at(level_number - 1); }
