#include <gmock/gmock.h>

#include "Classes/app/LevelTable.h"
#include "Classes/app/PauseScreen.h"
#include "tests/support/Player.h"

namespace {

namespace fs = std::filesystem;

/// The game on a copy of the pack that lacks some files. The program itself refuses such a pack at start;
/// the engine must still hold that nothing missing can bring a level down.
class PackWithout : public testing::Test, public Player {
protected:
    void start(const std::function<bool(const std::string&)>& lacks) {
        for (const auto& entry : fs::directory_iterator(kiv.path())) fs::remove(entry.path());
        for (const auto& entry : fs::directory_iterator(packFolder() / "Kiv")) {
            const fs::path name = entry.path().filename();
            if (!lacks(name)) fs::create_symlink(entry.path(), kiv.path() / name);
        }
        launch();
        engine::files().setSearchPath({kiv.path()});
    }

    /// Some seconds of taps all over the screen.
    void play() {
        for (int tap_number = 0; tap_number < 60; ++tap_number) {
            tap({static_cast<float>(tap_number * 37 % 1024), static_cast<float>(tap_number * 53 % 768)});
            step(3);
        }
    }

    /// Its help button still brings the hint, in picture or in words, and a tap on the hint takes it away.
    void expectTheLevelAnswers() {
        // The taps can have paused it, and the next run must not start paused.
        if (find<PauseScreen>()) pressBack();
        ASSERT_TRUE(waitUntil([&] { return find<LevelFrame>() && !engine::scenes().isChanging(); }, 1));
        const auto showsHint = [&] { return !shown("Hint_").empty() || showsText(level().config.hint_text); };
        tap(level().help_item);
        wait(0.3);
        EXPECT_TRUE(showsHint()) << "no hint came";
        tap(kCentre);
        wait(0.3);
        EXPECT_FALSE(showsHint()) << "the hint stayed";
    }

    TempFolder kiv;
};

TEST_F(PackWithout, ItsPaddlesPictureLeavesTheAirHockeyPlayable) {
    start([](const std::string& name) { return name == "L18_Ball_Shadow.png"; });
    openLevel(18);
    const Character* gray = mice().at(0);
    const float before = gray->y();
    drag(at({735, 400}), at({735, 500}), 10);
    wait(1);
    EXPECT_EQ(mice().size(), 2u);
    EXPECT_GT(gray->y(), before + 50) << "the gray mouse is dragged by its paddle";
    EXPECT_EQ(missingAssets(), std::set<std::string>{"L18_Ball_Shadow.png"});
}

TEST_F(PackWithout, ItsPicturesOrAllElseLeavesEveryLevelPlayable) {
    for (const bool keeps_pictures : {false, true}) {
        start([&](const std::string& name) { return name.ends_with(".png") != keeps_pictures; });
        for (int level_number = 1; level_number <= kLevelCount; ++level_number) {
            SCOPED_TRACE(std::to_string(level_number) +
                         (keeps_pictures ? " without the rest" : " without pictures"));
            openLevel(level_number);
            play();
            EXPECT_EQ(game.Current_Level, level_number);
            expectTheLevelAnswers();
        }
    }
}

}  // namespace
