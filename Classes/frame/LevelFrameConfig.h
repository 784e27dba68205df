#pragma once

#include <array>
#include <span>

#include "Classes/app/GameState.h"

/// The cheese flight's cheers and air hockey's, which the levels pick from at random and the frame decodes
/// ahead with the rest of what they play.
inline constexpr std::array kCheeseVoices{
    "be careful.mp3",
    "good work.mp3",
    "you collect lots of fruit.mp3",
    "awesome.mp3",
    "correct move.mp3",
    "superb.mp3",
    "keep moving.mp3",
    "look there is a obstacle.mp3",
    "amazing.mp3",
    "you doing a great job.mp3",
};
inline constexpr std::array kHockeyPraise{
    "great keep it up.m4a",
    "great work.m4a",
    "hey buck up .m4a",
    "hey i won the game.m4a",
    "hey i won the match.m4a",
    "hey watch.m4a",
    "hey what a shot.m4a",
    "hurry up man quick quick.m4a",
    "hurry up.m4a",
    "superb.m4a",
    "you are amazing.m4a",
};

enum class PanelKind { full, clock_only, buttons_only };
enum class BonusKind { seconds, winner };

/// A set of a level's menus, as bits. The controls are the level's own buttons.
enum MenuSet : unsigned { kControlMenus = 1, kPauseMenu = 2, kHelpMenu = 4 };

/// How scoring moves the cheese bar, in per cent for each point.
struct ProgressRule {
    enum class Kind {
        /// The bar shows the score times the one step; the level raises the score itself.
        ratio,
        /// Each point adds the one step, and the score goes on when the bar is full.
        flat,
        /// Each fifth of the bar has a step of its own, and a full bar stops the score.
        banded,
    };

    Kind kind = Kind::flat;
    std::array<double, 5> steps{};
};

/// All that differs between the frames of the eighteen levels. `_z` is a depth in the level's layer.
struct LevelFrameConfig {
    static const LevelFrameConfig& of(int level_number);

    int level_number = 0;

    PanelKind panel_kind = PanelKind::full;
    int time_panel_z = 20;
    int clock_label_z = 23;
    int button_z = 30;

    int start_seconds = 20;
    const char* best_score_key = nullptr;
    unsigned time_up_locked_menus = 0;
    /// Time-up cancels every timer of the level, not only the clock.
    bool time_up_stops_callbacks = false;

    BonusKind bonus_kind = BonusKind::seconds;
    int bonus_seconds = 0;
    const char* bonus_text = "";
    Colour bonus_colour{1, 1, 1};
    int bonus_z = 20;
    float popup_end_y = 700;
    float particle_y = 625;
    int particle_z = 0;
    ProgressRule progress_rule{};

    const char* hint_image_file = "";
    const char* hint_text = "";
    float hint_font_size = 0;
    float hint_label_y = 475;
    int GameState::*hint_flag = nullptr;
    /// Disabled with help and pause while the hint shows.
    unsigned hint_locked_menus = 0;

    /// The pause screen waits for the button's pulse to end.
    bool pause_after_pulse = false;

    /// What the level and its mice play, besides the frame's own effects.
    std::span<const char* const> effects;
};
