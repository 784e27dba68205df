/*
 * Feeds the mouse of level 6 by pressing the button that matches the front fruit on a belt of
 * four. The fixture reads the fruits from the scene and looks up their buttons, so the tests work
 * with whatever fruits are dealt. They check scoring, bonus time, wrong presses and the short rest
 * of the buttons while the belt moves.
 */
#include "tests/support/GameTest.h"

namespace {

const std::map<std::string, std::string> kButtonOf{
    {"Lv6_candy_Red.png", "Lv6_thumb_Red"},       {"Lv6_candy_Purple.png", "Lv6_thumb_Purple"},
    {"Lv6_candy_Green.png", "Lv6_thumb_Green"},   {"Lv6_candy_Blues.png", "Lv6_thumb_Blue"},
    {"Lv6_candy_orange.png", "Lv6_thumb_Orange"},
};

class FruitBelt : public GameTest {
protected:
    /// Oldest first, on the belt or in the air.
    std::vector<Sprite*> fruits() const {
        std::vector<Sprite*> found = sprites("Lv6_candy_");
        std::erase_if(found, [](const Sprite* sprite) { return !kButtonOf.contains(sprite->file()); });
        return found;
    }
    std::string buttonFor(int place) const { return kButtonOf.at(fruits().at(place)->file()); }
    bool looksSad() const { return !shown("mouse_lip_sad").empty(); }

    /// The belt's four fruits, each in its place, the front one at 575 past the edge margin.
    void expectAFullBelt() const {
        ASSERT_EQ(fruits().size(), 4u) << "eaten fruits are removed";
        // The four places are 702.6, 864.6, 1026.6 and 1188.6.
        for (int i = 0; i < 4; ++i) EXPECT_THAT(fruits()[i]->position(), IsNear(702.6 + 162 * i, 542));
    }

    void feed(int count) {
        for (int i = 0; i < count; ++i) {
            press(buttonFor(0));
            // Longer than the buttons' rest, so the next press counts.
            wait(0.35);
        }
    }
};

TEST_F(FruitBelt, IsPlayedFromTheStripToThePopup) {
    openFromStrip(6);
    closeHint();
    wait(2);
    EXPECT_EQ(level().seconds_left, 20);

    feed(9);
    EXPECT_EQ(timesPlayed("candy fire.mp3"), 9);
    EXPECT_EQ(timesPlayed("ratty eat.mp3"), 9);
    // Any button but the right one: red, unless red is due.
    press(buttonFor(0) == "Lv6_thumb_Red" ? "Lv6_thumb_Blue" : "Lv6_thumb_Red");
    EXPECT_FALSE(showsText("+3\nSeconds"));
    EXPECT_EQ(level().seconds_left, 17);
    feed(1);
    EXPECT_TRUE(showsText("+3\nSeconds")) << "a wrong press neither counts nor starts the count again";
    EXPECT_EQ(level().seconds_left, 20);
    EXPECT_FLOAT_EQ(level().progress_bar->percentage(), 12.6f);

    waitFor<CompleteScreen>();
    EXPECT_EQ(saved("L6_Earn_Score"), 10);
}

TEST_F(FruitBelt, OnlyTheFrontFruitCountsAndTheMouseSulksOnceASecond) {
    openLevel(6);
    // With two alike in front, the second fruit's button would be a correct press.
    waitUntil(
        "two kinds of fruit at the front of the belt", 15, [&] { return buttonFor(0) != buttonFor(1); },
        [&] { feed(1); });
    wait(1);
    const int score = game.Current_Level_Score;
    sounds.clear();

    press(buttonFor(1));
    EXPECT_TRUE(looksSad());
    wait(0.9);
    // Too soon to sulk again, and it does not restart the second: 0.2 s later, at 1.1 s, a press
    // works.
    press(buttonFor(1));
    EXPECT_FALSE(looksSad());
    wait(0.2);
    press(buttonFor(1));
    EXPECT_TRUE(looksSad());
    EXPECT_EQ(game.Current_Level_Score, score);
    EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(FruitBelt, TheButtonsRestWhileTheBeltMoves) {
    openLevel(6);
    // Read before the press, as a fruit in the air still counts and would shift the places.
    const std::string second = buttonFor(1);
    press(buttonFor(0));
    wait(0.1);
    press(second);
    EXPECT_EQ(game.Current_Level_Score, 1);
    wait(0.05);
    press(second);
    EXPECT_EQ(game.Current_Level_Score, 2);
}

TEST_F(FruitBelt, HelpDuringTheMoveLeavesTheButtonsRestingUntilTheBeltIsFull) {
    openLevel(6);
    const std::string second = buttonFor(1);
    press(buttonFor(0));
    wait(0.05);
    press("mouse_Help_button.png");
    closeHint();
    press(second);
    EXPECT_EQ(game.Current_Level_Score, 1);
    // With the 0.05 s before help this makes 0.15 s, when the buttons work again.
    wait(0.1);
    press(second);
    EXPECT_EQ(game.Current_Level_Score, 2);
    wait(1);
    expectAFullBelt();
}

TEST_F(FruitBelt, ALongRunScoresPastAFullBarAndLeavesFourFruitsInPlace) {
    openLevel(6);
    // Ten fruits fill 12.6 of the bar; at that rate 80 fill it, and five more go beyond.
    feed(85);
    EXPECT_EQ(game.Current_Level_Score, 85);
    EXPECT_EQ(level().progress_bar->percentage(), 100);
    expectAFullBelt();
}

}  // namespace
