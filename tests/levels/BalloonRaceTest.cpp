/*
 * Plays level 16, a race in which two mice pump up balloons and the first full one carries its
 * mouse away. The left pump belongs to the orange player and the green balloon, the right pump to
 * the blue player. The tests drive the race by taps on the two pumps and read balloon scale, body
 * height, faces and sounds back. Time matters as much as the number of taps: quick taps gain less,
 * and a mouse left waiting grows sad.
 */
#include <map>

#include "Classes/app/PauseScreen.h"
#include "tests/levels/TwoPlayerTest.h"

namespace {

constexpr Vec2 kLeftPump{70, 190};
constexpr Vec2 kRightPump{955, 190};

class BalloonRace : public TwoPlayerTest {
protected:
    // The default gap of 0.6 s is long enough for a tap to gain its full amount; a test of hasty
    // pumping passes a shorter one. The wait also follows the last tap.
    void pump(Vec2 where, int times, double seconds_apart = 0.6) {
        for (int i = 0; i < times; ++i) {
            tap(at(where));
            wait(seconds_apart);
        }
    }
    const Sprite* greenBalloon() const { return sprites("Lv16_Balloon_Big_green.png").at(0); }
    bool someoneIsSad() const { return !shown("mouse_lip_sad1.png").empty(); }
    /// The heights of the cord, the balloon and its knot on one side of the screen.
    std::vector<float> riggingOf(Vec2 pump) const {
        std::vector<float> heights;
        for (const char* part : {"Lv16_Cut.png", "Lv16_Balloon_"}) {
            for (const Sprite* piece : sprites(part)) {
                // x 512 is the middle of the screen, so a piece belongs to the pump on its own
                // half. The order of the pieces is the same in each call, which lets a caller
                // compare two results index by index.
                if ((piece->x() < 512) == (pump.x < 512)) heights.push_back(piece->y());
            }
        }
        return heights;
    }
};

TEST_F(BalloonRace, EitherPlayerWinsWithFifteenUnhurriedTaps) {
    openFromStrip(16);
    closeHint();
    for (auto [own, other, colour, result] : {std::tuple{kLeftPump, kRightPump, kOrange, "Orange Wins!"},
                                              {kRightPump, kLeftPump, kBlue, "Blue Wins!"}}) {
        SCOPED_TRACE(result);
        sounds.clear();
        // Both players stop one tap short of a full balloon, so the next single tap decides the
        // race.
        pump(other, 14);
        pump(own, 14);
        EXPECT_EQ(game.L16_Winner, 0);
        const float standing = bodyOf(colour).y;
        const std::vector<float> rigging = riggingOf(own);
        pump(own, 1);
        // The loser's fifteenth tap comes 0.6 s after the winner's, when the race is already
        // decided.
        pump(other, 1);
        EXPECT_EQ(timesPlayed("ballon release.mp3"), 1) << "the other full balloon is too late";
        const float risen = bodyOf(colour).y - standing;
        EXPECT_GT(risen, 200);
        ASSERT_EQ(riggingOf(own).size(), 3u);
        for (std::size_t piece = 0; piece < rigging.size(); ++piece) {
            EXPECT_NEAR(riggingOf(own)[piece] - rigging[piece], risen, 3) << "the balloon carries all of it";
        }
        press("mouse_Help_button.png");
        EXPECT_THAT(shown("Hint_16.png"), testing::IsEmpty()) << "help is off once the race is won";
        press("mouse_Pause_button.png");

        // Counting the two pumps of 0.6 s, the win layer must still be missing 3.9 s after the
        // winning tap and be there at 4.7 s.
        wait(2.7);
        EXPECT_FALSE(find<PauseScreen>()) << "and so is pause";
        EXPECT_FALSE(showsWinLayer());
        wait(0.8);
        EXPECT_TRUE(showsText(result));
        EXPECT_NEAR(bodyOf(colour).x, 512, 5);
        wait(0.5);
        expectAnnounced(result, 650, "Lv16_Bg_ipad.png");
        // The orange win is replayed to give the blue one a fresh race. The blue win leaves its
        // layer up for the menu check after the loop.
        if (colour == kOrange) pressReplay();
    }
    expectMenuLeadsToTheStrip(0.1);
}

TEST_F(BalloonRace, TheFirstWayOutOfTheWinLayerIsTaken) {
    const auto open = [this] {
        openLevel(16);
        pump(kLeftPump, 15);
        EXPECT_TRUE(waitUntil([this] { return showsWinLayer(); }, 5)) << "the left balloon flies";
        wait(1);
        // A weak pointer, so that holding it does not keep the level alive after it is left.
        return level().weak_from_this();
    };
    expectTheFirstWayOutIsTaken(open, {{"pause_Replay.png", Goal::freshRun, 0},
                                       {"pause_Menu.png", Goal::strip, 0.1},
                                       {"back", Goal::strip, 0}});
}

TEST_F(BalloonRace, HastyPumpingGainsLessAndOtherTapsNothing) {
    openLevel(16);
    pump({300, 400}, 1);
    pump(kRightPump, 1);
    EXPECT_FLOAT_EQ(greenBalloon()->scaleX(), 0.3f);
    pump(kLeftPump, 4, 0.25);
    wait(0.5);
    // Of four taps 0.25 s apart one gains the full 0.05 and three gain half of it, so the scale
    // goes from 0.3 to 0.425.
    EXPECT_NEAR(greenBalloon()->scaleX(), 0.3 + 3 * 0.025 + 0.05, 0.01);
}

TEST_F(BalloonRace, ThePumpsHandleGoesDownAndComesBack) {
    openLevel(16);
    tap(at(kLeftPump));
    EXPECT_TRUE(waitUntil([&] { return shown("Lv16_pump_2.png").size() == 1; }, 0.05));
    wait(0.1);
    EXPECT_EQ(shown("Lv16_pump_1.png").size(), 2u);
}

TEST_F(BalloonRace, AMouseGrowsSadEightSecondsAfterItsLastPuff) {
    openLevel(16);
    // These 3 s tell the timers apart. Had the puffs not replaced the first patience of 7 and 9 s,
    // the mice would look sad 4 and 6 s after the taps, within the 7.9 s that must pass quietly.
    wait(3);
    tap(at(kLeftPump));
    tap(at(kRightPump));
    EXPECT_FALSE(waitUntil([&] { return someoneIsSad(); }, 7.9));
    wait(0.2);
    EXPECT_EQ(shown("mouse_lip_sad1.png").size(), 2u);
}

TEST_F(BalloonRace, UntilItsPlayerPumpsTheLeftMouseGrowsSadEverySevenSecondsAndTheRightEveryNine) {
    openLevel(16);
    std::map<int, std::vector<double>> sad_since;
    // 19 s hold exactly two onsets for each mouse: at about 7 and 14 s on the left, and 9 and 18 s
    // on the right. The third ones would come at about 21 and 27 s.
    for (int frame = 0; frame < stepsIn(19); ++frame) {
        step();
        for (int colour : {kOrange, kBlue}) {
            std::vector<double>& onsets = sad_since[colour];
            const double now = static_cast<double>(frame) / kStepsPerSecond;
            // A sad face stays for many frames, so a new onset counts only when more than a second
            // has passed since the last one.
            if (looksSad(colour) && (onsets.empty() || now > onsets.back() + 1)) onsets.push_back(now);
        }
    }
    // The level was built during the fade into it.
    for (auto [colour, patience] : {std::pair{kOrange, 7.0}, {kBlue, 9.0}}) {
        SCOPED_TRACE(colour);
        const std::vector<double>& onsets = sad_since[colour];
        ASSERT_EQ(onsets.size(), 2u);
        // The first onset may come up to 0.6 s early, since the patience already runs during the
        // fade. The gap between two onsets has no such slack.
        EXPECT_GT(onsets[0], patience - 0.6);
        EXPECT_LE(onsets[0], patience);
        EXPECT_NEAR(onsets[1] - onsets[0], patience, 0.02);
    }
}

}  // namespace
