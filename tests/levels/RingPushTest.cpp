/*
 * Plays level 11, where two players tap their own mouse to push the other out of the ring. Each
 * tap moves a mouse 20 points, red to the right and gray to the left, and after the two meet a tap
 * moves both. A bout ends with a fall or with the clock, and the win layer comes a moment later.
 * The tests therefore count taps to reach an exact position, and then look at the layer and its
 * text on both sides of their due times.
 */
#include <cmath>

#include "tests/levels/TwoPlayerTest.h"

namespace {

constexpr float kResultTop = 650;

class RingPush : public TwoPlayerTest {
protected:
    void tapMouse(int colour, int times) {
        for (int i = 0; i < times; ++i) {
            // The mouse is looked up for every tap, and the 0.15 s after it lets the move finish
            // before the next.
            tap(mouseOf(colour));
            wait(0.15);
        }
    }
    bool hasFallen() const { return timesPlayed("fall.mp3") > 0; }
    void expectAnnounced(const std::string& result) const {
        // Fixes the height and the picture that belong to this level, so the tests pass just the
        // result.
        TwoPlayerTest::expectAnnounced(result, kResultTop, "L11_Ipad.png");
    }
};

TEST_F(RingPush, EitherMouseIsPushedOutOnlyFromBehindItsStart) {
    openFromStrip(11);
    closeHint();
    for (auto [winner, loser, result] : {std::tuple{kRed, kGray, "Red Wins!"}, {kGray, kRed, "Gray Wins!"}}) {
        SCOPED_TRACE(result);
        // hasFallen looks through the sounds played so far, so the fall of the first bout must be
        // forgotten before the second.
        sounds.clear();
        const float start = bodyOf(loser).x;
        // 24 taps of 20 points close the distance of 480; the 25th is the first to shift the
        // loser, and the 26th sends it out.
        tapMouse(winner, 24);
        EXPECT_EQ(bodyOf(loser).x, start) << "they have only just met";
        EXPECT_FALSE(looksSad(loser));
        tapMouse(winner, 1);
        EXPECT_NEAR(std::abs(bodyOf(loser).x - start), 20, 0.01);
        EXPECT_TRUE(looksSad(loser)) << "pushed";
        EXPECT_FALSE(hasFallen());

        tapMouse(winner, 1);
        EXPECT_TRUE(hasFallen());
        const int seconds = level().seconds_left;
        // Neither another tap nor the Pause button may delay the ending that the fall has set
        // going.
        tapMouse(winner, 1);
        press("mouse_Pause_button.png");
        wait(0.6);
        EXPECT_FALSE(showsWinLayer());
        wait(0.15);
        EXPECT_TRUE(showsWinLayer());
        EXPECT_FALSE(showsText(result));
        wait(0.1);
        EXPECT_TRUE(showsText(result)) << "the cheer follows the fall by 1.1 s";
        wait(12);
        expectAnnounced(result);
        EXPECT_EQ(level().seconds_left, seconds);
        EXPECT_THAT(mice(), testing::ElementsAre(mouseOf(winner)));
        EXPECT_NEAR(bodyOf(winner).x, 504, 2) << "the winner stays in the middle, whatever is tapped";
        if (winner == kRed) pressReplay(0.2);
    }
    expectMenuLeadsToTheStrip(0.2);
}

TEST_F(RingPush, AtTimeUpTheMouseThatIsFurtherOnWins) {
    struct Bout {
        int red_taps, gray_taps;
        const char* result;
        std::size_t mice_left;
        // How far each mouse that stays is put from its start; NAN for one that is sent off.
        float red_put, gray_put;
    };
    for (auto [red_taps, gray_taps, result, mice_left, red_put, gray_put] :
         {Bout{0, 0, "Draw!", 2, 228, -217},
          {5, 5, "Draw!", 2, 228, -217},
          {5, 4, "Red Wins!", 1, 310, NAN},
          {4, 5, "Gray Wins!", 1, NAN, -300}}) {
        SCOPED_TRACE(testing::Message() << red_taps << " to " << gray_taps);
        openLevel(11);
        const float red_start = bodyOf(kRed).x, gray_start = bodyOf(kGray).x;
        tap({512, 100});
        tapMouse(kRed, red_taps);
        tapMouse(kGray, gray_taps);
        // The taps have already used 0.15 s each, so every bout is looked at 10.9 s after the
        // first tap: with 5 and 4 taps this waits another 9.55 s.
        wait(10.9 - 0.15 * (red_taps + gray_taps));
        EXPECT_FALSE(showsWinLayer());
        wait(0.2);
        EXPECT_TRUE(showsWinLayer());
        EXPECT_TRUE(showsText("00"));
        wait(0.6);
        EXPECT_TRUE(showsText(result));
        wait(0.5);
        expectAnnounced(result);
        EXPECT_EQ(mice().size(), mice_left);
        for (auto [colour, start, put] :
             {std::tuple{kRed, red_start, red_put}, {kGray, gray_start, gray_put}}) {
            // NAN equals nothing, not even itself, so it has to be recognised with isnan before
            // any comparison.
            if (std::isnan(put)) EXPECT_EQ(mouseOf(colour), nullptr);
            else EXPECT_NEAR(bodyOf(colour).x - start, put, 0.01);
        }
        EXPECT_FALSE(isComplete());
    }
}

TEST_F(RingPush, TheFirstWayOutOfTheWinLayerIsTaken) {
    const auto open = [this] {
        openLevel(11);
        tap({512, 100});
        EXPECT_TRUE(waitUntil([this] { return showsWinLayer(); }, 12)) << "the clock runs out";
        wait(1);
        // A weak reference lets the caller refer to this level without keeping it alive.
        return level().weak_from_this();
    };
    expectTheFirstWayOutIsTaken(open, {{"pause_Replay.png", Goal::freshRun, 0},
                                       {"pause_Menu.png", Goal::strip, 0.2},
                                       {"back", Goal::strip, 0}});
}

TEST_F(RingPush, QuickTapsAddUp) {
    for (auto [colour, squeak, way] : {std::tuple{kRed, "1 ratty.mp3", 1}, {kGray, "2 ratty.mp3", -1}}) {
        SCOPED_TRACE(squeak);
        openLevel(11);
        const float start = bodyOf(colour).x;
        for (int i = 0; i < 4; ++i) {
            tap(mouseOf(colour));
            // Two steps are far less than the 0.15 s of tapMouse, so the next tap comes while the
            // mouse is still moving.
            step(2);
        }
        wait(0.2);
        // Four taps of 20 points must all count, with way giving the direction: +80 for red, -80
        // for gray.
        EXPECT_NEAR(bodyOf(colour).x - start, 80 * way, 0.01);
        EXPECT_EQ(timesPlayed(squeak), 4);
    }
}

}  // namespace
