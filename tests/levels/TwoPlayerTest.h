#pragma once

#include "Classes/app/LevelScreen.h"
#include "tests/support/GameTest.h"

/// A test of one of the levels that end on a win layer.
class TwoPlayerTest : public GameTest {
protected:
    Character* mouseOf(int colour) const {
        for (Character* mouse : mice()) {
            if (mouse->colour_index == colour) return mouse;
        }
        return nullptr;
    }
    /// In the level's layer.
    Vec2 bodyOf(int colour) const { return mouseOf(colour)->bodyPointIn(&level()); }
    bool showsWinLayer() const { return !shown("pause_Replay.png").empty(); }

    void pressReplay() {
        press("pause_Replay.png");
        EXPECT_TRUE(waitUntil([&] { return !showsWinLayer(); }, 0.3));
        settle();
    }
    void expectMenuLeadsToTheStrip() {
        press("pause_Menu.png");
        waitFor<LevelScreen>(0.3);
    }
};
