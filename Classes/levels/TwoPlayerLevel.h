#pragma once

#include "Classes/frame/LevelFrame.h"

/// A level for two at one screen. It keeps no score, and ends on a win layer with Replay and Menu.
class TwoPlayerLevel : public LevelFrame {
protected:
    using LevelFrame::LevelFrame;

    /// Builds the win layer, parked. Its `picture` hides all of the level below `depth`, and takes the
    /// touches that would reach it.
    void fun_Create_win_Screen(const std::string& picture, int depth);
    void showWinLayer() { win_layer->setPosition({0, 0}); }
    /// `result` rises in a burst, `delay` seconds from now, and stays.
    void announce(const std::string& result, float delay);

    // The win layer's buttons, after their click. Only the first way out of the level that is chosen comes
    // here: each player has a button under their hand.
    virtual void fun_replayAction() = 0;
    virtual void fun_menuAction() = 0;
    /// Straight to the level strip.
    void fun_menu();

    Layer* win_layer = nullptr;
    SoloButton replay_button;
    SoloButton menu_button;
};
