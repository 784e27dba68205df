/*
 * Plays level 18 with two fingers, one per player, and checks scoring, the win layer, lost touches
 * and what happens when help, pause and back cut across a shot. The fixture's helpers build on
 * each other: `paddleOf` finds a paddle, `grab` and `slide` move it, and `score` joins them into a
 * whole goal. Each player's touches carry the colour as their id, so both can be held down at
 * once. The number of cheers played serves as the record of goals.
 */
#include <algorithm>
#include <map>
#include <random>

#include "Classes/app/PauseScreen.h"
#include "tests/levels/TwoPlayerTest.h"

namespace {

constexpr float kCentreLine = 503.5f;
// Where the middle of a paddle may be, with a few points for the give of the walls.
constexpr Rect kLeftHalf{-60, 230, kCentreLine - 45, 575};
constexpr Rect kRightHalf{kCentreLine + 45, 230, 1084, 575};
constexpr const char* kGoalCheer = "wow i did a goal.m4a";

/// A player's finger has the number of their colour.
class AirHockey : public TwoPlayerTest {
protected:
    Vec2 puck() const { return sprites("L18_Ball.png").at(0)->position(); }
    // The mouse's position is an offset from a fixed point on its own side: a red mouse at (-5,
    // 35) has its paddle at (275, 400).
    Vec2 paddleOf(int colour) const {
        return mouseOf(colour)->position() + Vec2{colour == kRed ? 280.f : 750.f, 365};
    }
    void grab(int colour) { touchDown(at(paddleOf(colour)), colour); }
    void slide(int colour, Vec2 by, int moves) {
        // The start is read once, so a paddle that lags or is stopped does not shift the path.
        // Sliding by 160 in 5 moves means 32 more at each step.
        const Vec2 from = paddleOf(colour);
        for (int move = 1; move <= moves; ++move) {
            touchMove(at(from + by * (static_cast<float>(move) / moves)), colour);
            step();
        }
    }
    /// The keeper holds their mouse out of the way while the striker shoots. Ends as the goal counts.
    void score(int striker) {
        const int keeper = striker == kRed ? kGray : kRed;
        const int goals = timesPlayed(kGoalCheer);
        grab(keeper);
        grab(striker);
        slide(keeper, {0, 160}, 5);
        slide(striker, {striker == kRed ? 180.f : -180.f, 0}, 6);
        // Comparing with `goals` lets this work for later goals too. If the assertion fails it
        // leaves only this helper, with both fingers still down, and the test goes on.
        ASSERT_TRUE(waitUntil([&] { return timesPlayed(kGoalCheer) > goals; }, 3));
        touchUp(keeper);
        touchUp(striker);
    }
    /// Whether a new finger can move that mouse.
    bool canBeDragged(int colour) {
        const Vec2 before = paddleOf(colour);
        drag(at(before), at(before + Vec2{0, 30}));
        // The drag is 30 points, with 10 allowed for lag. On success the mouse stays where it was
        // moved.
        return paddleOf(colour).y > before.y + 20;
    }
    void resumeFromPause() {
        waitFor<PauseScreen>(1);
        pressBack();
        waitFor<LevelFrame>(1);
    }
};

TEST_F(AirHockey, EitherPlayerWinsWithThreeGoals) {
    openFromStrip(18);
    closeHint();
    for (auto [winner, loser, result] : {std::tuple{kRed, kGray, "Red Wins!"}, {kGray, kRed, "Gray Wins!"}}) {
        SCOPED_TRACE(result);
        // The voices counted below must belong to this game alone.
        sounds.clear();
        std::map<int, int> goals;
        const auto expectScores = [&] {
            EXPECT_EQ(hockeyScores(*this), (std::array{goals[kRed], goals[kGray]}));
        };
        expectScores();
        // Both players reach two goals here, so the winner's next goal decides the game at 3 to 2.
        for (int scorer : {winner, loser, loser, winner}) {
            score(scorer);
            ++goals[scorer];
            expectScores();
            wait(1.2);
            EXPECT_TRUE(showsText("GOAL"));
            wait(0.2);
            EXPECT_FALSE(showsText("GOAL"));
            EXPECT_THAT(puck(), IsNear(kCentreLine, 400));
            EXPECT_THAT(paddleOf(kRed), IsNear(275, 400));
            EXPECT_THAT(paddleOf(kGray), IsNear(735, 400));
            if (timesPlayed(kGoalCheer) == 1) {
                const auto voices = [&] {
                    return std::ranges::count_if(sounds, [](auto& file) { return file.ends_with(".m4a"); });
                };
                EXPECT_EQ(voices(), 1);
                wait(0.85);
                // This is 1.2 + 0.2 + 0.85 = 2.25 s after the goal, just past the time at which
                // praise is due; the cheer itself is the first voice.
                EXPECT_EQ(voices(), 2) << "a word of praise 2.2 s after the goal";
            }
        }
        EXPECT_FALSE(showsWinLayer());
        score(winner);
        ++goals[winner];
        expectScores();
        EXPECT_TRUE(showsWinLayer());
        wait(3);
        EXPECT_TRUE(showsText(result));
        expectAnnounced(result, 700, "Lv_18_bg.png");
        EXPECT_TRUE(isDrawnOver(mouseOf(winner)->mouse_body, shown("Lv_18_bg.png").back()))
            << "the winner stands on the win layer";
        EXPECT_THAT(paddleOf(winner), IsNear(kCentreLine, 475));
        EXPECT_FALSE(canBeDragged(winner));
        EXPECT_GT(timesPlayed("football movement.mp3"), 0);
        EXPECT_EQ(std::ranges::count_if(sounds, [](auto& file) { return file.ends_with(".m4a"); }), 10)
            << "a cheer and a word of praise for each goal";
        // Only the first game is replayed, since the win layer of the second is needed for the way
        // out through the menu.
        if (winner == kRed) pressReplay();
    }
    expectMenuLeadsToTheStrip(0.2);
}

TEST_F(AirHockey, TheFirstWayOutOfTheWinLayerIsTaken) {
    const auto open = [this] {
        openLevel(18);
        for (int goal = 0; goal < 3; ++goal) {
            score(kRed);
            wait(1.5);
        }
        EXPECT_TRUE(showsWinLayer());
        // A weak pointer lets the caller follow the level without keeping it alive.
        return level().weak_from_this();
    };
    expectTheFirstWayOutIsTaken(open, {{"pause_Replay.png", Goal::freshRun, 0.2},
                                       {"pause_Menu.png", Goal::strip, 0.2},
                                       {"back", Goal::strip, 0}});
}

TEST_F(AirHockey, AHeldMouseIgnoresOtherFingersAndAHandOnTheGlassMovesNothing) {
    openLevel(18);
    const Vec2 red = at(paddleOf(kRed));
    const auto hand = [](Vec2 first) { return Touches{{101, first}, {102, {500, 90}}, {103, {550, 90}}}; };
    engine::input().touchesBegan(hand(red));
    engine::input().touchesMoved({{101, red + Vec2{0, 50}}});
    step(5);
    EXPECT_THAT(paddleOf(kRed), IsNear(275, 400));

    // The same finger now lands alone and takes hold, so the later drag by another finger must
    // fail.
    engine::input().touchesBegan({{101, red}});
    engine::input().touchesMoved(hand(red + Vec2{0, 50}));
    EXPECT_FALSE(canBeDragged(kRed));

    engine::input().touchesEnded(hand(red));
    EXPECT_TRUE(canBeDragged(kRed)) << "a finger that lifts with others still lets go";
}

TEST_F(AirHockey, AFingerThatIsLostLetsGoOfItsMouse) {
    openLevel(18);
    grab(kRed);
    touchCancel(kRed);
    EXPECT_TRUE(canBeDragged(kRed));

    grab(kRed);
    press("mouse_Help_button.png");
    touchUp(kRed);
    closeHint();
    EXPECT_TRUE(canBeDragged(kRed));

    grab(kRed);
    press("mouse_Pause_button.png");
    waitFor<PauseScreen>(1);
    // The finger lifts while the pause screen is up; the mouse must still be free after the
    // return.
    touchUp(kRed);
    resumeFromPause();
    EXPECT_TRUE(canBeDragged(kRed));
}

TEST_F(AirHockey, BackDuringThePausePulseLeavesForTheStripAndPauseStillWorks) {
    // These are the first frame of the pulse and the last one before the pause screen would
    // appear.
    for (int frames : {0, stepsIn(0.2) - 1}) {
        SCOPED_TRACE(frames);
        openLevel(18);
        press("mouse_Pause_button.png");
        step(frames);
        ASSERT_EQ(game.Game_pause, 1);
        ASSERT_FALSE(find<PauseScreen>());
        pressBack();
        wait(1);
        EXPECT_TRUE(find<LevelScreen>());
        EXPECT_EQ(engine::scenes().count(), 1u);

        openLevel(18);
        press("mouse_Pause_button.png");
        resumeFromPause();
    }
}

TEST_F(AirHockey, HelpGoalPauseAndBackInAnyOrderLeaveAGameThatGoesOn) {
    std::vector<std::string> orders;
    // Both strings start in sorted order, which `next_permutation` needs to reach every order: 6 +
    // 24 = 30 games.
    for (std::string events : {"ghp", "bghp"}) {
        do orders.push_back(events);
        while (std::ranges::next_permutation(events).found);
    }
    for (const std::string& order : orders) {
        SCOPED_TRACE(order);
        openLevel(18);
        // A shot that is a few frames from the goal, unless help or pause stops it first.
        grab(kGray);
        grab(kRed);
        slide(kGray, {0, 160}, 5);
        slide(kRed, {180, 0}, 6);
        ASSERT_TRUE(waitUntil([&] { return puck().x > 1000; }, 3));
        touchUp(kGray);
        touchUp(kRed);
        for (char event : order) {
            if (event == 'b') pressBack();
            else if (event == 'g') waitUntil([&] { return timesPlayed(kGoalCheer) > 0; }, 0.15);
            else tap(at({event == 'h' ? 992.f : 1092.f, 700}));
        }
        wait(2);
        if (find<PauseScreen>()) resumeFromPause();
        EXPECT_EQ(game.Game_pause, 0);
        EXPECT_EQ(engine::scenes().count(), 1u);
        // Back has left for the strip, so there is no game left to check.
        if (find<LevelScreen>()) continue;
        if (!shown("Hint_18.png").empty()) closeHint();
        wait(2);
        EXPECT_TRUE(canBeDragged(kRed));
        EXPECT_TRUE(level().pause_menu->isEnabled());
    }
}

TEST_F(AirHockey, WildDraggingKeepsEverythingOnTheTable) {
    openLevel(18);
    std::mt19937 dice(18);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(dice);
    };
    for (int swipe = 0; swipe < 3000; ++swipe) {
        for (int colour : {kRed, kGray}) {
            // Half of the swipes go through the puck, to pin it against whatever is behind it.
            const Vec2 through = puck() + (puck() - paddleOf(colour)) * between(0, 3);
            grab(colour);
            // Odd swipes aim along the line from paddle to puck: factor 0 is the puck itself, 1 is
            // as far again beyond it. Even ones may end anywhere, including off the table.
            touchMove(at(swipe % 2 ? through : Vec2{between(-128, 1152), between(0, 768)}), colour);
        }
        sounds.clear();
        for (int frames = static_cast<int>(between(1, 25)); frames > 0; --frames) {
            step();
            const Vec2 spot = puck();
            // The centre must stay 30 clear of both walls, so between 185 and 620.
            ASSERT_TRUE(spot.y > 155 + 30 && spot.y < 650 - 30) << swipe << ": " << spot.y;
            if (timesPlayed(kGoalCheer) > 0) {
                ASSERT_TRUE(spot.y > 250 && spot.y < 475) << swipe << ": " << spot.y;
                wait(1.4);
                if (showsWinLayer()) pressReplay();
                // The goal has put the puck and paddles back, so the rest of this swipe is
                // dropped.
                break;
            }
            ASSERT_TRUE(kLeftHalf.contains(paddleOf(kRed))) << swipe;
            ASSERT_TRUE(kRightHalf.contains(paddleOf(kGray))) << swipe;
        }
    }
}

}  // namespace
