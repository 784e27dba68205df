/*
 * Gathers the asset names that the game's sources and one particle file quote, and holds them
 * against the pack in both directions: each name must have a file, and no file may go unnamed. The
 * same names are then sought in the list the program checks at start, by file name alone, as that
 * list holds paths.
 */
#include <gmock/gmock.h>

#include <functional>
#include <regex>
#include <set>

#include "desktop/Pack.h"
#include "engine/platform/Files.h"
#include "tests/support/Headless.h"

namespace {

namespace fs = std::filesystem;

/// Every asset that the game's code and its particle file name. "%d" stands for any number.
std::set<std::string> namedAssets() {
    std::string text = engine::readFile(packFolder() / "Kiv/Frog_Achivements.plist");
    for (const auto& entry : fs::recursive_directory_iterator(WHISKER_GAME_SOURCES)) {
        if (entry.is_regular_file()) text += engine::readFile(entry.path());
    }
    // A quote or an angle bracket must stand at both ends, so the name has to fill its literal or
    // plist element. A literal with a slash in it does not match.
    const std::regex asset(R"([">]([\w %]+\.(png|mp3|m4a|ttf|plist))["<])");
    std::set<std::string> names{std::sregex_token_iterator(text.begin(), text.end(), asset, 1), {}};
    names.erase("Image_Save.png");  // written, not read
    return names;
}

/// Whether a file is that name, where "%d" stands for any number.
std::function<bool(const std::string&)> isNamed(const std::string& name) {
    // "Lv1_Particles%d.png" thus takes in "Lv1_Particles17.png". The match must cover the whole
    // file name, so a longer name that merely contains it does not count.
    const std::regex pattern(std::regex_replace(name, std::regex("%d"), R"(\d+)"));
    return [pattern](const std::string& file) { return std::regex_match(file, pattern); };
}

TEST(Pack, HoldsAllThatTheGameNamesAndNothingElse) {
    std::set<std::string> packed;
    for (const fs::path& folder : {packFolder(), packFolder() / "Kiv"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file()) packed.insert(entry.path().filename());
        }
    }
    // Each name strikes out its files, and a numbered one can strike out many. What remains is
    // packed but named nowhere.
    std::set<std::string> unused = packed;
    for (const std::string& name : namedAssets()) {
        const auto matches = isNamed(name);
        EXPECT_TRUE(std::ranges::any_of(packed, matches)) << name << " is missing";
        std::erase_if(unused, matches);
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST(Pack, TheProgramLooksForAllThatTheGameNamesAtStart) {
    std::set<std::string> looked_for;
    for (const fs::path name : desktop::packContents()) looked_for.insert(name.filename());
    for (const std::string& name : namedAssets())
        EXPECT_TRUE(std::ranges::any_of(looked_for, isNamed(name))) << name;
    EXPECT_TRUE(looked_for.contains("Splash.png"));
}

}  // namespace
