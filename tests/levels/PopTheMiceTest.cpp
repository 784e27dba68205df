/*
 * Plays level 1, where a tap pops a bare mouse and mice with a cap or a helmet need two or three
 * taps. The fixture's pop counts the taps a mouse takes, and clearStage sorts a whole crowd by
 * that count, so a stage can be compared with a row of three numbers. A check 0.4 s after a pop
 * removes popped mice and, if none is left, deals the next stage. The timing tests look just
 * before and just after that moment.
 */
#include "tests/levels/MouseStages.h"

namespace {

class PopTheMice : public MouseStageTest {
protected:
    /// Taps until the mouse is gone, and returns how many taps that took.
    int pop(const Character* mouse) {
        int taps = 0;
        // The body disappears with the last tap needed; the limit of 10 ends the loop for a mouse
        // that never pops.
        for (; isShown(mouse->mouse_body) && taps < 10; ++taps) tap(mouse);
        return taps;
    }

    /// Returns how many mice took one, two and three taps.
    std::array<int, 3> clearStage() {
        std::array<int, 3> byTaps{};
        // A helmet's three taps are counted at index 2. A mouse that took none, or more than
        // three, makes at throw and so fails the test.
        for (const Character* mouse : mice()) ++byTaps.at(pop(mouse) - 1);
        // Longer than the 0.4 s until the check, so the next stage is in place when this returns.
        wait(0.5);
        return byTaps;
    }
};

TEST_F(PopTheMice, IsPlayedFromTheStripToThePopup) {
    openFromStrip(1);
    EXPECT_TRUE(showsText("Pop as many mouse as you can!"));
    closeHint();
    wait(3);
    EXPECT_EQ(level().seconds_left, 20) << "closing the hint must not start the clock";

    clearStage();
    EXPECT_EQ(timesPlayed("tap on Ratty.mp3"), 4);
    EXPECT_TRUE(showsText("+1\nSecond"));
    EXPECT_TRUE(showsText("21"));
    EXPECT_FLOAT_EQ(level().progress_bar->percentage(), 4 * 0.67f);

    wait(21.3);
    for (const Character* mouse : mice()) tap(mouse);  // the second stage, in the clock's last moment
    wait(0.1);
    EXPECT_FALSE(isComplete());
    wait(0.2);
    EXPECT_TRUE(isComplete());
    // Each pop scores at once, so the six mice of the second stage join the four of the first,
    // even though the check has not run yet.
    EXPECT_EQ(saved("L1_Earn_Score"), 10);
    EXPECT_TRUE(mice().empty());
    wait(0.2);
    EXPECT_EQ(mice().size(), 8u) << "time-up lets the pending check deal the next stage under the popup";
}

TEST_F(PopTheMice, CapsAndHelmetsTakeTheirTapsAndTheHelmetStagesGoRound) {
    const std::vector<std::array<int, 3>> stages{{4, 0, 0},  {6, 0, 0},  {8, 0, 0},  {9, 0, 0}, {9, 1, 0},
                                                 {10, 2, 0}, {11, 3, 0}, {12, 3, 0}, {6, 0, 2}, {2, 0, 2},
                                                 {3, 0, 3},  {5, 0, 3},  {5, 0, 4},  {6, 0, 4}, {7, 0, 5},
                                                 {9, 0, 5},  {9, 0, 6},  {6, 0, 2},  {2, 0, 2}};
    openLevel(1);
    for (std::size_t played = 0; played < stages.size(); ++played) {
        EXPECT_THAT(placesOf(mice()),
                    testing::ElementsAreArray(crowdLayoutOf(played < 17 ? played : played - 9)))
            << played;
        EXPECT_EQ(clearStage(), stages[played]) << played;
    }
    // The sum of all mice in the table, each worth one point however many taps it took.
    EXPECT_EQ(game.Current_Level_Score, 176);
    EXPECT_EQ(level().progress_bar->percentage(), 100);
}

/// Three of its first fourteen mice wear a cap, so a few runs would show a cap on the fifteenth.
TEST_F(PopTheMice, TheFifteenthMouseOfStageSevenNeverWearsACap) {
    for (int run = 1; run <= 16; ++run) {
        openLevel(1);
        for (int stage = 0; stage < 7; ++stage) clearStage();
        const std::vector<Character*> stage = mice();
        // The mouse is found by its place, the last in layout 7, and not by its index in the list.
        const auto topRight =
            std::ranges::find(stage, Vec2{242, 170}, [&](auto* mouse) { return placeOf(mouse); });
        ASSERT_NE(topRight, stage.end());
        EXPECT_EQ(partOf(*topRight, "mouse_Cap1.png"), nullptr) << "run " << run;
    }
}

TEST_F(PopTheMice, OnlyTheLastPopClearsAStageAndTheNextComesFourTenthsOfASecondLater) {
    openLevel(1);
    const std::vector<Character*> stage = mice();
    // One mouse of the four is left, so the check that follows must find the stage unfinished.
    for (int i = 0; i < 3; ++i) tap(stage[i]);
    const auto burst = [&] {
        const Sprite* frame = partOf(stage[0], "Lv1_Particles");
        return frame ? frame->file() : "";
    };
    step(20);
    EXPECT_NE(burst(), "Lv1_Particles17.png");
    step();
    EXPECT_EQ(burst(), "Lv1_Particles17.png") << "17 frames of a fiftieth of a second";
    wait(0.25);
    EXPECT_EQ(mice().size(), 1u);
    EXPECT_FALSE(showsText("+1\nSecond"));

    tap(stage[3]);
    wait(0.35);
    EXPECT_TRUE(mice().empty());
    wait(0.1);
    EXPECT_EQ(mice().size(), 6u);
}

TEST_F(PopTheMice, QuickPopsShareOneCheckAndLeaveNothingOnScreen) {
    openLevel(1);
    const std::vector<Character*> stage = mice();
    tap(stage[0]);
    wait(0.3);
    tap(stage[1]);
    wait(0.15);
    // At 0.45 s the check has removed one popped mouse; the second, popped at 0.3 s, is still
    // among the characters though no longer among the mice.
    EXPECT_EQ(all<Character>().size(), 3u)
        << "the check comes 0.4 s after the first pop, and removes the last";
    wait(0.2);
    EXPECT_EQ(mice().size(), 2u);
    EXPECT_EQ(shown("Lv1_Particles").size(), 2u) << "the other popped mouse has parked itself";
}

}  // namespace
