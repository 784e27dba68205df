/*
 * Calls the functions that the host calls, and checks what they leave in the settings, the search
 * path, the log and the scene. A mount and the splash screen meet in the setting isObbLoaded,
 * which the mount sets and which is off again once the home screen shows.
 */
#include "Classes/app/HomeScreen.h"
#include "Classes/app/SplashScreen.h"
#include "Classes/bridge/NativeCallbacks.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::Contains;

class Bridge : public EngineTest {
protected:
    Bridge() { game = {}; }
};

TEST_F(Bridge, TheLastMountReplacesTheSearchPath) {
    getMountFilePath("/first");
    getMountFilePath("/second/");
    ASSERT_EQ(running.files.searchPath().size(), 1u);
    // Compared as text, since two paths that differ only in a doubled slash are equal.
    EXPECT_EQ(running.files.searchPath()[0].string(), "/second//Kiv");
    EXPECT_TRUE(running.files.find("Splash.png")) << "the resource root stays behind it";
    EXPECT_TRUE(engine::Settings(data.path() / "settings.json").getBool("isObbLoaded"));
    EXPECT_THAT(logLines, Contains("getMountFilePath  1: /first/Kiv"));
}

TEST_F(Bridge, TheSplashWaitsForThisRunsMountWhateverAKilledRunLeft) {
    // A flag left on by an earlier run must not count as a mount: the splash still waits after ten
    // seconds, and Back does not hurry it.
    running.settings.setBool("isObbLoaded", true);
    KivNavigation::presentView(SplashScreen::createScene());
    wait(10);
    running.input.keyReleased(Key::Back);
    EXPECT_FALSE(showsText("Loading..."));

    getMountFilePath(packFolder());
    wait(0.45);
    EXPECT_TRUE(find<SplashScreen>());
    wait(0.15);
    EXPECT_TRUE(find<HomeScreen>());
    EXPECT_FALSE(running.settings.getBool("isObbLoaded"));
}

TEST_F(Bridge, AScaleNoticeUndoesTheScenesScale) {
    ScaleMyView("none");
    EXPECT_THAT(scene->anchor(), IsNear(0.5, 0));
    EXPECT_EQ(running.settings.getFloat("Scale_Ratio"), 0);
    EXPECT_EQ(logLines.back(), "0 View Scale");

    running.settings.setBool("Ad_Gravity_Bottom", true);
    scene->setScaleY(0.9f);
    // Only the leading whole number is read, so this gives -12, while "none" above gives 0.
    ScaleMyView("  -12.7x");
    EXPECT_THAT(scene->anchor(), IsNear(0.5, 1));
    EXPECT_EQ(scene->scaleY(), 1);
    EXPECT_EQ(running.settings.getFloat("Scale_Ratio"), 1);
    EXPECT_EQ(logLines.back(), "-12 View Scale");
    EXPECT_TRUE(hostCalls.empty());
}

}  // namespace
