#include "tests/support/GameTest.h"

namespace {

constexpr const char* kCheese = "Achievments_Cheese.png";
constexpr const char* kHurdle = "L10_Hurdle_3.png";
constexpr const char* kRock = "L4_Object1.png";
constexpr const char* kWatch = "Lv2_tIMR.png";
constexpr const char* kArrow = "L10_aRROW.png";

class CheeseFlight : public GameTest {
protected:
    Sprite* ship() const { return sprites("L15_Ship_Part_1.png").at(0); }
    void flap() { tap(kCentre); }
    float distanceIn(double seconds) {
        const float before = ship()->x();
        wait(seconds);
        return ship()->x() - before;
    }
    /// Waits until the course has one of that kind ahead, with nothing else left for the ship to meet.
    Sprite* fetch(const char* kind) {
        level().seconds_left = 500;
        const auto ready = [&] {
            return !sprites(kind).empty() && sprites(kind).back()->x() > ship()->x() + 3000;
        };
        EXPECT_TRUE(waitUntil(ready, 200));
        for (const char* other : {kCheese, kHurdle, kRock, kWatch, kArrow}) {
            for (Sprite* thing : sprites(other)) thing->setY(2000);
        }
        wait(0.5);
        sounds.clear();
        return sprites(kind).back();
    }
    void meet(Sprite* thing, float ahead = 20) {
        thing->setPosition(ship()->position() + Vec2{ahead, 0});
        step();
    }
};

TEST_F(CheeseFlight, IsPlayedFromTheStripToThePopup) {
    openFromStrip(15);
    closeHint();
    for (int taps = 0; taps < 200 && !isComplete(); ++taps) {
        if (ship()->y() < 480) flap();
        wait(0.2);
    }
    ASSERT_TRUE(isComplete());
    EXPECT_GT(timesPlayed("accident.mp3"), 0);
    EXPECT_GT(timesPlayed("coin collect.mp3"), 50);
    EXPECT_EQ(saved("L15_Earn_Score"), timesPlayed("coin collect.mp3") + 1);
    EXPECT_EQ(distanceIn(1), 0);
    EXPECT_EQ(ship()->y(), 250);
}

TEST_F(CheeseFlight, ClosingTheHintStartsTheClockAndTimeUpGivesAPoint) {
    openFromStrip(15);
    closeHint();
    wait(1.1);
    EXPECT_TRUE(showsText("19"));
    wait(19.8);
    EXPECT_TRUE(showsText("00"));
    EXPECT_FALSE(isComplete());
    wait(0.2);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(ship()->x(), 200);
    EXPECT_EQ(saved("L15_Earn_Score"), 1);
}

TEST_F(CheeseFlight, TapsLiftTheShipUntilOneAboveTheCeilingDropsIt) {
    openLevel(15);
    for (int taps = 1; taps <= 10; ++taps) {
        flap();
        step(stepsIn(0.2) + 1);
        EXPECT_NEAR(ship()->y(), 250 + 50 * taps, 0.1);
        EXPECT_NEAR(centreOf(ship()).x, at({84.4f, 0}).x, 0.1);
    }
    flap();
    wait(1.4);
    EXPECT_NEAR(ship()->y(), 0, 0.1);
    flap();
    wait(1.6);
    EXPECT_NEAR(ship()->y(), 250, 0.1);
}

TEST_F(CheeseFlight, PickupsGiveTimeAndSpeedAndOnlyAnObstacleAheadEndsABoost) {
    openLevel(15);
    flap();
    Sprite* watch = fetch(kWatch);
    level().seconds_left = 5;
    meet(watch);
    EXPECT_TRUE(showsText("11"));
    wait(0.1);
    EXPECT_TRUE(showsText("+6\nSeconds"));
    EXPECT_EQ(timesPlayed("time collect.mp3"), 1);

    meet(fetch(kArrow));
    wait(0.4);
    meet(sprites(kRock).back(), -10);
    EXPECT_NEAR(distanceIn(0.5), 750, 2);
    meet(sprites(kHurdle).back(), 100);
    EXPECT_GT(timesPlayed("accident.mp3"), 0);
    wait(0.4);
    EXPECT_NEAR(distanceIn(0.5), 450, 2);
}

TEST_F(CheeseFlight, ACheeseIsPraisedOverTheSoundOfItsPoint) {
    openLevel(15);
    flap();
    meet(fetch(kCheese));
    EXPECT_THAT(sounds,
                testing::ElementsAre("point collect.mp3", testing::EndsWith(".mp3"), "coin collect.mp3"));
    EXPECT_THAT(engine::audio().playingEffects(), testing::UnorderedElementsAreArray(sounds));
}

TEST_F(CheeseFlight, HelpHaltsTheFlightAndTheClock) {
    openLevel(15);
    flap();
    wait(1.3);
    flap();
    wait(0.2);
    press("mouse_Help_button.png");
    EXPECT_NEAR(distanceIn(3), 0, 0.1);
    EXPECT_EQ(level().seconds_left, 19);
    EXPECT_EQ(ship()->y(), 250);

    closeHint();
    EXPECT_GT(distanceIn(0.9), 500);
    EXPECT_EQ(level().seconds_left, 19) << "the next tick comes a whole second after the closing";

    level().seconds_left = 1;
    press("mouse_Help_button.png");
    closeHint();
    EXPECT_NEAR(distanceIn(2.1), 0, 0.1) << "too late to fly again";
    EXPECT_TRUE(isComplete());
}

TEST_F(CheeseFlight, SkyAndCourseHaveNoGapInALongRunAndTheScoreStopsAt500) {
    openLevel(15);
    level().seconds_left = 1000;
    const Sprite* flier = ship();
    const std::vector<Sprite*> skies = sprites("L15_Bg_ipad.png");
    for (int frame = 0; frame < stepsIn(420); ++frame) {
        if (frame % 12 == 0 && flier->y() < 480) flap();
        step();
        const auto [left, right] =
            std::minmax(skies[0], skies[1], [](auto* a, auto* b) { return a->x() < b->x(); });
        ASSERT_EQ(right->x() - left->x(), 2048);
        ASSERT_LE(left->toScreen({}).x, 0);
        ASSERT_GE(right->toScreen({2048, 0}).x, 1024);
        if (frame % 30 != 0) continue;
        ASSERT_GT(centreOf(sprites(kCheese).back()).x, 1024)
            << "the course ran out after " << frame / 60 << " s";
    }
    EXPECT_EQ(game.Current_Level_Score, 500);
}

}  // namespace
