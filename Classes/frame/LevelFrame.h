#pragma once

#include <vector>

#include "Classes/app/Screen.h"
#include "Classes/frame/LevelFrameConfig.h"

/// The layer of a level, with all that levels share: top panel, clock and time-up, bonus popup, cheese bar,
/// hint, pause and back key.
///
/// A level's constructor builds its stage and controls and then calls `setUpFrame`, or its steps one by one.
/// From then on the level reports the first action, bonuses and scoring, and leaves the rest to the frame.
/// The frame's timers are the layer's own, so they stand still with it under help and pause.
class LevelFrame : public Layer {
public:
    const LevelFrameConfig& config;
    /// The tick that takes this below 0 ends the run.
    int seconds_left;

    // Owned by the layer; null where the level's row leaves them out.
    Sprite* time_panel = nullptr;
    Label* time_label = nullptr;
    ProgressBar* progress_bar = nullptr;
    Button* pause_item = nullptr;
    Menu* pause_menu = nullptr;
    Button* help_item = nullptr;
    Menu* help_menu = nullptr;
    Sprite* hint_sprite = nullptr;
    Label* hint_label = nullptr;
    Menu* hint_backdrop_menu = nullptr;
    /// In the two-player levels, the winner label.
    Label* bonus_label = nullptr;
    Particles* bonus_particles = nullptr;

protected:
    /// Makes this the current level, with a score of 0 unless the level keeps none in the game state.
    explicit LevelFrame(int level_number);

    // Building

    /// A button of the level's own. The row's menu sets lock these as `kControlMenus`.
    SoloButton addControl(const std::string& file, Vec2 position, int depth, std::function<void()> pressed);
    /// `fun_SetBonusLabel`, `fun_SetToppanel` and `finishBuild`.
    void setUpFrame();
    void fun_SetBonusLabel();
    void fun_SetToppanel();
    /// Last of all: the hint, the back key, the touch listener and the squeeze.
    void finishBuild();

    // Playing

    /// A finger has come down on the level and not on a button. Unless overridden, it starts the clock.
    virtual bool TouchesBegan(const Touch& touch);
    /// Starts the clock, if the level has one. True only the first time, for the player's first action.
    bool fun_StartClock();
    void fun_Timer();
    void fun_AddBonusSeconds();
    /// The burst and the rising bonus label; a winner label stays up.
    void fun_1SecPlusAction();
    /// Scores `progress_count` points by the level's rule. A ratio rule only shows the score.
    void fun_ProgressFill();
    /// The points of the next scoring event: a stage's mice, a floor's boxes.
    int progress_count = 1;

    // The steps of the above, for a level that puts them together in its own way

    void showSeconds();
    void restartBurst();
    void raiseBonusLabel(Vec2 from, Vec2 to);
    void raiseBonusLabel() { raiseBonusLabel({512, 600}, {512, config.popup_end_y}); }
    /// Moves the bar by a flat or banded rule, and returns how many of the `points` count.
    int advanceBar(int points);
    /// `menus` is a `MenuSet`.
    void enableMenus(unsigned menus, bool enabled);

    /// `stopPlay`, then `finishRun`.
    virtual void timeUp();
    /// Closes the hint, stops the clock and lets go of every finger.
    void stopPlay();
    /// Saves a new best score and opens the level-complete popup, once.
    void finishRun();

    /// `showHelp`, with the layer paused under it.
    virtual void fun_HelpAction();
    /// `closeHint`, with the layer running again.
    virtual void fun_Hint_BlackAction();
    void showHelp();
    void closeHint();
    /// Play goes on after help or the pause screen, whose clicks have stopped every sound. Unless overridden,
    /// nothing more happens.
    virtual void playGoesOn() {}

    /// The back key, and the buttons of the level-complete popup or of a win layer.
    WaysOut ways_out;

private:
    /// Decodes the frame's own effects and those of the row, ahead of their first playing.
    void preloadEffects();
    void addClock();
    void fun_SetHintPopup();
    void showHint();
    void fun_Pause1Action();
    void Main_Pause_Method();
    void pushPauseCallback();
    /// A timer of the layer's own, which runs as soon as the layer runs again, if the run is not over.
    void callPlayGoesOnLater();
    void saveScreenshot();
    void fun_BackKeyAction();

    std::vector<Menu*> control_menus;
    /// Those that the hint put to sleep, and only those, wake when it closes: a level may have put the others
    /// to sleep for a reason of its own, such as a belt that is still moving.
    std::vector<Menu*> controls_put_to_sleep;
    bool clock_started = false;
    bool run_finished = false;
};

/// The base of level class `Self`.
template <class Self>
using Level = Screen<Self, LevelFrame>;
