/*
 * Plays every level in order within one launch, noting the score of those that end complete, then
 * backs out until the game closes. A second launch must show the same scores, grades and cheese
 * bars. The map of scores carries what is expected across the restart, so it is filled before the
 * game closes.
 */
#include <map>

#include "Classes/app/Grades.h"
#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"
#include "tests/support/BusyChild.h"
#include "tests/support/GameTest.h"

namespace {

class WholeGame : public GameTest {
protected:
    /// Plays until the level offers a replay. A child who keeps earning seconds tires in the end.
    void playToTheEnd() {
        const auto isOver = [&] { return !shown("pause_Replay.png").empty(); };
        // A level without a best score key has up to 600 seconds of play to end by itself; the
        // others are left to run out after 25.
        const int playSeconds = level().config.best_score_key ? 25 : 600;
        for (int i = 0; i < stepsIn(playSeconds) && !isOver(); ++i, step()) child.act();
        touchUp();
        ASSERT_TRUE(waitUntil(isOver, 120));
    }

    float cheeseBarOfCard(int number) {
        const Sprite* card = sprites(numbered("LVL_Level_%d.png", number)).at(0);
        // Relies on the bar being the card's last child; the reference cast throws if something
        // else is.
        return dynamic_cast<ProgressBar&>(*card->children().back()).percentage();
    }

    BusyChild child{*this, 7};
};

TEST_F(WholeGame, IsPlayedThroughAndRemembered) {
    std::map<int, int> scores;
    start();
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(number);
        openFromStrip(number);
        ASSERT_EQ(game.Current_Level, number);
        const LevelFrameConfig& config = level().config;
        EXPECT_TRUE(showsText(config.hint_text));
        closeHint();
        ASSERT_NO_FATAL_FAILURE(playToTheEnd());
        EXPECT_EQ(isComplete(), config.best_score_key != nullptr);
        if (isComplete()) scores[number] = game.Current_Level_Score;

        // Even levels are left by the popup's menu button, odd ones by the back key, so both ways
        // are tried.
        if (number % 2 == 0) press("pause_Menu.png");
        else pressBack();
        waitFor<LevelScreen>(2);
    }
    pressBack();
    waitFor<HomeScreen>(1);
    pressBack();
    ASSERT_TRUE(host().isClosing());

    start();
    int total = 0;
    for (auto [number, score] : scores) total += gradeOf(number, score);
    EXPECT_GT(total, 5);
    EXPECT_TRUE(showsText(std::to_string(total)));
    press("pause_PLay.png");
    waitFor<LevelScreen>(2);
    for (auto [number, score] : scores) {
        EXPECT_EQ(saved(numbered("L%d_Earn_Score", number)), score) << number;
        // Each grade fills a fifth of the bar: grade 3 must show 60.
        EXPECT_EQ(cheeseBarOfCard(number), 20 * gradeOf(number, score)) << number;
    }
}

}  // namespace
