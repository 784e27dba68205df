/*
 * Plays level 17, where mice stand on coloured balls, one ball is free, and a tapped mouse jumps
 * to the free one. A stage ends when every mouse stands on the ball of its own colour. The
 * expected balls come from kBalls, while standsOn and homeOf compare where a mouse is with where
 * it belongs. On these solveStage builds a small solver that the tests use to get through the
 * stages and to count the taps needed.
 */
#include "tests/support/GameTest.h"

namespace {

using Ball = std::pair<std::string, Vec2>;

// These five make the entries of kBalls, a picture with its place, in the same form as balls reads
// them from the screen.
Ball none(float x, float y) { return {"L17_None1.png", {x, y}}; }
Ball blue(float x, float y) { return {"L17_Blue1.png", {x, y}}; }
Ball green(float x, float y) { return {"L17_Green1.png", {x, y}}; }
Ball purple(float x, float y) { return {"L17_Purple1.png", {x, y}}; }
Ball red(float x, float y) { return {"L17_Red1.png", {x, y}}; }

/// The balls of stages 1 to 12, and where they lie.
const std::array<std::vector<Ball>, 12> kBalls{{
    {none(362, 384), red(662, 384)},
    {none(512, 454), red(362, 314), green(662, 314)},
    {none(512, 384), blue(312, 384), purple(712, 384)},
    {none(512, 384), red(312, 384), purple(712, 384)},
    {none(342, 384), red(682, 384), purple(342, 184), green(682, 184)},
    {none(512, 564), red(682, 384), blue(342, 384), green(512, 204)},
    {none(322, 474), purple(512, 474), blue(512, 264), green(702, 264)},
    {none(702, 474), purple(512, 474), red(512, 264), green(322, 264)},
    {none(432, 384), purple(272, 384), red(592, 384), blue(752, 384)},
    {none(432, 384), green(272, 384), red(592, 384), blue(752, 384)},
    {none(512, 384), green(512, 564), red(332, 384), blue(692, 384), purple(512, 204)},
    {none(512, 384), purple(512, 564), red(332, 384), blue(692, 384), green(512, 204)},
}};

class PlaceTheMice : public GameTest {
protected:
    std::vector<Ball> balls() const {
        std::vector<Ball> found;
        for (const Sprite* ball : shown("L17_")) {
            // Other pictures share the name prefix, and the depth picks out the balls.
            if (ball->depth() == 4) found.emplace_back(ball->file(), ball->position());
        }
        return found;
    }

    /// The picture of the ball under the mouse's feet.
    std::string standsOn(const Character* mouse) const {
        const Sprite* ball = ballUnder(*this, mouse);
        // Empty when no ball is under the mouse, which equals none of the homes.
        return ball ? ball->file() : "";
    }

    static std::string homeOf(const Character* mouse) {
        // Colour indexes start at 1, so 3 gives the purple ball; an index outside 1 to 4 makes at
        // throw.
        return std::array{"L17_Blue1.png", "L17_Green1.png", "L17_Purple1.png", "L17_Red1.png"}.at(
            mouse->colour_index - 1);
    }

    /// Sends home the mouse whose ball is free, or else moves a stray aside. Returns the taps it took.
    int solveStage() {
        // The first mouse's tag stands for the stage: once it changes, the next stage has been
        // dealt and the loop ends. The limit of 10 taps stops a stage that cannot be solved.
        const int tag = mice().at(0)->tag();
        int taps = 0;
        for (; mice().at(0)->tag() == tag && taps < 10; ++taps) {
            std::set<std::string> taken;
            for (const Character* mouse : mice()) taken.insert(standsOn(mouse));
            const Character* next = nullptr;
            for (const Character* mouse : mice()) {
                // A mouse whose home is free replaces an earlier choice, while a stray is taken
                // only if nothing has been chosen yet. With two mice on each other's balls, the
                // first steps aside, the second goes home and the first follows: three taps.
                if (!taken.contains(homeOf(mouse)) || (!next && standsOn(mouse) != homeOf(mouse)))
                    next = mouse;
            }
            if (!next) break;
            tap(next);
            step(2);
        }
        return taps;
    }
};

TEST_F(PlaceTheMice, IsPlayedFromTheStripToThePopup) {
    openFromStrip(17);
    EXPECT_EQ(shown("Hint_17.png").size(), 1u);
    closeHint();
    EXPECT_EQ(standsOn(mice().at(0)), "L17_None1.png");
    solveStage();
    EXPECT_EQ(timesPlayed("bounce ratty bubble.mp3"), 1);
    EXPECT_EQ(mice().size(), 2u);
    wait(0.1);
    EXPECT_TRUE(showsText("+1\nSecond"));

    wait(21.7);
    EXPECT_FALSE(isComplete());
    wait(0.3);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(saved("L17_Earn_Score"), 1);
}

TEST_F(PlaceTheMice, AMouseJumpsToTheFreeBallAndBackEvenFromItsOwn) {
    openLevel(17);
    solveStage();
    const Character *green = mice().at(0), *red = mice().at(1);
    // The green mouse leaves the red ball for the plain one, red goes home, and then red jumps to
    // the green ball, which is the free one by then.
    for (auto [mouse, ball] :
         {std::pair{green, "L17_None1.png"}, {red, "L17_Red1.png"}, {red, "L17_Green1.png"}}) {
        tap(mouse);
        step(2);
        EXPECT_EQ(standsOn(mouse), ball);
    }
    EXPECT_EQ(game.Current_Level_Score, 1);
}

TEST_F(PlaceTheMice, StagesFiveToTwelveGoRoundAndTheScoreStopsAt126) {
    openLevel(17);
    // Stage 12 is followed by stage 5, so stages 1 to 4 are met just once.
    for (int played = 0, stage = 1; played < 43; ++played, stage = stage == 12 ? 5 : stage + 1) {
        SCOPED_TRACE(played);
        // Stages 1 to 4 give 1 + 2 + 2 + 2 = 7 points and a round of stages 5 to 12 gives 26. Four
        // rounds make 111, and five more stages of three mice reach 126 after 41 stages.
        EXPECT_EQ(level().progress_bar->percentage() == 100, played >= 41);
        EXPECT_THAT(balls(), testing::UnorderedElementsAreArray(kBalls.at(stage - 1)));
        EXPECT_EQ(mice().size(), stage == 1 ? 1u : stage < 5 ? 2u : stage < 11 ? 3u : 4u);
        for (const Character* mouse : mice()) EXPECT_NE(standsOn(mouse), homeOf(mouse));
        // Four mice with no one at home and the plain ball free take five taps: one steps aside,
        // and then all four go home.
        EXPECT_EQ(solveStage(), stage == 1 ? 1 : stage < 11 ? 3 : 5);
    }
    EXPECT_EQ(game.Current_Level_Score, 126);
}

}  // namespace
