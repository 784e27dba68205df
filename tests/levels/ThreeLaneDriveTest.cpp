/*
 * Plays the driving level, in which a car changes between three lanes to avoid hurdles and pick up
 * watches and arrows. The fixture can drive by itself, dodging before each step and measuring the
 * road covered, or place a chosen thing right at the car, so that tests need not wait for chance
 * meetings. Speed is judged by distance per second: 750 plain and 2250 boosted. Tests raise the
 * clock to 500 where they need the level to outlast a long wait.
 */
#include "tests/support/GameTest.h"

namespace {

constexpr const char* kHurdle = "L10_Hurdle";
constexpr const char* kWatch = "L10_Watch.png";
constexpr const char* kArrow = "L10_aRROW.png";
constexpr const char* kHappy = "mouse_lip_eat3.png";
constexpr const char* kSad = "mouse_lip_sad1.png";

class ThreeLaneDrive : public GameTest {
protected:
    const Sprite* car() const { return sprites("L10_Car.png").at(0); }
    float carY() const { return car()->y(); }
    /// Where the mouse sits in the car, give or take its breath.
    Vec2 seat() const { return centreOf(find<Character>()->mouse_body) - centreOf(car()); }
    bool looks(const char* mouth) const { return !shown(mouth).empty(); }
    void steerTo(float y) {
        // Lanes lie 150 apart, at 375, 525 and 675, so 75 is half a lane and two presses span the
        // whole road. The assertion below ends this helper alone, not the test that called it.
        for (int presses = 0; presses < 2 && std::abs(carY() - y) > 75; ++presses)
            press(y > carY() ? "L10_Up.png" : "L10_Down.png");
        ASSERT_NEAR(carY(), y, 75) << "the lane buttons do not answer";
    }
    /// The nearest of that kind that is still standing and has not passed the car.
    Sprite* next(const char* kind) const {
        // A thing that has been hit moves to depth 15, so depth 3 picks out those still in play.
        // The first match is returned, which is the nearest as long as sprites lists nearer things
        // first.
        for (Sprite* thing : sprites(kind)) {
            if (thing->depth() == 3 && thing->x() > 100) return thing;
        }
        return nullptr;
    }
    void dodge() {
        const Sprite* hurdle = next(kHurdle);
        // A hurdle stands 35 below its lane's car height, so 490 means the middle lane and the car
        // goes down to 375. For a hurdle in either outer lane the middle, 525, is free and at most
        // one press away from the lane it blocks.
        if (hurdle && hurdle->x() < 700) steerTo(hurdle->y() == 490 ? 375 : 525);
    }
    /// Dodges for that long, and returns how far the road went.
    float drive(double seconds) {
        const Sprite* segment = sprites("L10_IPad.png").at(0);
        float distance = 0;
        for (int i = 0; i < stepsIn(seconds); ++i) {
            const float before = segment->x();
            dodge();
            step();
            // A road segment that has left the screen is put back 4096 further on, and the
            // remainder takes that jump out: from -1020 to 3071 the difference is -4091, which
            // becomes 5.
            distance += std::remainder(before - segment->x(), 4096.f);
        }
        return distance;
    }
    /// Waits for one of that kind to be made, and takes it out of the queue to put it in the car's way.
    Sprite* fetch(const char* kind) {
        level().seconds_left = 500;
        // The pickups are moved away at every check, so the car cannot take one before the test
        // places it. At 90000 they still count as ahead for next.
        EXPECT_TRUE(waitUntil([&] {
            keepPickupsOffTheRoad();
            return next(kind) != nullptr;
        }));
        return next(kind);
    }
    void keepPickupsOffTheRoad() const {
        for (const char* kind : {kWatch, kArrow}) {
            for (Sprite* pickup : sprites(kind)) pickup->setX(90000);
        }
    }
    void runInto(Sprite* thing, float below_car) {
        // The thing must exist. Callers pass 70 for pickups and 35 for hurdles, the latter being a
        // hurdle's usual distance below a car in its lane.
        thing->setPosition({380, carY() - below_car});
        EXPECT_TRUE(waitUntil([&] { return thing->depth() == 15; }, 0.12));
    }
};

TEST_F(ThreeLaneDrive, IsPlayedFromTheStripToThePopup) {
    openFromStrip(10);
    closeHint();
    wait(1);
    const Sprite* first = sprites(kHurdle).at(0);
    EXPECT_THAT(first->position(), IsNear(2024, 340));

    const Vec2 seat_at_start = seat();
    sounds.clear();
    press("L10_Down.png");
    EXPECT_THAT(sounds, testing::ElementsAre("new_driving.mp3", "more button.mp3", "new_driving.mp3"))
        << "the drive starts, and the click cuts into it";
    sounds.clear();
    press("L10_Down.png");
    EXPECT_EQ(carY(), 375);
    EXPECT_LT((seat() - seat_at_start).length(), 1);
    EXPECT_THAT(sounds, testing::IsEmpty()) << "there is no lane below";

    // At 750 a second the road goes 2025 in 2.7 seconds, about as far as the hurdle stood at
    // first. It has then been hit but not yet scored, which the next 0.7 seconds bring.
    wait(2.7);
    EXPECT_EQ(timesPlayed("accident.mp3"), 1);
    EXPECT_NEAR(first->y(), 240, 0.01);
    EXPECT_EQ(game.Current_Level_Score, 0);
    wait(0.7);
    EXPECT_EQ(game.Current_Level_Score, 1) << "a hurdle scores even if it was hit";
    EXPECT_EQ(level().progress_bar->percentage(), 1);

    // Driving in slices of 0.1 second lets the loop stop soon after completion, and 600 of them
    // bound it at a minute.
    for (int i = 0; i < 600 && !isComplete(); ++i) drive(0.1);
    EXPECT_EQ(timesPlayed("accident.mp3"), 1) << "hurdles in other lanes are harmless";
    EXPECT_LT((seat() - seat_at_start).length(), 1) << "the mouse rides along; it only breathes";
    const int score = game.Current_Level_Score;
    EXPECT_GE(score, 9);
    wait(3);
    EXPECT_EQ(game.Current_Level_Score, score);
    EXPECT_EQ(saved("L10_Earn_Score"), score);
}

TEST_F(ThreeLaneDrive, EachButtonDrivesToItsEdgeLaneAndNoFurther) {
    openLevel(10);
    tap({512, 100});
    const Vec2 seat_at_start = seat();
    const Sprite* tyre = sprites("L10_Tyre.png").at(0);
    // Up comes first, so the two presses of Down have to cross the whole road from 675 to 375. The
    // third press of each button must neither move the car nor make a sound.
    for (auto [button, edge] : {std::pair{"L10_Up.png", 675.f}, {"L10_Down.png", 375.f}}) {
        SCOPED_TRACE(button);
        press(button);
        press(button);
        EXPECT_EQ(carY(), edge);
        EXPECT_LT((seat() - seat_at_start).length(), 1);
        sounds.clear();
        press(button);
        EXPECT_EQ(carY(), edge);
        EXPECT_THAT(sounds, testing::IsEmpty());

        const float turned = tyre->rotation();
        wait(0.2);
        EXPECT_NE(tyre->rotation(), turned) << "the tyres go on turning";
    }
}

TEST_F(ThreeLaneDrive, AWatchAddsFourSecondsWhereItLay) {
    openLevel(10);
    tap({512, 100});
    Sprite* watch = fetch(kWatch);
    wait(0.3);
    // Set after fetch, which has put the clock at 500. From 7, four more seconds give the 11
    // expected below.
    level().seconds_left = 7;
    runInto(watch, 70);
    const Vec2 spot = watch->position();
    EXPECT_TRUE(showsText("11"));
    EXPECT_TRUE(looks(kHappy));
    wait(0.55);
    EXPECT_TRUE(showsText("+4\nSeconds"));
    EXPECT_THAT(level().bonus_label->position(), IsNear(spot.x, spot.y + 100));
    EXPECT_EQ(timesPlayed("time collect.mp3"), 1);
}

TEST_F(ThreeLaneDrive, ABoostEndsFiveSecondsAfterTheLastArrowOrAtAHurdle) {
    openLevel(10);
    tap({512, 100});
    // Arrows still far ahead are carried off after each step, while one that runInto has put at
    // 380 stays within reach. Moving them all, as keepPickupsOffTheRoad does, would take that one
    // away too.
    stepper = [&] {
        engine::Engine::current().step();
        for (Sprite* arrow : sprites(kArrow)) {
            if (arrow->x() > 1000) arrow->setX(90000);
        }
    };
    level().seconds_left = 500;
    // One arrow for each of the three boosts below.
    ASSERT_TRUE(waitUntil([&] { return sprites(kArrow).size() >= 3; }));
    EXPECT_NEAR(drive(1), 750, 1);

    runInto(next(kArrow), 70);
    drive(2);
    EXPECT_NEAR(drive(1), 2250, 1);
    runInto(next(kArrow), 70);
    // These four seconds and the measured one after them end five seconds after the second arrow
    // but eight after the first, so full speed throughout shows that an arrow renews the boost.
    drive(4);
    EXPECT_NEAR(drive(1), 2250, 1);
    drive(0.2);
    EXPECT_NEAR(drive(1), 750, 1);

    runInto(next(kArrow), 70);
    drive(1);
    runInto(next(kHurdle), 35);
    EXPECT_TRUE(looks(kSad));
    EXPECT_EQ(timesPlayed("accident.mp3"), 1);
    // The third boost is little more than a second old here, so plain speed can come only from the
    // hurdle.
    drive(0.2);
    EXPECT_NEAR(drive(1), 750, 1);
}

TEST_F(ThreeLaneDrive, TheRoadAndItsHurdlesLastThroughEveryBoost) {
    openLevel(10);
    tap({512, 100});
    level().seconds_left = 500;
    // Tags number things in the order they were made. Watches count from 20000, so starting at
    // 19999 makes the difference their number: a newest tag of 20003 means four.
    int times_empty = 0, newest_hurdle = 10000, hurdles_made = 0, newest_watch = 19999;
    // Weak pointers show whether a hurdle has been destroyed without keeping it alive themselves.
    std::vector<std::weak_ptr<Node>> hurdles_in_sight;
    for (int frame = 0; level().seconds_left > 380; ++frame) {
        // A failed check must end the test, which it cannot do from within a wait's action: so this wait
        // is bounded here.
        ASSERT_LT(frame, stepsIn(130))
            << "gave up after 130 game seconds of waiting for the clock to fall to 380";
        // Every arrow is put in the car's way, and no watch.
        if (Sprite* arrow = next(kArrow)) arrow->setPosition({380, carY() - 70});
        // At -1000 a watch is behind the car and can add no time, so the clock falls steadily from
        // 500 to 380.
        if (Sprite* watch = next(kWatch)) watch->setX(-1000);
        dodge();
        step();

        std::vector<Sprite*> road = sprites("L10_IPad.png");
        std::ranges::sort(road, {}, &Node::x);
        ASSERT_LE(road.front()->x(), -128) << "the screen's left edge";
        ASSERT_GT(road.back()->x() + 1024, 1152);
        for (std::size_t i = 1; i < road.size(); ++i)
            ASSERT_NEAR(road[i]->x() - road[i - 1]->x(), 1024, 0.05);

        // The list still holds what showed after the previous step, so this check must come before
        // it is refilled.
        for (const std::weak_ptr<Node>& hurdle : hurdles_in_sight)
            ASSERT_FALSE(hurdle.expired()) << "a hurdle went while it still showed";
        hurdles_in_sight.clear();
        for (Sprite* hurdle : shown(kHurdle)) hurdles_in_sight.push_back(hurdle->weak_from_this());

        // Each hurdle is made 1400 beyond the one made before it, or where the first stood if none is left.
        std::vector<Sprite*> hurdles = sprites(kHurdle);
        std::ranges::sort(hurdles, {}, &Node::tag);
        if (!hurdles.empty() && hurdles.back()->tag() > newest_hurdle) {
            newest_hurdle = hurdles.back()->tag();
            ++hurdles_made;
            // The hurdle made just before has the next lower tag. If it is gone, the road was
            // empty and the new one must start at 2024.
            const bool behind_another = hurdles.size() > 1 && hurdles.end()[-2]->tag() == newest_hurdle - 1;
            EXPECT_FLOAT_EQ(hurdles.back()->x(), behind_another ? hurdles.end()[-2]->x() + 1400 : 2024);
            times_empty += !behind_another;
        }
        for (const Sprite* watch : sprites(kWatch)) newest_watch = std::max(newest_watch, watch->tag());
    }
    // Some 120 hurdles: two standard deviations of the share either way.
    EXPECT_NEAR(static_cast<double>(newest_watch - 19999) / hurdles_made, 1.0 / 6, 0.07)
        << "a watch comes with about one hurdle in six";
    // Without such a case the 2024 branch above would never have been tried.
    EXPECT_GT(times_empty, 0) << "no boost was long enough to use up the hurdles";
}

}  // namespace
