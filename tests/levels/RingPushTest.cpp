#include "tests/levels/TwoPlayerTest.h"

namespace {

class RingPush : public TwoPlayerTest {
protected:
    void tapMouse(int colour, int times) {
        for (int i = 0; i < times; ++i) {
            tap(mouseOf(colour));
            wait(0.15);
        }
    }
    bool hasFallen() const { return timesPlayed("fall.mp3") > 0; }
};

TEST_F(RingPush, EitherMouseIsPushedOutOnlyFromBehindItsStart) {
    openFromStrip(11);
    closeHint();
    for (auto [winner, loser, result] : {std::tuple{kRed, kGray, "Red Wins!"}, {kGray, kRed, "Gray Wins!"}}) {
        SCOPED_TRACE(result);
        sounds.clear();
        const float start = bodyOf(loser).x;
        tapMouse(winner, 24);
        EXPECT_EQ(bodyOf(loser).x, start) << "they have only just met";
        tapMouse(winner, 1);
        EXPECT_NEAR(std::abs(bodyOf(loser).x - start), 20, 0.01);
        EXPECT_FALSE(hasFallen());

        tapMouse(winner, 1);
        EXPECT_TRUE(hasFallen());
        const int seconds = level().seconds_left;
        tapMouse(winner, 1);
        press("mouse_Pause_button.png");
        wait(0.6);
        EXPECT_FALSE(showsWinLayer());
        wait(0.15);
        EXPECT_TRUE(showsWinLayer());
        wait(12);
        EXPECT_TRUE(showsText(result));
        EXPECT_EQ(level().seconds_left, seconds);
        EXPECT_THAT(mice(), testing::ElementsAre(mouseOf(winner)));
        EXPECT_NEAR(bodyOf(winner).x, 504, 2) << "the winner stays in the middle, whatever is tapped";
        if (winner == kRed) pressReplay();
    }
    expectMenuLeadsToTheStrip();
}

TEST_F(RingPush, AtTimeUpTheMouseThatIsFurtherOnWins) {
    struct Bout {
        int red_taps, gray_taps;
        const char* result;
        std::size_t mice_left;
    };
    for (auto [red_taps, gray_taps, result, mice_left] :
         {Bout{0, 0, "Draw!", 2}, {5, 5, "Draw!", 2}, {5, 4, "Red Wins!", 1}, {4, 5, "Gray Wins!", 1}}) {
        SCOPED_TRACE(testing::Message() << red_taps << " to " << gray_taps);
        openLevel(11);
        tap({512, 100});
        tapMouse(kRed, red_taps);
        tapMouse(kGray, gray_taps);
        wait(10.9 - 0.15 * (red_taps + gray_taps));
        EXPECT_FALSE(showsWinLayer());
        wait(0.2);
        EXPECT_TRUE(showsWinLayer());
        EXPECT_TRUE(showsText("00"));
        wait(0.6);
        EXPECT_TRUE(showsText(result));
        EXPECT_EQ(mice().size(), mice_left);
        EXPECT_FALSE(isComplete());
    }
}

TEST_F(RingPush, QuickTapsAddUp) {
    openLevel(11);
    const float start = bodyOf(kRed).x;
    for (int i = 0; i < 4; ++i) {
        tap(mouseOf(kRed));
        step(2);
    }
    wait(0.2);
    EXPECT_NEAR(bodyOf(kRed).x - start, 80, 0.01);
    EXPECT_EQ(timesPlayed("1 ratty.mp3"), 4);
}

}  // namespace
