#include <map>

#include "tests/support/GameTest.h"

namespace {

class Asteroids : public GameTest {
protected:
    /// Those on screen, by the numbers that they show.
    std::map<int, Sprite*> wave() const {
        std::map<int, Sprite*> found;
        for (Sprite* rock : shown("L5_Candy_5.png")) {
            found[std::stoi(dynamic_cast<Label&>(*rock->children().at(0)).text())] = rock;
        }
        return found;
    }

    /// Returns once the next wave has grown.
    void clearWave() {
        for (const auto& [number, rock] : wave()) {
            tap(rock);
            wait(0.15);
        }
        wait(1);
    }
};

TEST_F(Asteroids, IsPlayedFromTheStripToThePopup) {
    openFromStrip(5);
    EXPECT_EQ(shown("Hint_5.png").size(), 1u);
    closeHint();
    wait(1);
    clearWave();
    EXPECT_EQ(timesPlayed("candy tap.mp3"), 3);
    wait(22.4);
    EXPECT_FALSE(isComplete());
    wait(0.3);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(saved("L5_Earn_Score"), 3);
}

TEST_F(Asteroids, AWrongTapDealsTheWaveAgainAndLocksItForASecond) {
    openLevel(5);
    wait(0.5);
    tap(wave().begin()->second);
    wait(0.2);
    tap(wave().rbegin()->second);
    wait(0.2);
    EXPECT_EQ(timesPlayed("wrong answer.mp3"), 1);
    EXPECT_EQ(shown("L5_wrong.png").size(), 1u);

    wait(0.75);
    ASSERT_EQ(wave().size(), 3u);
    for (int score : {1, 2}) {
        tap(wave().begin()->second);
        EXPECT_EQ(game.Current_Level_Score, score);
        wait(0.1);
    }
}

TEST_F(Asteroids, HelpDuringTheLockStillDealsTheWholeWaveAgain) {
    // Help opens 0.2 s into the lock, so the new deal comes 0.3 s after it closes.
    for (double tapped_after : {0.05, 0.25}) {
        SCOPED_TRACE(tapped_after);
        openLevel(5);
        wait(0.5);
        tap(wave().rbegin()->second);
        wait(0.2);
        press("mouse_Help_button.png");
        wait(1.5);
        closeHint();
        wait(tapped_after);
        tap(wave().begin()->second);
        wait(1.5);

        ASSERT_EQ(wave().size(), 3u);
        for (int score = 1; const auto& [number, rock] : wave()) {
            tap(rock);
            EXPECT_EQ(game.Current_Level_Score, score++);
            wait(0.15);
        }
        EXPECT_EQ(timesPlayed("wrong answer.mp3"), 1);
    }
}

TEST_F(Asteroids, WavesGrowToTenAndGoOnWithTheScoreAt90) {
    openLevel(5);
    wait(0.5);
    for (std::size_t played = 0; played < 23; ++played) {
        ASSERT_EQ(wave().size(), std::min<std::size_t>(played / 2 + 3, 10)) << played;
        for (int ten = 0; const auto& [number, rock] : wave()) EXPECT_EQ(number / 10, ten++);
        clearWave();
    }
    EXPECT_EQ(timesPlayed("wrong answer.mp3"), 0);
    EXPECT_EQ(game.Current_Level_Score, 90);
    EXPECT_FALSE(isComplete());
}

}  // namespace
