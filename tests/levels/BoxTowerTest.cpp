/*
 * Plays level 7, where a row of boxes swings on a hanger and a tap drops it on the tower below. A
 * box without enough support breaks, and the next floor has just the boxes that held. After a
 * landing the view sinks, so the hanging floor is found at y 625 and the top one at y 175 however
 * tall the tower is. The tests time their taps by the hanger's position and then count boxes,
 * points and sounds.
 */
#include <algorithm>
#include <cmath>

#include "Classes/app/PauseScreen.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::Not;

class BoxTower : public GameTest {
protected:
    std::vector<Sprite*> boxesAt(float y) const {
        std::vector<Sprite*> found = sprites("L7_Box_");
        // Hidden boxes and those still on their way between two heights are left out, so a floor
        // counts only once it has arrived.
        std::erase_if(found, [y](const Sprite* box) { return !box->isVisible() || !isNear(box->y(), y); });
        return found;
    }
    std::size_t swinging() const { return boxesAt(625).size(); }
    std::size_t onTop() const { return boxesAt(175).size(); }

    /// Taps as the hanger passes `x`, which it does 21 points at a step, and waits for the next floor.
    void dropAt(float x) {
        const Sprite* hanger = sprites("L7_Hanger").front();
        // With 21 points between two steps, some step comes within 10.5 of `x` on each pass, so a
        // tolerance of 11 cannot be jumped over. If the wait fails, the ASSERT leaves only this
        // helper, without a tap.
        ASSERT_TRUE(waitUntil([&] { return std::abs(hanger->x() - x) < 11; }, 3));
        tap(kCentre);
        wait(0.55);
    }
    /// Taps when the first floor hangs `least` to `most` to either side of the ground floor, which begins at
    /// 151.5.
    void dropOverhanging(float least, float most) {
        ASSERT_TRUE(waitUntil(
            [&] {
                // The front box of the hanging floor is compared with the first box of the ground
                // floor. Eight boxes 103 apart that begin at 151.5 have their middle at 151.5 +
                // 3.5 * 103 = 512, which is why a drop at 512 fits the ground floor.
                const float overhang = std::abs(boxesAt(625).front()->x() - 151.5f);
                return overhang >= least && overhang <= most;
            },
            3));
        tap(kCentre);
        wait(0.55);
    }
};

TEST_F(BoxTower, IsPlayedFromTheStripToThePopup) {
    openFromStrip(7);
    closeHint();
    wait(2);
    EXPECT_EQ(level().seconds_left, 20);

    const Sprite* ground = sprites("L13_wood").front();
    EXPECT_EQ(centreOf(ground).y, 123);
    dropAt(512);
    EXPECT_EQ(onTop(), 8u);
    EXPECT_NEAR(centreOf(ground).y, 123 - 150, 0.01) << "the ground sinks with the tower";
    EXPECT_EQ(timesPlayed("cheese break.mp3"), 0);
    EXPECT_FALSE(showsText("+1\nSecond"));

    // The floor lands 359 points to the right. Its fifth box is then 50 past the last box below
    // and holds; the sixth is 153 past it and breaks with the two after it, so five are left.
    dropAt(512 + 3 * 103 + 50);
    EXPECT_EQ(timesPlayed("cheese break.mp3"), 3) << "the box that is half over the edge holds";
    EXPECT_EQ(onTop(), 5u);
    EXPECT_EQ(swinging(), 5u);
    EXPECT_TRUE(showsText("+1\nSecond"));
    // The bar counts boxes: 8 from the first floor and 5 from the second.
    EXPECT_FLOAT_EQ(level().progress_bar->percentage(), 0.1f + 13 * 0.4f);

    waitFor<CompleteScreen>();
    EXPECT_EQ(saved("L7_Earn_Score"), 13);
}

TEST_F(BoxTower, AMissKeepsTheFloorsSizeButBreaksTheRun) {
    openLevel(7);
    // 488 points off the middle, the fourth box is 76 past the last one below and still holds,
    // while the fifth is 179 past it. Four remain.
    dropAt(1000);
    ASSERT_EQ(onTop(), 4u);
    const float top_middle = boxesAt(175).front()->x() + 1.5f * 103;

    dropAt(200);  // over the ground floor, but beside the top one
    EXPECT_EQ(game.Current_Level_Score, 4);
    EXPECT_EQ(onTop(), 4u) << "the view stays";
    EXPECT_EQ(swinging(), 4u);

    // The drop before the miss and this one would make two in a row if the miss did not count. The
    // bonus second has to wait for the next landing.
    dropAt(top_middle);
    EXPECT_FALSE(showsText("+1\nSecond"));
    dropAt(top_middle);
    EXPECT_TRUE(showsText("+1\nSecond"));
}

TEST_F(BoxTower, ABoxHoldsWhileItsMiddleIsWithinNineTenthsOfABoxOfABoxBelow) {
    const struct {
        float least, most;
        std::size_t landed;
    } cases[]{{83, 92, 8}, {94, 102, 7}};
    for (const auto& [least, most, landed] : cases) {
        openLevel(7);
        dropOverhanging(least, most);
        EXPECT_EQ(onTop(), landed) << "overhanging by " << least << " to " << most;
    }
}

TEST_F(BoxTower, TimeUpWhileAFloorComesDownEndsTheTower) {
    openLevel(7);
    dropAt(512);
    level().seconds_left = 0;  // the tick a second after the first drop ends the run
    // With the 0.55 s inside dropAt, the second tap comes 0.9 s after the first. The tick at 1 s
    // therefore finds the floor in the air, and its boxes must not score.
    wait(0.35);
    tap(kCentre);
    ASSERT_TRUE(waitUntil([&] { return isComplete(); }, 0.2));
    sounds.clear();
    wait(1);
    EXPECT_EQ(swinging(), 0u);
    EXPECT_THAT(sounds, Not(Contains("pully movement.mp3")));
    EXPECT_EQ(game.Current_Level_Score, 8);
}

TEST_F(BoxTower, TapsDoNothingUntilTheNextFloorHangs) {
    openLevel(7);
    tap(kCentre);
    wait(0.45);
    tap(kCentre);
    EXPECT_EQ(timesPlayed("cheese drop.mp3"), 1);
    wait(0.1);
    EXPECT_EQ(sounds.back(), "pully movement.mp3");
    tap(kCentre);
    EXPECT_EQ(timesPlayed("cheese drop.mp3"), 2);
}

TEST_F(BoxTower, TheSwingIsHeardAgainAfterHelpOrPause) {
    const auto swingHeard = [] {
        // This asks what is playing now, not what has been played. Exactly one is wanted, so a
        // swing started twice would fail as well.
        return std::ranges::count(engine::audio().playingEffects(), "pully movement.mp3") == 1;
    };
    openLevel(7);
    ASSERT_TRUE(swingHeard());

    press("mouse_Help_button.png");
    wait(0.5);
    closeHint();
    wait(0.05);
    EXPECT_TRUE(swingHeard()) << "after help";

    press("mouse_Pause_button.png");
    waitFor<PauseScreen>();
    press("pause_PLay.png");
    ASSERT_TRUE(waitUntil([&] { return find<PauseScreen>() == nullptr; }, 1));
    wait(0.05);
    EXPECT_TRUE(swingHeard()) << "after pause";

    tap(kCentre);
    wait(0.05);
    EXPECT_FALSE(swingHeard()) << "while the floor comes down";
}

TEST_F(BoxTower, ATallTowerNeverOutgrowsTheSkyAndSunkenBoxesAreSweptAway) {
    openLevel(7);
    level().seconds_left = 99;
    const Sprite* sky = sprites("L7_Bg").front();
    for (int floors = 0; floors < 45; ++floors) {
        // Each drop is within 11 points of 512, so two neighbouring floors are less than 22 apart.
        // That is far below 92.7, and all 8 boxes hold on each floor.
        dropAt(512);
        ASSERT_GE(sky->y(), 768);
    }
    // The sky has come down to its limit of 768 and stays there, while the floors go on scoring.
    EXPECT_EQ(sky->y(), 768);
    EXPECT_EQ(game.Current_Level_Score, 45 * 8);

    wait(3);
    for (const Sprite* box : sprites("L7_Box_")) EXPECT_GE(box->y(), -150);
    EXPECT_EQ(boxesAt(-25).size(), 8u) << "this floor still shows";
}

}  // namespace
