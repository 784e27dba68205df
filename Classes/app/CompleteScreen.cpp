/*
 * Builds the level-complete popup from the scores in `game`, saves the best grade, and leads
 * either to the level strip or to a fresh run. Both buttons work alike: `ways_out` lets the first
 * choice through, the button clicks and pulses, and a timer makes the move 0.3 seconds later.
 * `ways_out` belongs to the level, so once the back key has taken it these buttons do nothing.
 */
#include "Classes/app/CompleteScreen.h"

#include "Classes/app/Grades.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/Widgets.h"

CompleteScreen::CompleteScreen(WaysOut& ways_out) : ways_out(ways_out) {
    // Whatever the level still had on its way, a bounce or a bite, must not cut the jingle short.
    KivSound::playWhole(kCompleteJingle);

    addBackdrop(this, "Lv_new_ipad.png");
    // Whatever the popup's own buttons do not take stops here, out to the very edge of the screen.
    listen(engine::TouchListener{.began = [](const Touch&) { return true; }, .swallows = true});

    addPopupBoard(this, "Level Completed!", 45, 510);
    menu_button = addButton(this, "pause_Menu.png", {412, 285}, 4, [this] { fun_MenuAction(); });
    replay_button = addButton(this, "pause_Replay.png", {612, 285}, 4, [this] { fun_RePlayAction(); });
    // The level must have set both scores in `game` before it builds the popup: they are read
    // here, once.
    addScoreColumn(362, "Your Score", game.Current_Level_Score);
    addScoreColumn(662, "Best Score", game.Current_Level_BestScore);

    // cheeseTotal() adds up the saved grades, so this one is stored before the total is put on
    // screen.
    saveGrade(game.Current_Level, gradeOf(game.Current_Level, game.Current_Level_BestScore));
    fun_countTotal_Cheeze(this, 5);
}

// Each column grades its own score: in level 1 a run of 130 earns four cheeses, while a best of
// 150 earns five.
void CompleteScreen::addScoreColumn(float x, const char* heading, int score) {
    addLabel(this, heading, kMainFont, 35, {x, 445}, 3);
    addLabel(this, std::to_string(score), kMainFont, 50, {x, 395}, 3);
    showGrade(addCheeseBar(this, {x, 360}, 0.8f, 10, 11), gradeOf(game.Current_Level, score));
}

void CompleteScreen::fun_MenuAction() {
    ways_out.take([this] {
        playAlongside(kClickSound);
        runInstead(menu_button.item, buttonPulse(0.8f));
        KivTimer::KivScheduleOnce(this, &CompleteScreen::fun_Menu, 0.3f);
    });
}

void CompleteScreen::fun_Menu() {
    releaseUnusedPictures();
    fadeToScene(LevelScreen::scene(), 0.5f);
}

void CompleteScreen::fun_RePlayAction() {
    ways_out.take([this] {
        playAlongside(kClickSound);
        runInstead(replay_button.item, buttonPulse(0.8f));
        fun_Disable_Buttond();
        KivTimer::KivScheduleOnce(this, &CompleteScreen::fun_replay, 0.3f);
    });
}

void CompleteScreen::fun_replay() {
    KivSound::stopAllEffects();
    startLevel(game.Current_Level);
}

void CompleteScreen::fun_Disable_Buttond() {
    menu_button.menu->setEnabled(false);
    replay_button.menu->setEnabled(false);
}
