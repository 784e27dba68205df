#include <gmock/gmock.h>

#include "Classes/app/LevelTable.h"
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
            openLevel(level_number);
            play();
            EXPECT_EQ(game.Current_Level, level_number) << keeps_pictures;
        }
    }
}

}  // namespace
