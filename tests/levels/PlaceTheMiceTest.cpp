#include "tests/support/GameTest.h"

namespace {

class PlaceTheMice : public GameTest {
protected:
    /// The picture of the ball under the mouse's feet.
    std::string ballUnder(const Character* mouse) const {
        const Vec2 feet = mouse->bodyPointIn(&level()) - Vec2{2.5f, 85.5f};
        for (const Sprite* ball : shown("L17_")) {
            if (ball->depth() == 4 && (ball->position() - feet).length() < 1) return ball->file();
        }
        return "";
    }

    static std::string homeOf(const Character* mouse) {
        return std::array{"L17_Blue1.png", "L17_Green1.png", "L17_Purple1.png", "L17_Red1.png"}.at(
            mouse->colour_index - 1);
    }

    /// Sends home the mouse whose ball is free, or else moves a stray aside. Returns the taps it took.
    int solveStage() {
        const int tag = mice().at(0)->tag();
        int taps = 0;
        for (; mice().at(0)->tag() == tag && taps < 10; ++taps) {
            std::set<std::string> taken;
            for (const Character* mouse : mice()) taken.insert(ballUnder(mouse));
            const Character* next = nullptr;
            for (const Character* mouse : mice()) {
                if (!taken.contains(homeOf(mouse)) || (!next && ballUnder(mouse) != homeOf(mouse)))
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
    EXPECT_EQ(ballUnder(mice().at(0)), "L17_None1.png");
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
    for (auto [mouse, ball] :
         {std::pair{green, "L17_None1.png"}, {red, "L17_Red1.png"}, {red, "L17_Green1.png"}}) {
        tap(mouse);
        step(2);
        EXPECT_EQ(ballUnder(mouse), ball);
    }
    EXPECT_EQ(game.Current_Level_Score, 1);
}

TEST_F(PlaceTheMice, StagesFiveToTwelveGoRoundAndTheScoreStopsAt126) {
    openLevel(17);
    for (int played = 0, stage = 1; played < 43; ++played, stage = stage == 12 ? 5 : stage + 1) {
        SCOPED_TRACE(played);
        EXPECT_EQ(level().progress_bar->percentage() == 100, played >= 41);
        EXPECT_EQ(mice().size(), stage == 1 ? 1u : stage < 5 ? 2u : stage < 11 ? 3u : 4u);
        for (const Character* mouse : mice()) EXPECT_NE(ballUnder(mouse), homeOf(mouse));
        EXPECT_EQ(solveStage(), stage == 1 ? 1 : stage < 11 ? 3 : 5);
    }
    EXPECT_EQ(game.Current_Level_Score, 126);
}

}  // namespace
