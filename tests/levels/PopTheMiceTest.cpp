#include "tests/support/GameTest.h"

namespace {

class PopTheMice : public GameTest {
protected:
    /// Taps until the mouse is gone, and returns how many taps that took.
    int pop(const Character* mouse) {
        int taps = 0;
        for (; isShown(mouse->mouse_body) && taps < 10; ++taps) tap(mouse);
        return taps;
    }

    /// Returns how many mice took one, two and three taps.
    std::array<int, 3> clearStage() {
        std::array<int, 3> byTaps{};
        for (const Character* mouse : mice()) ++byTaps.at(pop(mouse) - 1);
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

    wait(21.4);
    EXPECT_FALSE(isComplete());
    wait(0.2);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(saved("L1_Earn_Score"), 4);
}

TEST_F(PopTheMice, CapsAndHelmetsTakeTheirTapsAndTheHelmetStagesGoRound) {
    const std::vector<std::array<int, 3>> stages{{4, 0, 0},  {6, 0, 0},  {8, 0, 0},  {9, 0, 0}, {9, 1, 0},
                                                 {10, 2, 0}, {11, 3, 0}, {12, 3, 0}, {6, 0, 2}, {2, 0, 2},
                                                 {3, 0, 3},  {5, 0, 3},  {5, 0, 4},  {6, 0, 4}, {7, 0, 5},
                                                 {9, 0, 5},  {9, 0, 6},  {6, 0, 2},  {2, 0, 2}};
    openLevel(1);
    for (const auto& stage : stages) EXPECT_EQ(clearStage(), stage);
    EXPECT_EQ(game.Current_Level_Score, 176);
    EXPECT_EQ(level().progress_bar->percentage(), 100);
}

TEST_F(PopTheMice, QuickPopsShareOneCheckAndLeaveNothingOnScreen) {
    openLevel(1);
    const std::vector<Character*> stage = mice();
    tap(stage[0]);
    wait(0.3);
    tap(stage[1]);
    wait(0.15);
    EXPECT_EQ(all<Character>().size(), 3u)
        << "the check comes 0.4 s after the first pop, and removes the last";
    wait(0.2);
    EXPECT_EQ(mice().size(), 2u);
    EXPECT_EQ(shown("Lv1_Particles").size(), 2u) << "the other popped mouse has parked itself";
}

}  // namespace
