/*
 * Plays level 8, where a mouse hops over twelve logs in three rows of four and collects candies.
 * The tests speak of logs by number: topOf turns a number into a point, logAt turns a point back
 * into a number, and walkTo and eatDeal steer the mouse with them. The mouse's log and the candies
 * left are read afresh before every hop, because the hop before may have changed both.
 */
#include <algorithm>
#include <cmath>

#include "tests/support/GameTest.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Not;

class LogGrid : public GameTest {
protected:
    static Vec2 topOf(int log) { return {250.f + 175 * (log % 4), 475.f - 150 * (log / 4)}; }
    static int logAt(Vec2 point) {
        return std::lround((point.x - 250) / 175) + 4 * std::lround((475 - point.y) / 150);
    }
    // The character's position is an offset from the top of log 0, so that point is added before
    // rounding: an offset of (350, -300) gives (600, 175), which is column 2 of row 2, log 10.
    int mouseLog() const { return logAt(topOf(0) + find<Character>()->position()); }

    std::set<std::string> candyKinds() const {
        std::set<std::string> kinds;
        for (const Sprite* candy : shown("L8_Food_")) kinds.insert(candy->file());
        return kinds;
    }
    std::set<int> candyLogs() const {
        std::set<int> logs;
        for (const Sprite* candy : shown("L8_Food_")) logs.insert(logAt(candy->position()));
        return logs;
    }
    void tapLog(int log) {
        tap(at(topOf(log)));
        wait(0.35);
    }
    void walkTo(int log) {
        // A hop covers at most one column and one row, so three hops span the grid: from log 0 to
        // log 11 the way is 5, 10, 11.
        for (int hops = 0; hops < 3 && mouseLog() != log; ++hops) {
            const int here = mouseLog();
            tapLog(here + std::clamp(log % 4 - here % 4, -1, 1) + 4 * std::clamp(log / 4 - here / 4, -1, 1));
        }
        ASSERT_EQ(mouseLog(), log);
    }
    void eatDeal() {
        // Heads for the lowest-numbered candy left; one picked up on the way is no longer listed
        // and costs no walk.
        for (int i = 0; i < 3 && !candyLogs().empty(); ++i) walkTo(*candyLogs().begin());
    }
};

TEST_F(LogGrid, IsPlayedFromTheStripToThePopup) {
    openFromStrip(8);
    closeHint();
    wait(2);
    EXPECT_EQ(level().seconds_left, 20);

    tapLog(2);
    EXPECT_EQ(sounds.back(), "wrong jump.mp3");
    ASSERT_EQ(shown("L8_Wrong").size(), 1u);
    EXPECT_EQ(shown("L8_Wrong").front()->position(), topOf(2));
    wait(0.5);
    EXPECT_TRUE(shown("L8_Wrong").empty());

    eatDeal();
    EXPECT_TRUE(showsText("+1\nSecond"));
    EXPECT_TRUE(candyLogs().empty());
    wait(0.2);
    EXPECT_EQ(candyLogs().size(), 3u);

    waitFor<CompleteScreen>();
    EXPECT_EQ(saved("L8_Earn_Score"), 3);
}

TEST_F(LogGrid, OnlyNeighboursAreInReachAndRowsDoNotWrap) {
    // Logs 3 and 4 have consecutive numbers but lie at opposite ends of different rows, so neither
    // may reach the other.
    const std::map<int, std::set<int>> reach{{0, {0, 1, 4, 5}},
                                             {3, {2, 3, 6, 7}},
                                             {4, {0, 1, 4, 5, 8, 9}},
                                             {6, {1, 2, 3, 5, 6, 7, 9, 10, 11}},
                                             {11, {6, 7, 10, 11}}};
    openLevel(8);
    level().seconds_left = 99;
    int refusedOnACandy = 0;
    for (const auto& [from, neighbours] : reach) {
        for (int to = 0; to < 12; ++to) {
            // The tap before may have moved the mouse, so it is brought back for every target.
            walkTo(from);
            const bool onACandy = candyLogs().contains(to);
            const int score = game.Current_Level_Score;
            tapLog(to);
            EXPECT_EQ(mouseLog(), neighbours.contains(to) ? to : from) << from << " to " << to;
            if (neighbours.contains(to) || !onACandy) continue;
            ++refusedOnACandy;
            EXPECT_TRUE(candyLogs().contains(to)) << "the candy out of reach stays, " << from << " to " << to;
            EXPECT_EQ(game.Current_Level_Score, score);
        }
    }
    // Guards against a run in which no refused tap happened to hit a candy, which would leave the
    // checks above untried.
    EXPECT_GT(refusedOnACandy, 0);
}

TEST_F(LogGrid, ATapInMidAirIsJudgedFromWhereTheMouseWillLand) {
    openLevel(8);
    tap(at(topOf(5)));
    wait(0.05);
    // Log 10 touches log 5, where the mouse is about to land, so the tap must be accepted while
    // the first hop is still under way.
    tapLog(10);
    EXPECT_THAT(find<Character>()->position(), IsNear(350, -300));
}

TEST_F(LogGrid, DealsAvoidTheMouseAndTheLastLogAndTheScoreStopsAt150) {
    openLevel(8);
    level().seconds_left = 99;
    for (int deal = 1; deal <= 52; ++deal) {
        ASSERT_EQ(candyLogs().size(), 3u);
        EXPECT_THAT(candyLogs(), Not(Contains(AnyOf(mouseLog(), 11))));
        EXPECT_EQ(candyKinds().size(), 1u) << "a deal is of one kind";
        eatDeal();
        // Three points a deal reach 150 at deal 50, and deals 51 and 52 must leave the score
        // there.
        EXPECT_EQ(game.Current_Level_Score, std::min(3 * deal, 150));
        EXPECT_TRUE(showsText("+1\nSecond"));
        wait(0.35);
    }
}

}  // namespace
