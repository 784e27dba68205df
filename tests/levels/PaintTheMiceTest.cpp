/*
 * Plays level 3, where a tap switches a mouse between the two colours of its stage and the stage
 * is solved once all its mice match. The match is checked a moment after a tap, so the tests wait
 * before they look for the next stage. Stages are told apart by their crowd layouts and by colour:
 * even ones mix violet and green, odd ones pink and red. Solving a stage scores its number of
 * mice.
 */
#include "tests/levels/MouseStages.h"

namespace {

class PaintTheMice : public MouseStageTest {
protected:
    std::vector<Character*> miceOf(std::initializer_list<int> colours) const {
        std::vector<Character*> found = mice();
        // Removes the unwanted colours from the full list, so the mice left keep the order in
        // which they were dealt.
        std::erase_if(found,
                      [&](auto* mouse) { return std::ranges::count(colours, mouse->colour_index) == 0; });
        return found;
    }

    void clearStage() {
        // A stage holds either violet or pink mice, so naming both serves every stage. The list is
        // made before the first tap, and mice that change colour meanwhile do not alter it.
        for (const Character* mouse : miceOf({kViolet, kPink})) tap(mouse);
        wait(0.4);
    }

    /// How tall a paint splash stands on the screen at its fullest over that many seconds.
    float fullestSplashIn(double seconds) {
        float fullest = 0;
        for (int steps = stepsIn(seconds); steps > 0; --steps) {
            step();
            for (const Sprite* splash : shown("L3_Splatter")) {
                // Measures the left edge from bottom to top in screen coordinates, so the splash's
                // current scale counts.
                const Vec2 top = splash->toScreen({0, splash->size().height});
                fullest = std::max(fullest, (top - splash->toScreen({0, 0})).length());
            }
        }
        return fullest;
    }
};

TEST_F(PaintTheMice, IsPlayedFromTheStripToThePopup) {
    openFromStrip(3);
    EXPECT_TRUE(showsText("Paint the mouse with the same color!"));
    closeHint();

    for (const Character* mouse : miceOf({kGreen})) tap(mouse);  // the long way round counts too
    EXPECT_EQ(timesPlayed("splash on ratty.mp3"), 3);
    step();
    step();
    ASSERT_EQ(shown("L3_Splatter").size(), 3u);
    EXPECT_EQ(shown("L3_Splatter")[0]->colour(), (Colour{145, 85, 250}));
    wait(0.2);
    EXPECT_TRUE(mice().empty());
    EXPECT_TRUE(showsText("+1\nSecond"));
    EXPECT_FLOAT_EQ(level().progress_bar->percentage(), 1.7f);
    wait(0.2);
    EXPECT_EQ(mice().size(), 6u);

    wait(21.55);
    EXPECT_FALSE(isComplete());
    for (const Character* mouse : miceOf({kPink})) tap(mouse);  // solved in the clock's last moment
    wait(0.15);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(saved("L3_Earn_Score"), 4);
    wait(0.3);
    EXPECT_EQ(miceOf({kRed}).size(), 6u)
        << "time-up drops the pending check, and the stage stays under the popup";
}

TEST_F(PaintTheMice, ASecondTapBeforeTheCheckUndoesTheFirst) {
    openLevel(3);
    const Character* odd = miceOf({kViolet}).at(0);
    tap(odd);
    wait(0.05);
    tap(odd);
    // The first tap made all four mice green for a moment; the check must judge the colours as
    // they are when it runs, with one violet again.
    wait(0.5);
    EXPECT_EQ(game.Current_Level_Score, 0);
    EXPECT_EQ(miceOf({kViolet}).size(), 1u);
}

TEST_F(PaintTheMice, EverySplashIsTheSameQuarterSecondSwellHoweverFastTheTaps) {
    openLevel(3);
    // The stage starts with one violet and three green mice; switching one green gives two and
    // two, then one and three again, never four alike.
    const Character* mouse = miceOf({kGreen}).at(0);  // back and forth, it never solves the stage
    tap(mouse);
    const float single = fullestSplashIn(0.25);
    ASSERT_GT(single, 0);
    EXPECT_EQ(shown("L3_Splatter").size(), 1u);
    step();
    EXPECT_TRUE(shown("L3_Splatter").empty()) << "a splash lasts a quarter of a second";
    for (int taps = 1; taps <= 12; ++taps) {
        tap(mouse);
        // Taps 0.1 s apart overlap the quarter second of the splash before, which must neither
        // enlarge nor shrink the new one.
        EXPECT_NEAR(fullestSplashIn(0.1), single, 0.01f * single) << "tap " << taps << ", ten a second";
    }
    wait(0.5);
    tap(mouse);
    EXPECT_NEAR(fullestSplashIn(0.4), single, 0.01f * single) << "after the quick taps";
}

TEST_F(PaintTheMice, TheStagesGoRoundAndTheScoreStopsAt355) {
    const std::vector<std::size_t> sizes{4, 6, 8, 9, 10, 12, 14, 15, 8, 4, 6, 8, 9, 10, 12, 14, 15};
    const std::vector<std::size_t> firsts{1, 2, 3, 4, 4, 4, 5, 5, 4, 2, 3, 3, 4, 4, 5, 6, 8};
    openLevel(3);
    for (int played = 0; played < 40; ++played) {
        const int stage = played % 17;
        EXPECT_THAT(placesOf(mice()), testing::ElementsAreArray(crowdLayoutOf(stage))) << played;
        // One round of 17 stages has 164 mice, so two rounds give 328 and the next four stages add
        // 4 + 6 + 8 + 9, which is 355 after 38 stages. The last two leave the score there.
        EXPECT_EQ(level().progress_bar->percentage() == 100, played >= 38) << played;
        EXPECT_EQ(miceOf({stage % 2 ? kPink : kViolet}).size(), firsts[stage]) << played;
        EXPECT_EQ(miceOf({stage % 2 ? kRed : kGreen}).size(), sizes[stage] - firsts[stage]) << played;
        clearStage();
    }
    EXPECT_EQ(game.Current_Level_Score, 355);
}

}  // namespace
