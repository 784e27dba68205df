#include "tests/support/GameTest.h"

namespace {

constexpr float kLeft = -116;
constexpr float kRight = 116;
constexpr const char* kWhole = "L9_Full_Stand.png";
constexpr const char* kBroken = "L9_Broken_Stand.png";
constexpr const char* kWatch = "L10_Watch.png";

class DiagonalClimb : public GameTest {
protected:
    Vec2 feet() const { return find<Character>()->position() + Vec2{512, 250}; }
    bool hasAt(const std::string& file, Vec2 spot) const {
        return std::ranges::any_of(sprites(file), [&](auto* s) { return isNear(s->position(), spot); });
    }
    void push(float way) { tap(at({way == kLeft ? 22.f : 1002.f, 150})); }
    void jump(float way) {
        push(way);
        wait(0.15);
    }
    /// A watch that shows on the row whose stands stand at that height.
    bool watchOnRow(float y) const {
        return std::ranges::any_of(shown(kWatch), [y](auto* watch) { return isNear(watch->y(), y + 40); });
    }
    /// Onto a whole stand, the left one by choice; failing that, through a broken one and back. Where the row
    /// ahead holds a watch, through a broken one by choice, for the way back to end on the watch. True if it
    /// fell.
    bool climb() {
        const char* wanted = watchOnRow(feet().y + 200) ? kBroken : kWhole;
        const bool right = !hasAt(wanted, feet() + Vec2{kLeft, 200}) && feet().x < 860;
        jump(right ? kRight : kLeft);
        if (hasAt(kWhole, feet())) return false;
        wait(0.83);
        return true;
    }
};

TEST_F(DiagonalClimb, IsPlayedFromTheStripToThePopup) {
    openFromStrip(9);
    EXPECT_EQ(sprites(kWhole).size(), 710u);
    EXPECT_EQ(sprites(kBroken).size(), 340u);
    closeHint();
    wait(2);
    EXPECT_EQ(level().seconds_left, 20);

    push(kLeft);
    push(kLeft);  // in the air
    wait(0.15);
    EXPECT_THAT(feet(), IsNear(396, 250));
    EXPECT_EQ(timesPlayed("ratty jumps left.mp3"), 1);
    EXPECT_EQ(game.Current_Level_Score, 1);

    jump(kRight);  // the middle of the third row is broken
    wait(0.4);
    EXPECT_THAT(mice(), testing::IsEmpty());
    EXPECT_TRUE(hasAt(kBroken, {512, -50})) << "the stand gave way under it";
    EXPECT_EQ(game.Current_Level_Score, 1);
    push(kRight);
    wait(0.45);
    EXPECT_THAT(feet(), IsNear(280, 250));
    EXPECT_EQ(game.Current_Level_Score, 2) << "the way back scores";

    waitFor<CompleteScreen>(30);
    EXPECT_EQ(saved("L9_Earn_Score"), 2);
}

TEST_F(DiagonalClimb, TheMouseReachesEitherEdgeButDoesNotJumpOffIt) {
    // From the middle column the first three rows have whole stands all the way to either edge.
    for (auto [way, edge, sound] :
         {std::tuple{kLeft, 164.f, "ratty jumps left.mp3"}, {kRight, 860.f, "ratty jumps right.mp3"}}) {
        openLevel(9);
        sounds.clear();
        for (int i = 0; i < 4; ++i) jump(way);
        EXPECT_THAT(feet(), IsNear(edge, 250)) << sound;
        EXPECT_EQ(timesPlayed(sound), 3);
        EXPECT_EQ(game.Current_Level_Score, 3) << sound;
    }
}

TEST_F(DiagonalClimb, JumpsThatOverlapAfterAFallStillEndOnAStand) {
    openLevel(9);
    for (float way : {kLeft, kLeft, kRight, kRight, kLeft}) jump(way);
    jump(kRight);  // the middle of the seventh row is broken: down, and back at 280
    // The first press the buttons take after the way back aims at the broken end of the next row.
    for (int i = 0; i < 120 && timesPlayed("ratty jumps left.mp3") < 4; ++i) {
        push(kLeft);
        step();
    }
    wait(1);
    EXPECT_THAT(feet(), IsNear(396, 250)) << "fell through it, and came back on the row's first whole stand";
    EXPECT_TRUE(hasAt(kWhole, feet()));
    EXPECT_EQ(game.Current_Level_Score, 7) << "five landings and two ways back";
}

TEST_F(DiagonalClimb, TheStartingRowNeverHoldsAWatch) {
    int next_row_had_one = 0;
    for (int run = 0; run < 60; ++run) {
        openLevel(9);
        ASSERT_FALSE(watchOnRow(250)) << "the mouse could never reach it";
        next_row_had_one += watchOnRow(450);
    }
    EXPECT_GT(next_row_had_one, 0) << "the first two rows share their chance of a watch";
}

TEST_F(DiagonalClimb, TimeUpInMidFallScoresNothingMore) {
    openLevel(9);
    jump(kLeft);
    wait(0.5);
    level().seconds_left = 0;
    jump(kRight);
    wait(2);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(game.Current_Level_Score, 1);
}

TEST_F(DiagonalClimb, TheCourseOutlastsTheScoreAndItsWatchesAddTime) {
    openLevel(9);
    int collected = 0, taken_on_the_way_back = 0;
    for (int row = 1; row <= 330; ++row) {
        SCOPED_TRACE(row);
        level().seconds_left = 50;
        const std::vector<Sprite*> watches = shown(kWatch);
        const bool fell = climb();
        ASSERT_TRUE(hasAt(kWhole, feet()));
        ASSERT_EQ(game.Current_Level_Score, std::min(row, 314));
        ASSERT_FALSE(hasAt(kWatch, feet() + Vec2{10, 40}));
        ASSERT_FALSE(fell && watchOnRow(250))
            << "the way back ends on the row's first whole stand, and its watch";

        const bool took = std::ranges::any_of(watches, [](auto* watch) { return !watch->isVisible(); });
        collected += took;
        taken_on_the_way_back += took && fell;
        EXPECT_NEAR(level().seconds_left, took ? 51.5 : 49.5, 0.5) << "the clock may have ticked once";
        EXPECT_TRUE(!took || showsText("+2\nSeconds"));

        const Sprite *lower = sprites("L9_bg.png").at(0), *upper = sprites("L9_bg.png").at(1);
        ASSERT_LE(lower->toScreen({}).y, 0);
        ASSERT_GE(upper->toScreen({0, upper->size().height}).y, 768);
    }
    EXPECT_GT(collected, 3);
    EXPECT_GT(taken_on_the_way_back, 0);
}

}  // namespace
