/*
 * Drives the rocket level through its two arrow buttons and checks movement, engine sound,
 * catches, scoring and the endless sky. Most of the tests go through steer, which presses an arrow
 * and then lets game time run, so the waits passed to it are what the timing checks add up. The
 * rocket is looked up again at each use, because every openLevel builds a scene in which an
 * earlier pointer would be stale.
 */
#include "tests/support/GameTest.h"

namespace {

class Rocket : public GameTest {
protected:
    Sprite* rocket() const { return sprites("L4_Main_Rocket.png").at(0); }
    void steer(bool right, double seconds = 0.25) {
        press(right ? "L4_Right.png" : "L4_left.png");
        wait(seconds);
    }
};

TEST_F(Rocket, IsPlayedFromTheStripToThePopup) {
    openFromStrip(4);
    EXPECT_EQ(shown("Hint_4.png").size(), 1u);
    closeHint();
    tap({512, 600});
    wait(2);
    EXPECT_EQ(level().seconds_left, 20) << "only an arrow starts the clock";

    for (int i = 0; i < 32; ++i) steer(i % 2);
    EXPECT_EQ(timesPlayed("space ship.mp3"), 1);
    EXPECT_EQ(timesPlayed("time collect.mp3"), 1);
    wait(2);
    steer(true);
    EXPECT_EQ(timesPlayed("space ship.mp3"), 2);

    // The waits so far come to 32 × 0.25 + 2 + 0.25 = 10.25 seconds. With 14.6 more that is 24.85,
    // and the level still runs; at 25.15 it is over. The clock began at 20, so the one time pickup
    // accounts for the rest.
    wait(14.6);
    EXPECT_FALSE(isComplete());
    wait(0.3);
    EXPECT_TRUE(isComplete());
    EXPECT_GT(saved("L4_Earn_Score"), 10);
    EXPECT_EQ(saved("L4_Earn_Score"), timesPlayed("point collect.mp3"));
}

TEST_F(Rocket, StopsAtEitherEdgeAndCatchesWhatTouchesItThere) {
    for (auto [right, edge] : {std::pair{false, -62.6f}, {true, 1087.6f}}) {
        openLevel(4);
        for (int presses = 1; presses <= 7; ++presses) {
            // Between its lean and the end of its step it leans the way it goes.
            steer(right, 0.15);
            EXPECT_NEAR(rocket()->rotation(), right ? 5 : -5, 0.01) << presses;
            wait(0.1);
            // Five presses to the left lead from 512 to 12. A sixth full step would reach -88, so
            // it is cut short at -62.6, and the seventh must change nothing.
            EXPECT_NEAR(rocket()->x(), presses < 6 ? 512 + (right ? 100 : -100) * presses : edge, 0.01)
                << presses;
        }
        wait(1);
        EXPECT_NEAR(rocket()->x(), edge, 0.01);
        EXPECT_NEAR(rocket()->rotation(), 0, 0.01) << "upright again";

        Sprite* bubble = sprites("Achievments_Cheese.png").back();
        for (auto [inward, caught] : {std::pair{120.f, false}, {90.f, true}, {-100.f, true}}) {
            bubble->setPosition({edge + (right ? -inward : inward), 350 + 7 * 150});
            step(2);
            EXPECT_EQ(bubble->isVisible(), !caught) << inward;
        }
    }
}

TEST_F(Rocket, TheEngineSoundsUntilTwoSecondsAfterTheLastPressOrUntilACatch) {
    openLevel(4);
    const auto engineIsOn = [] {
        return std::ranges::count(engine::audio().playingEffects(), "space ship.mp3") == 1;
    };
    steer(true, 1);
    // The second press comes a second after the first, so 1.95 seconds later the first is 2.95
    // old. An engine still sounding shows that each press restarts the two seconds.
    steer(true, 1.95);
    EXPECT_TRUE(engineIsOn());
    wait(0.1);
    EXPECT_FALSE(engineIsOn());
    steer(true, 0);
    EXPECT_TRUE(engineIsOn());

    Sprite* bubble = sprites("Achievments_Cheese.png").back();
    bubble->setPosition(bubble->parent()->toLocal(centreOf(rocket())));
    step(2);
    EXPECT_EQ(sounds.back(), "point collect.mp3");
    EXPECT_FALSE(engineIsOn());
    steer(false, 1.95);
    EXPECT_FALSE(engineIsOn()) << "silent until two seconds after the last press";
    wait(0.1);
    steer(false, 0);
    EXPECT_TRUE(engineIsOn());
    // The three starts are the very first press, the one after the engine fell silent, and the
    // last one. The press at the catch's heels adds none.
    EXPECT_EQ(timesPlayed("space ship.mp3"), 3);
    EXPECT_EQ(timesPlayed("point collect.mp3"), 1);
}

TEST_F(Rocket, QuickPressesNeverCarryItPastAStop) {
    for (int steps_apart : {2, 5, 8}) {
        openLevel(4);
        for (auto [right, edge] : {std::pair{false, -62.6f}, {true, 1087.6f}}) {
            for (int i = 0; i < 16 * steps_apart; ++i, step()) {
                // A wait of zero leaves the stepping to the loop, so presses land in the middle of
                // a move and the position is checked at every step.
                if (i % steps_apart == 0) steer(right, 0);
                ASSERT_THAT(rocket()->x(), testing::AllOf(testing::Gt(-62.7f), testing::Lt(1087.7f)));
            }
            wait(0.3);
            EXPECT_NEAR(rocket()->x(), edge, 0.01) << steps_apart;
        }
    }
}

TEST_F(Rocket, SpaceNeverRunsOutAndTheScoreStopsAt364) {
    openLevel(4);
    level().seconds_left = 999;
    const std::size_t nodes = all<Node>().size();
    const Sprite* stopwatch = sprites("Lv2_tIMR.png").at(0);
    // Going on to 370 catches takes the count past 364, which shows that the score stops while
    // catches continue. The 600 presses bound the loop.
    for (int i = 0; i < 600 && timesPlayed("point collect.mp3") < 370; ++i) {
        const float ahead = stopwatch->x() - rocket()->x();
        steer(std::abs(ahead) < 50 ? i % 2 : ahead > 0, 0.22);  // after the stopwatch, wherever it comes back
        if (i < 25) continue;
        // Adds up the visible height of the star pictures. One showing 568 and the next 200 make
        // 768; a gap would give less and an overlap more.
        float covered = 0;
        for (const Sprite* stars : sprites("L4_Stars.png")) {
            const Vec2 low = stars->toScreen({0, 0});
            const Vec2 high = stars->toScreen({stars->size().width, stars->size().height});
            ASSERT_TRUE(low.x < 0.5f && high.x > 1023.5f);
            covered += std::clamp(high.y, 0.f, 768.f) - std::clamp(low.y, 0.f, 768.f);
        }
        ASSERT_NEAR(covered, 768, 0.1) << i;
        ASSERT_THAT(stopwatch->x(), testing::AllOf(testing::Ge(100), testing::Le(925))) << i;
    }
    EXPECT_GT(timesPlayed("time collect.mp3"), 10);
    EXPECT_EQ(game.Current_Level_Score, 364);
    EXPECT_EQ(all<Node>().size(), nodes);
}

}  // namespace
