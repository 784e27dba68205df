#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/app/LevelScreen.h"
#include "tests/support/GameTest.h"

/// A test of the screens that a run is left by: the pause screen, the level-complete popup and the win
/// layers.
class WaysOutTest : public GameTest {
protected:
    /// Where a way out leads: on with the run that was open, to a fresh run of its level, or to the strip.
    enum class Goal { sameRun, freshRun, strip };
    struct WayOut {
        /// A button's picture, or "back" for the back key.
        std::string press;
        Goal goal;
        /// From the press until the scene starts to change.
        double seconds;
    };

    /// Presses every pair of `ways` out, the second 0 to 20 frames after the first, each time on a screen
    /// that `open` brings up afresh over the run that it returns. Two children may press at once, and the
    /// first way out is the one taken: the scene starts to change when it says, to where it leads, and only
    /// once.
    void expectTheFirstWayOutIsTaken(const std::function<std::weak_ptr<Node>()>& open,
                                     const std::vector<WayOut>& ways) {
        const auto take = [this](const std::string& way) {
            if (way == "back") pressBack();
            else if (!shown(way).empty()) press(way);
        };
        for (const WayOut& first : ways) {
            for (const WayOut& second : ways) {
                for (const int gap : {0, 1, 5, 11, 17, 20}) {
                    SCOPED_TRACE(first.press + ", then " + second.press + " " + std::to_string(gap) +
                                 " frames later");
                    const std::weak_ptr<Node> opened = open();
                    const Scene* screen = engine::scenes().running();
                    take(first.press);
                    std::optional<int> began;
                    for (int frame = 0; frame <= gap || !began; ++frame) {
                        if (frame == gap && engine::scenes().running() == screen) take(second.press);
                        if (!began && engine::scenes().isChanging()) began = frame;
                        ASSERT_LT(frame, stepsIn(1)) << "nothing came of it";
                        step();
                    }
                    EXPECT_NEAR(*began, first.seconds * kStepsPerSecond, 1);
                    ASSERT_TRUE(waitUntil([&] { return engine::scenes().running() != screen; }, 1));
                    settle();
                    const Ref<Node> arrived = engine::scenes().running()->shared_from_this();
                    wait(1.2);
                    EXPECT_EQ(engine::scenes().running(), arrived.get());
                    EXPECT_EQ(engine::scenes().count(), 1u);
                    const LevelFrame* run = find<LevelFrame>();
                    if (first.goal == Goal::strip) EXPECT_TRUE(find<LevelScreen>());
                    else EXPECT_TRUE(run && (run == opened.lock().get()) == (first.goal == Goal::sameRun));
                    EXPECT_EQ(game.Game_pause, 0);
                }
            }
        }
    }
};
