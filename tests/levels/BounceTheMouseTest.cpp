/*
 * Plays level 14, where taps kick a bubble with a mouse in it up to the pickups, and checks the
 * physics of the bubble along with score and clock. Most tests let the bubble fall to the floor
 * first, so that a kick starts from a known rest, and then measure its movement from step to step.
 * Positions are in points and speeds in metres per second, at 32 points to the metre. A tap to one
 * side of the middle sends the bubble to the other side, and the helpers and tests steer it that
 * way.
 */
#include "tests/support/GameTest.h"

namespace {

class BounceTheMouse : public GameTest {
protected:
    Sprite* bubble() const { return sprites("L14_Bubbl.png").back(); }
    bool looksSad() const { return !shown("mouse_lip_sad").empty(); }

    std::vector<Sprite*> pickups() const {
        // Sweets come before clocks, so at(0) is a sweet whenever one is there. With no pickup at
        // all, at(0) throws.
        std::vector<Sprite*> found = sprites("L14_Candy_");
        for (Sprite* clock : sprites("L14_Time.png")) found.push_back(clock);
        return found;
    }

    // 3 s are enough for the bubble to drop to the floor. The clock has not started by then, since
    // it waits for a touch.
    void openAtRest() {
        openLevel(14);
        wait(3);
    }

    void tapBubble(float off_centre) { tap(at(bubble()->position() + Vec2{off_centre, 0})); }

    /// Kicks the bubble towards the pickup whenever it is low, until `done`.
    void chaseUntil(const std::string& what, double seconds, const std::function<bool()>& done) {
        waitUntil(what, seconds, done, [&] {
            const float gap = pickups().at(0)->x() - bubble()->x();
            // At rest the bubble is at y 205, so below 260 it is near the floor. A pickup less
            // than 150 to either side gets a straight kick. With a gap of 200 the tap lands 50 to
            // the left of the middle, which kicks the bubble to the right, towards the pickup.
            if (bubble()->y() < 260) tapBubble(std::abs(gap) < 150 ? 0 : std::copysign(50.f, -gap));
            wait(0.2);
        });
    }
};

TEST_F(BounceTheMouse, IsPlayedFromTheStripToThePopup) {
    openFromStrip(14);
    closeHint();
    wait(3);
    EXPECT_NEAR(bubble()->y(), 110 + 95, 1) << "it has fallen to the floor";
    EXPECT_EQ(level().seconds_left, 20);

    chaseUntil("the end of the run", 60, [&] { return isComplete(); });
    EXPECT_GT(game.Current_Level_Score, 0);
    EXPECT_EQ(saved("L14_Earn_Score"), game.Current_Level_Score);
    // After the run has ended a tap must not move the bubble any more.
    const Vec2 frozen = bubble()->position();
    tapBubble(0);
    wait(1);
    EXPECT_EQ(bubble()->position(), frozen);
}

TEST_F(BounceTheMouse, ATouchBesideTheBubbleOnlyStartsTheClock) {
    openAtRest();
    const Vec2 rest = bubble()->position();
    // The touch is sqrt(70 * 70 + 70 * 70) = 99 points from the middle, while the middle of a
    // resting bubble is 95 above the floor.
    tap(at(rest + Vec2{70, 70}));  // inside the picture, outside the circle
    wait(1.1);
    EXPECT_EQ(bubble()->position(), rest);
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_EQ(level().seconds_left, 19);
}

TEST_F(BounceTheMouse, ATapKicksUpAndAwayFromTheFinger) {
    struct Kick {
        float off_centre;
        Vec2 least, most;  // metres per second
    };
    // A tap up to 29 points off the middle kicks straight up. From 31 on the kick also goes
    // sideways, away from the finger, and is stronger.
    for (const auto& [off_centre, least, most] :
         {Kick{-29, {0, 10}, {0, 30}}, Kick{29, {0, 10}, {0, 30}}, Kick{31, {-30, 20}, {-10, 40}},
          Kick{-31, {10, 20}, {30, 40}}}) {
        openAtRest();
        const Vec2 rest = bubble()->position();
        tapBubble(off_centre);
        step();
        const Vec2 speed = (bubble()->position() - rest) * (kStepsPerSecond / 32.f);
        // The corners of a box of allowed speeds. The lower edge gives way by 1 because gravity
        // may already have slowed the first step; the 0.01 keeps a sideways speed of zero from
        // failing on rounding.
        const Rect range{least.x - 0.01f, least.y - 1, most.x + 0.01f, most.y};
        EXPECT_TRUE(range.contains(speed)) << off_centre << ": " << testing::PrintToString(speed);
        EXPECT_EQ(timesPlayed("bounce ratty bubble.mp3"), 1);

        const Vec2 before = bubble()->position();
        step();
        const Vec2 later = (bubble()->position() - before) * (kStepsPerSecond / 32.f);
        // The change of speed over one step, times the steps in a second, is the acceleration: 50
        // downwards. The sideways speed stays as it was.
        EXPECT_NEAR((later.y - speed.y) * kStepsPerSecond, -50, 1) << "metres per second, each second";
        EXPECT_NEAR(later.x, speed.x, 0.01);
    }
}

TEST_F(BounceTheMouse, ABorderSaddensTheMouseOnceForEachTap) {
    for (const float side : {-1.f, 1.f}) {
        openAtRest();
        // The comparison serves as the index: 0 is the left border, 1 the right one.
        Sprite* border = sprites("L14_hr_border.png").at(side > 0);
        border->setScaleX(100);  // so that the bubble cannot roll clear of it
        ASSERT_TRUE(waitUntil([&] { return looksSad(); }, 0.1));
        wait(1);
        // The stretched border still covers the bubble, yet the sadness passes and returns only
        // with the next tap.
        EXPECT_FALSE(looksSad());
        EXPECT_GT((512 - bubble()->x()) * side, 1) << "it is pushed towards the middle";
        tapBubble(0);
        step();
        EXPECT_TRUE(looksSad());
    }
}

TEST_F(BounceTheMouse, KicksToEitherSideReachTheBorderThere) {
    for (const float side : {-1.f, 1.f}) {
        openAtRest();
        for (int taps = 0; taps < 20 && !looksSad(); ++taps) {
            // The tap is on the side away from the wall, so each kick brings the bubble closer to
            // it.
            tapBubble(-50 * side);
            waitUntil([&] { return looksSad(); }, 1.5);
        }
        EXPECT_TRUE(looksSad());
        EXPECT_GT((bubble()->x() - 512) * side, 450);
    }
}

TEST_F(BounceTheMouse, TheLeftWallThrowsTheBubbleBackAndTheRightOneAlmostStopsIt) {
    struct Wall {
        float side, least, most;  // how much of its speed the bubble keeps
    };
    for (const auto& [side, least, most] : {Wall{-1, 0.35f, 0.45f}, Wall{1, 0, 0.1f}}) {
        openAtRest();
        tapBubble(-50 * side);
        // The frame of the hit is left out: the bubble turns back part of the way through it.
        float last = bubble()->x(), speed = 0, hit = 0, back = 0;
        for (int frame = 0; frame < stepsIn(5) && back == 0; ++frame) {
            step();
            const float moved = (bubble()->x() - last) * side;
            last = bubble()->x();
            if (moved < 0) back = -moved;
            else speed = std::exchange(hit, moved);
        }
        ASSERT_GT(speed, 3) << side;
        EXPECT_THAT(back / speed, testing::AllOf(testing::Ge(least), testing::Le(most))) << side;
    }
}

TEST_F(BounceTheMouse, HelpHoldsTheBubbleInTheAir) {
    openAtRest();
    tapBubble(0);
    step(5);
    press("mouse_Help_button.png");
    const Vec2 held = bubble()->position();
    wait(1);
    EXPECT_EQ(bubble()->position(), held);
    closeHint();
    step();
    // It must go on rising where it was held, so help keeps its speed as well as its place.
    EXPECT_GT(bubble()->y(), held.y);
}

TEST_F(BounceTheMouse, ALongRunStaysInTheRoomWithOnePickupAndStopsAtEighty) {
    openLevel(14);
    level().seconds_left = 5000;
    int bonuses = 0;
    // This replaces the ordinary step, so it has to advance the engine itself. The failed ASSERT
    // would leave just this lambda, and the run would go on.
    stepper = [&] {
        const int before = level().seconds_left;
        engine::Engine::current().step();
        // A jump of four or more within a step marks a bonus. Asking for four still catches a gain
        // of five from which a tick in the same step takes one.
        bonuses += level().seconds_left >= before + 4;
        ASSERT_TRUE((Rect{-40, 198, 1064, 980}).contains(bubble()->position()));
    };
    // The point sound is heard for clocks too, so the bonuses are taken off to count sweets. 86 of
    // them go past the cap of 80.
    chaseUntil("86 sweets", 400, [&] { return timesPlayed("point.mp3") - bonuses > 85; });
    EXPECT_EQ(game.Current_Level_Score, 80);
    EXPECT_EQ(pickups().size(), 1u);
    EXPECT_THAT(bonuses, testing::AllOf(testing::Gt(2), testing::Lt(25)));
}

}  // namespace
