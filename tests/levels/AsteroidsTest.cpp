/*
 * Plays level 5, where numbered asteroids are tapped from the smallest number up, and checks its
 * deals, score, clock and the penalty for a wrong tap. The tests look the rocks up through a map
 * from number to sprite, whose ascending order is also the right order to tap in. A test opens the
 * level, lets the wave grow, taps, and reads score, sounds and sprites back. The waits between
 * taps matter, because a second tap on a rock that is still shrinking counts as wrong.
 */
#include <map>

#include "tests/support/GameTest.h"

namespace {

/// Where the asteroids of a deal stand. The level keeps its own copy, so that a slip in either one shows.
constexpr std::array<Vec2, 15> kSpots{{
    {522.86255f, 588.60547f},
    {703.6352f, 523.6732f},
    {756.5928f, 637.4288f},
    {850.4661f, 418.8575f},
    {720.6586f, 301.07156f},
    {850.4091f, 201.20076f},
    {541.99365f, 174.28752f},
    {712.71436f, 156.29132f},
    {365.27423f, 225.1957f},
    {198.44458f, 240.19252f},
    {110.57125f, 381.89233f},
    {278.37366f, 390.89044f},
    {182.55605f, 508.6764f},
    {348.2508f, 548.6409f},
    {850.2679f, 541.64026f},
}};

class Asteroids : public GameTest {
protected:
    /// Those on screen, by the numbers that they show.
    std::map<int, Sprite*> wave() const {
        std::map<int, Sprite*> found;
        // The number comes from the label that is the rock's first child. Two rocks with the same
        // number would share one entry, so a check of the map's size also catches duplicates.
        for (Sprite* rock : shown("L5_Candy_5.png")) {
            found[std::stoi(dynamic_cast<Label&>(*rock->children().at(0)).text())] = rock;
        }
        return found;
    }

    /// Returns once the next wave has grown.
    void clearWave() {
        // The map is built once, before the first tap, so the loop keeps to this deal while its
        // rocks vanish.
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
    wait(0.1);
    sounds.clear();
    tap(at({1000, 80}));
    wait(1.05);
    EXPECT_EQ(level().seconds_left, 19) << "a touch on empty space starts the clock";
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_EQ(wave().size(), 3u);
    clearWave();
    EXPECT_EQ(timesPlayed("candy tap.mp3"), 3);
    // The waits since the first touch add up to 1.05 + 3 * 0.15 + 1 + 21.25 = 23.75 s after this
    // one and to 24.05 s after the next, so the run has to end between the two.
    wait(21.25);
    EXPECT_FALSE(isComplete());
    wait(0.3);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(saved("L5_Earn_Score"), 3);
}

TEST_F(Asteroids, AWrongTapDealsTheWaveAgainAndLocksItForASecond) {
    // After a right tap on the smallest: a tap on the biggest, or a second tap on the smallest while it
    // shrinks.
    for (bool again : {false, true}) {
        SCOPED_TRACE(again);
        openLevel(5);
        wait(0.5);
        Sprite* smallest = wave().begin()->second;
        tap(smallest);
        wait(again ? 0.05 : 0.2);
        tap(again ? smallest : wave().rbegin()->second);
        wait(0.2);
        EXPECT_EQ(timesPlayed("wrong answer.mp3"), 1);
        EXPECT_EQ(shown("L5_wrong.png").size(), 1u);

        wait(0.75);
        ASSERT_EQ(wave().size(), 3u);
        // Scoring begins at 1 again, so the point for the first right tap is lost. The wave is
        // read anew for each tap, and the tapped rock must have left it 0.1 s later for begin() to
        // be the next number.
        for (int score : {1, 2}) {
            tap(wave().begin()->second);
            EXPECT_EQ(game.Current_Level_Score, score);
            wait(0.1);
        }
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
        // Both delays end before the new deal, so this tap must neither score nor sound a second
        // wrong answer.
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
    std::set<int> used;
    for (std::size_t played = 0; played < 23; ++played) {
        // Two waves share a size: 0 and 1 have three rocks, 2 and 3 have four, and from 14 on
        // there are ten.
        ASSERT_EQ(wave().size(), std::min<std::size_t>(played / 2 + 3, 10)) << played;
        std::set<int> spots;
        for (int ten = 0; const auto& [number, rock] : wave()) {
            // In ascending order the rocks take one number from each ten: 1 to 9, then 10 to 19,
            // up to 90 to 99 in a wave of ten.
            EXPECT_THAT(number,
                        testing::AllOf(testing::Ge(std::max(1, 10 * ten)), testing::Le(10 * ten + 9)));
            ++ten;
            const auto spot =
                std::ranges::find_if(kSpots, [rock](Vec2 spot) { return isNear(rock->position(), spot); });
            ASSERT_NE(spot, kSpots.end()) << rock->x() << ", " << rock->y();
            spots.insert(static_cast<int>(spot - kSpots.begin()));
        }
        EXPECT_EQ(spots.size(), wave().size()) << "one to a spot";
        used.insert(spots.begin(), spots.end());
        clearWave();
    }
    EXPECT_EQ(used.size(), kSpots.size());
    EXPECT_EQ(timesPlayed("wrong answer.mp3"), 0);
    // Fourteen waves give 2 * (3 + 4 + ... + 9) = 84 points and the sixth tap of the next makes
    // 90; the later taps add nothing.
    EXPECT_EQ(game.Current_Level_Score, 90);
    EXPECT_FALSE(isComplete());
}

}  // namespace
