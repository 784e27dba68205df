// Plays the game and saves screenshots into the folder given: the home screen, and each level's card, hint
// and play.

#include <iostream>

#include "Classes/app/LevelScreen.h"
#include "tests/support/BusyChild.h"

namespace {

/// Long enough for every level to be under way, and too short for any to end.
constexpr double kPlaySeconds = 3.5;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: whisker-gallery FOLDER\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    Player player;
    player.start();
    player.saveScreenshot(folder / "home.png");
    for (int number = 1; number <= kLevelCount; ++number) {
        player.openFromStrip(number);
        player.saveScreenshot(folder / numbered("hint-%02d.png", number));
        player.closeHint();
        BusyChild child(player, number);
        for (int i = 0; i < stepsIn(kPlaySeconds); ++i, player.step()) child.act();
        player.touchUp();
        player.wait(0.4);
        player.saveScreenshot(folder / numbered("level-%02d.png", number));
        player.pressBack();
        player.waitFor<LevelScreen>();
        player.saveScreenshot(folder / numbered("card-%02d.png", number));
    }
}
