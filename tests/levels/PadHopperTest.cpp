/*
 * Plays level 2, where the mouse stays at x 512 and pads 200 points apart come towards it, so x
 * 712 is one pad ahead and x 912 is two. Gaps are found by asking padAt for a pad and getting
 * null. The fixture's hop always picks a jump that lands, while the tests about falling pick the
 * opposite button on purpose. Most waits are measured from the press of a button: a jump takes 0.2
 * s per pad, and a fall then holds the mouse for about two and a half seconds.
 */
#include "tests/support/GameTest.h"

namespace {

class PadHopper : public GameTest {
protected:
    Sprite* padAt(float x) const {
        for (Sprite* sprite : all<Sprite>()) {
            // The tag range tells pads from the other sprites, and the first one near x is
            // returned.
            if (sprite->tag() > 10000 && sprite->tag() < 50000 && isNear(sprite->x(), x)) return sprite;
        }
        return nullptr;
    }

    bool pickupAt(float x) const {
        return std::ranges::any_of(sprites("Lv2_tIMR.png"), [x](const Sprite* pickup) {
            return isNear(pickup->x(), x) && isNear(pickup->y(), 295);
        });
    }

    /// Returns just after the clock has ticked.
    void waitForTick() {
        const int seconds = level().seconds_left;
        waitUntil("the clock to tick", 1.5, [&] { return level().seconds_left != seconds; });
    }

    /// Makes the shortest safe jump, and returns its steps.
    int hop() {
        // With no pad at 712 the double jump is taken, which relies on there being a pad at 912.
        const int steps = padAt(712) ? 1 : 2;
        press(numbered("Lv2_%dStep.png", steps));
        // One step beyond the length of the jump, so that the landing has been dealt with when the
        // caller looks.
        step(stepsIn(0.2 * steps) + 1);
        return steps;
    }

    /// Hops until there is a gap one or two pads ahead.
    void hopToAGap() {
        // The condition comes first and the hop second: a gap that is already in reach needs no
        // hop.
        waitUntil(
            "a gap one or two pads ahead", 30, [&] { return !padAt(712) || !padAt(912); }, [&] { hop(); });
    }

    /// How much of the screen's width the tiles of that picture cover.
    float coveredBy(const std::string& file) const {
        float covered = 0;
        for (const Sprite* tile : sprites(file)) {
            const Rect box = tile->boundingBox();
            // Both edges are clamped to the range from -127 to 1152, so a tile outside it adds 0
            // and one from -500 to 200 adds 327. Tiles that meet edge to edge across the range add
            // up to 1279; a gap lowers the sum and an overlap raises it.
            covered += std::clamp(box.right, -127.f, 1152.f) - std::clamp(box.left, -127.f, 1152.f);
        }
        return covered;
    }
};

TEST_F(PadHopper, IsPlayedFromTheStripToThePopup) {
    openFromStrip(2);
    EXPECT_EQ(shown("Hint_2.png").size(), 1u);
    EXPECT_EQ(timesPlayed("frog_hey collect the coins.mp3"), 1);
    closeHint();
    int score = 0;
    waitUntil(
        "a stopwatch, or the end of the run", 30,
        [&] { return timesPlayed("frog_time increase.mp3") > 0 || isComplete(); }, [&] { score += hop(); });
    const int seconds = level().seconds_left;
    wait(0.2);
    EXPECT_TRUE(showsText("+3\nSeconds"));
    // Hopping spends 0.2 s per pad scored, so time left and time spent together stay near 23:
    // after 10 pads the clock should read about 21.
    EXPECT_NEAR(seconds + 0.2 * score, 23, 2);
    EXPECT_NEAR(level().progress_bar->percentage(), 0.1 + 0.4 * score, 0.01);

    ASSERT_TRUE(waitUntil([&] { return level().seconds_left == 0; }));
    wait(0.9);
    hop();  // lands too late to count
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(saved("L2_Earn_Score"), score);
}

TEST_F(PadHopper, AFallCostsTwoAndAHalfSecondsAndEndsOnThePadBeforeTheGap) {
    openLevel(2);
    const Sprite* start = padAt(512);
    press("Lv2_1Step.png");
    wait(0.3);
    EXPECT_EQ(timesPlayed("fall in water.mp3"), 1);
    EXPECT_EQ(shown("Frog_Down_Water").size(), 1u);
    EXPECT_TRUE(mice().empty());
    wait(2.35);
    // This press comes 2.65 s after the first one, or 2.45 s after the mouse hit the water, so it
    // must still be ignored: the jump sound stays at one.
    press("Lv2_2Step.png");
    EXPECT_EQ(timesPlayed("ratty jumps front.mp3"), 1);
    EXPECT_EQ(padAt(512), start);
    EXPECT_EQ(mice().size(), 1u);

    wait(0.1);
    waitUntil(
        "a gap two pads ahead", 30, [&] { return !padAt(912) || isComplete(); }, [&] { hop(); });
    // The double jump passes over this pad into the gap behind it, and the mouse must climb back
    // here and not onto the pad it jumped from.
    const Sprite* jumped_over = padAt(712);
    press("Lv2_2Step.png");
    wait(3);
    EXPECT_EQ(timesPlayed("fall in water.mp3"), 2);
    EXPECT_EQ(padAt(512), jumped_over);
}

TEST_F(PadHopper, EachFallIsMournedHalfASecondLaterByOneOfFiveVoices) {
    openLevel(2);
    level().seconds_left = 999;
    std::set<std::string> heard;
    for (int falls = 0; falls < 20; ++falls) {
        hopToAGap();
        // The reverse of hop: two steps when the next pad exists and one when it does not, so that
        // the jump ends in the gap.
        const int steps = padAt(712) ? 2 : 1;
        press(numbered("Lv2_%dStep.png", steps));
        step(stepsIn(0.2 * steps) + 1);
        ASSERT_EQ(sounds.back(), "fall in water.mp3");
        wait(0.45);
        EXPECT_EQ(sounds.back(), "fall in water.mp3");
        wait(0.1);
        heard.insert(sounds.back());
        EXPECT_THAT(engine::audio().playingEffects(), testing::ElementsAre(sounds.back())) << "one at a time";
        // With the 0.55 s already waited this outlasts the fall, so the mouse can jump again in
        // the next round.
        wait(2);
    }
    // A std::set is sorted, so the names are expected in alphabetical order, whatever order they
    // were heard in.
    EXPECT_THAT(heard,
                testing::ElementsAre("frog_better luck next time.mp3", "frog_come on you can do better.mp3",
                                     "frog_oh.mp3", "frog_ops you fall in the water.mp3",
                                     "frog_you falled down under water.mp3"));
}

TEST_F(PadHopper, APickupAddsThreeSecondsOnlyWhileTheClockRuns) {
    // A single jump lands on the pad that carries it; a double jump falls into the gap beyond and climbs back
    // onto that pad 2.3 s after the fall. The clock is set just after a tick and read just after the pickup.
    struct Case {
        int steps;
        int seconds;
        double after;
        int expected;
    };
    // In the third case the clock ticks twice before the mouse is back on the pad at 2.7 s: 10 - 2
    // + 3 = 11. In the fourth those two ticks bring it from 2 to 0, so the pickup adds nothing,
    // though its sound and text still come.
    for (auto [steps, seconds, after, expected] :
         {Case{1, 10, 0.25, 13}, {1, 0, 0.25, 0}, {2, 10, 2.75, 11}, {2, 2, 2.75, 0}}) {
        SCOPED_TRACE(testing::Message() << steps << " steps, at " << seconds);
        openLevel(2);
        level().seconds_left = 99;
        waitUntil(
            "a stopwatch on the next pad and a gap after it", 120,
            [&] { return pickupAt(712) && !padAt(912); }, [&] { hop(); });
        wait(1);
        // Setting the clock right after a tick leaves nearly a whole second before the next, which
        // makes the number of ticks within each wait certain.
        waitForTick();
        sounds.clear();
        level().seconds_left = seconds;
        press(numbered("Lv2_%dStep.png", steps));
        wait(after);
        EXPECT_EQ(level().seconds_left, expected);
        EXPECT_EQ(timesPlayed("frog_time increase.mp3"), 1);
        EXPECT_TRUE(showsText("+3\nSeconds"));
    }
}

TEST_F(PadHopper, HelpAtAnyMomentOfAFallLeavesTheMouseOnAPadAndFreeToJump) {
    openLevel(2);
    level().seconds_left = 99;
    // Counted from the press, these moments fall in the jump, just after a single jump's splash,
    // during the time under water, and around the climb back and the release.
    for (double moment : {0.05, 0.3, 1.0, 2.25, 2.45, 2.65}) {
        SCOPED_TRACE(moment);
        hopToAGap();
        const int falls = timesPlayed("fall in water.mp3");
        press(padAt(712) ? "Lv2_2Step.png" : "Lv2_1Step.png");
        wait(moment);
        press("mouse_Help_button.png");
        wait(1.3);
        closeHint();
        wait(3);
        ASSERT_TRUE(padAt(512));
        EXPECT_EQ(mice().size(), 1u);
        EXPECT_NEAR(coveredBy("Frog_river"), 1279, 0.1);

        // The same choice that hop makes, noted beforehand so that the landing can be compared
        // with the very pad aimed at.
        const Sprite* next = padAt(712) ? padAt(712) : padAt(912);
        ASSERT_TRUE(next);
        hop();
        EXPECT_EQ(padAt(512), next);
        EXPECT_EQ(timesPlayed("fall in water.mp3"), falls + 1);
    }
}

TEST_F(PadHopper, ALongRunPassesFiveKindsOfPadWithNoGapInTheScenery) {
    openLevel(2);
    // The 265 hops take at least 53 s at 0.2 s per pad, so the clock is set well above that.
    level().seconds_left = 99;
    std::vector<std::string> pictures;
    for (int pad = 1; pad <= 265; ++pad) {
        const Sprite* standing = padAt(512);
        ASSERT_TRUE(standing) << pad;
        pictures.push_back(standing->file());
        ASSERT_NEAR(coveredBy("LV2_Bg.png"), 1279, 0.1) << pad;
        ASSERT_NEAR(coveredBy("Frog_river"), 1279, 0.1) << pad;
        const int steps = hop();
        // The scenery has moved by 200 points per step, so the pad just left is now at 312 or at
        // 112.
        ASSERT_EQ(padAt(512 - 200 * steps), standing) << "the pad left behind is still on screen";
    }
    EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), 5u);
    // The list counts from 0, so pictures[49] belongs to the 50th pad stood on and pictures[50] to
    // the 51st: the picture must change between them.
    for (int last : {50, 110, 180, 260}) EXPECT_NE(pictures[last - 1], pictures[last]);
    EXPECT_FALSE(level().child(10250)) << "pads left behind are removed";
}

}  // namespace
