/*
 * Plays level 13, where three throwers send sweets hopping over the screen and a paddle has to
 * meet them from below. The first tap or paddle step starts the clock and the throws; until then
 * sweets and clock stand parked. Some tests let the sweets fly and time them step by step, others
 * take one out of its flight and hold it over the paddle, so that a catch falls on a known frame.
 * The same sprite serves its thrower again and again, so a throw is recognised by its return to
 * the starting point at (-200, 500).
 */
#include "tests/support/GameTest.h"

namespace {

class CatchCandy : public GameTest {
protected:
    Sprite* paddle() const { return sprites("L13_Paddle_").at(0); }
    Sprite* clock() const { return sprites("L13_Time.png").at(0); }

    /// In the order of their throwers.
    std::vector<Sprite*> candies() const {
        std::vector<Sprite*> found = sprites("L13_Candy_");
        // Other sprites share the file prefix; depth 15 picks out the three that are thrown.
        std::erase_if(found, [](const Sprite* sprite) { return sprite->depth() != 15; });
        return found;
    }

    /// Takes a sweet out of its flight and holds it that far above the paddle's hit box.
    void hold(Sprite* candy, float above) {
        // The paddle stands at y 190, so the hit box is taken to begin 30 points above its
        // position.
        place(candy, {paddle()->x(), 220 + above});
        candy->setRotation(0);
    }
};

TEST_F(CatchCandy, IsPlayedFromTheStripToThePopup) {
    openFromStrip(13);
    closeHint();
    wait(3);
    EXPECT_EQ(level().seconds_left, 20);
    for (const Sprite* candy : candies()) EXPECT_EQ(candy->position(), kParked);

    tap(kCentre);
    ASSERT_TRUE(waitUntil([&] { return isComplete(); }));
    wait(2);
    const int score = saved("L13_Earn_Score");
    EXPECT_GT(score, 0);
    EXPECT_EQ(score, game.Current_Level_Score);
    EXPECT_GT(timesPlayed("bounce candy.mp3"), 2 * score + 3) << "a paddle that stands still misses some";

    // Sweets already in the air may still bounce, so they get 6 s to finish. The 10 s of silence
    // after that are more than two of the slowest beats, which last about 4 s.
    wait(6);
    sounds.clear();
    wait(10);
    EXPECT_THAT(sounds, testing::IsEmpty()) << "nothing is thrown after time-up";
    EXPECT_FALSE(isShown(clock()));
}

TEST_F(CatchCandy, ThePaddleStepsBetweenItsEndsAndItsFirstStepStartsTheGame) {
    openLevel(13);
    const auto expectSteps = [&](const char* button, std::initializer_list<float> stops) {
        for (const float x : stops) {
            press(button);
            wait(0.15);
            EXPECT_THAT(paddle()->position(), IsNear(x, 190));
        }
    };
    // Steps are 70 points, starting from 512. The third goes past the left end to 302 and the next
    // press settles at 310. On the right the step from 660 ends at 710, not 730.
    expectSteps("L13_Left.png", {442, 372, 302, 310, 310});
    expectSteps("L13_Right.png", {380, 450, 520, 590, 660, 710, 710});
    EXPECT_EQ(level().seconds_left, 19);
    EXPECT_GT(timesPlayed("bounce candy.mp3"), 0);

    press("L13_Left.png");
    step(2);
    // The second press comes before the first step is done, yet 710 - 2 * 70 = 570 is reached: it
    // adds to where the paddle is heading, not to where it is.
    expectSteps("L13_Left.png", {570});  // quick presses add up
}

TEST_F(CatchCandy, SweetsAreCaughtOnlyFromAboveOneAFrameAndOnceAThrow) {
    openLevel(13);
    tap(kCentre);
    hold(candies()[0], 50);
    step(3);
    EXPECT_EQ(game.Current_Level_Score, 0);

    hold(candies()[0], 51);
    hold(candies()[2], 51);
    // Two sweets are within reach at once, but one is taken in each frame. The third step adds
    // nothing, since both are caught already.
    for (const int score : {1, 2, 2}) {
        step();
        EXPECT_EQ(game.Current_Level_Score, score);
    }
    wait(0.65);
    EXPECT_THAT(candies()[0]->position(), IsNear(865, 415));
    EXPECT_FALSE(candies()[0]->isVisible());
    EXPECT_GE(timesPlayed("ratty eat.mp3"), 3) << "two sweets arrive, and the mouse chews";
    EXPECT_EQ(paddle()->file(), "L13_Paddle_1.png");
}

TEST_F(CatchCandy, EachThrowerKeepsItsOwnBeatAndEverySweetHopsOverTheMachine) {
    struct Beat {
        double first, least, most;  // seconds
    };
    // At a share t of the hop the height is 500 + 400 * t * (1 - t) - 115 * t. It is greatest at t
    // = 285 / 800, which gives 500 + 285 * 285 / 1600, about 550.8.
    constexpr Beat kBeats[]{{0, 1.7, 2.0}, {0.5, 2.7, 3.0}, {1.0, 3.7, 4.1}};
    // A hop of 100 over the line from (-200, 500) down to the bounce at y 385 tops out this high.
    constexpr float kHopTop = 500 + (4 * 100 - 115) * (4 * 100 - 115) / (16 * 100.f);

    openLevel(13);
    tap(kCentre);
    const Vec2 thrown{-200, 500};
    std::array<std::vector<int>, 3> throws;
    std::array<float, 3> top{};
    std::array<bool, 3> waiting{};
    // Even the slowest thrower starts at 1 s and throws for the third time by about 1 + 2 * 4.1 =
    // 9.2 s, so 13 s give each at least three throws.
    for (int frame = 0; frame < stepsIn(13); ++frame) {
        for (int i = 0; i < 3; ++i) {
            const Sprite* candy = candies()[i];
            const bool waits = candy->position() == thrown;
            // Only the frame in which the sweet arrives at the starting point counts as a throw.
            // The top of the flight before is checked then, and the measuring starts over.
            if (waits && !waiting[i]) {
                if (!throws[i].empty()) {
                    EXPECT_NEAR(top[i], kHopTop, 1) << "sweet " << i + 1;
                }
                throws[i].push_back(frame);
                top[i] = 0;
            }
            waiting[i] = waits;
            top[i] = std::max(top[i], candy->y());
        }
        step();
    }

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "thrower " << i + 1);
        ASSERT_GE(throws[i].size(), 3u);
        // Timers count from the frame after they are set, so allow a frame or two.
        EXPECT_NEAR(throws[i][0], stepsIn(kBeats[i].first), 2);
        const int beat = throws[i][1] - throws[i][0];
        EXPECT_THAT(beat, testing::AllOf(testing::Ge(stepsIn(kBeats[i].least) - 2),
                                         testing::Le(stepsIn(kBeats[i].most) + 2)));
        for (std::size_t n = 2; n < throws[i].size(); ++n) {
            EXPECT_NEAR(throws[i][n] - throws[i][n - 1], beat, 2) << "the beat is drawn once";
        }
    }
}

TEST_F(CatchCandy, ALateCatchDoesNotSpoilTheNextThrow) {
    openLevel(13);
    tap(kCentre);
    Sprite* candy = candies()[0];
    const auto stepsToNextThrow = [&] {
        // The sweet has to leave the starting point first, or the throw it is in would pass for
        // the next one. The two waits add up to a number of steps.
        const int flying = waitUntil("the sweet to fly", 5, [&] { return candy->x() != -200; });
        return flying + waitUntil("the next throw", 5, [&] { return candy->x() == -200; });
    };
    const int beat = stepsToNextThrow();
    // The catch comes about six steps before the next throw, so the sweet is thrown again while
    // the way to the mouse, some 0.65 s long, would still be going on.
    step(beat - 6);
    hold(candy, 60);
    step();
    ASSERT_TRUE(waitUntil([&] { return candy->x() == -200; }, 0.2));

    const float turned = candy->rotation();
    wait(0.15);
    EXPECT_FALSE(waitUntil([&] { return !candy->isVisible() || candy->y() > 600; }, 0.6));
    // 0.15 + 0.6 = 0.75 s at 45 degrees in 0.2 s make about 169 degrees. A second turn running at
    // the same time would show up here.
    EXPECT_NEAR(candy->rotation() - turned, 45 * 0.75 / 0.2, 5);
}

TEST_F(CatchCandy, AClockFallsEverySevenSecondsAndACaughtOneAddsFive) {
    openLevel(13);
    tap(kCentre);
    wait(6.9);
    EXPECT_EQ(clock()->position(), kParked);
    wait(0.2);
    ASSERT_LE(clock()->y(), 1000);

    waitUntil(
        "the clock to fall to the paddle", 5, [&] { return clock()->y() <= 400; },
        [&] {
            const float gap = clock()->x() - paddle()->x();
            // A gap of up to 40 is left alone. As a step is 70, a gap of 41 becomes -29, and the
            // paddle does not hop back and forth under the clock.
            if (std::abs(gap) > 40) press(gap < 0 ? "L13_Left.png" : "L13_Right.png");
            wait(0.15);
        });
    int before = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!clock()->isVisible()) return true;
            // Noted at each check while the clock is still visible, so it holds the time just
            // before the catch.
            before = level().seconds_left;
            return false;
        },
        2));
    EXPECT_EQ(level().seconds_left, before + 5);
    wait(0.1);
    EXPECT_TRUE(showsText("+5\nSeconds"));
}

TEST_F(CatchCandy, TheScoreStopsAtEighty) {
    openLevel(13);
    // Enough time for the 600 s that the bar may need to fill, and for the 20 s after it.
    level().seconds_left = 1000;
    tap(kCentre);
    ASSERT_TRUE(waitUntil([&] { return level().progress_bar->percentage() == 100; }, 600));
    sounds.clear();
    wait(20);
    // Sweets are still eaten after the bar is full, which shows that the score stands at 80
    // because of its cap.
    EXPECT_GT(timesPlayed("ratty eat.mp3"), 0);
    EXPECT_EQ(game.Current_Level_Score, 80);
}

}  // namespace
