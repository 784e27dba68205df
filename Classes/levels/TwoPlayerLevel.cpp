/*
 * Builds and shows the ending that levels for two share: a parked layer with two choices, and a
 * result text. The derived level decides when to show it and what each choice does.
 */
#include "Classes/levels/TwoPlayerLevel.h"

#include "Classes/app/LevelScreen.h"

void TwoPlayerLevel::fun_Create_win_Screen(const std::string& picture, int depth) {
    win_layer = KivLayer::layerAdd(this, depth);
    park(win_layer);
    addButton(win_layer, picture, kCentre, 1);
    // `choose` points to a virtual method, so the call reaches the derived level's own version.
    const auto addChoice = [this](const char* file, float x, void (TwoPlayerLevel::*choose)()) {
        return addButton(win_layer, file, {x, 160}, 2, [this, choose] {
            ways_out.take([this, choose] {
                KivSound::playEffect(kClickSound);
                (this->*choose)();
            });
        });
    };
    replay_button = addChoice("pause_Replay.png", 60 - edgeMargin(), &TwoPlayerLevel::fun_replayAction);
    menu_button = addChoice("pause_Menu.png", 965 + edgeMargin(), &TwoPlayerLevel::fun_menuAction);
}

void TwoPlayerLevel::announce(const std::string& result, float delay) {
    // The text changes at once; only the burst waits.
    bonus_label->setText(result);
    KivTimer::KivScheduleOnce(this, &TwoPlayerLevel::fun_1SecPlusAction, delay);
}

void TwoPlayerLevel::fun_menu() { KivNavigation::presentView(LevelScreen::scene()); }
