#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "desktop/Pack.h"
#include "engine/platform/Files.h"
#include "tests/support/Headless.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the built program from a shell, in an empty folder and without a display.
class Program : public testing::Test {
protected:
    /// In `script`, $game is the program and $pack the pack. Returns the exit status.
    int run(const std::string& script) {
        const std::string command =
            "cd '" + home.path().string() + "'; game='" + (built / "whisker-hollow").string() + "' pack='" +
            packFolder().string() +
            "'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export XDG_DATA_HOME=$PWD; { " + script +
            "; } >output 2>&1";
        const int status = std::system(command.c_str());
        output = engine::readFile(home.path() / "output");
        return WEXITSTATUS(status);
    }

    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path();
    TempFolder home;
    std::string output;
};

TEST_F(Program, HelpListsTheOptionsAndFindsThePackFromAnyFolder) {
    EXPECT_EQ(run(R"("$game" --help)"), 0);
    for (const char* option : {"--pack", "--data", "--fullscreen", "--seed"})
        EXPECT_THAT(output, HasSubstr(option));
    EXPECT_THAT(output, HasSubstr((built / "pack").string()));
}

TEST_F(Program, WhatCannotBePlayedEndsWithOneLineAndAFailure) {
    ASSERT_EQ(run(R"(cp -rs "$pack" torn && rm torn/Kiv/L18_Ball_Shadow.png && touch scores)"), 0) << output;
    for (const auto& [arguments, complaint] :
         {std::pair{"--colour", "--colour"},
          {"--seed many", "--seed"},
          {"--pack .", "no asset pack"},
          {"--pack torn", "lacks Kiv/L18_Ball_Shadow.png"},
          {R"(--pack "$pack" --data scores)", "scores: it is not a folder"},
          {R"(--pack "$pack" --data scores/mine)", "scores/mine: Not a dir"},
          {R"(--pack "$pack")", "no display"}}) {
        EXPECT_EQ(run(std::string(R"(timeout 20 "$game" )") + arguments), 1) << arguments;
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Program, RunsWithoutASoundCardSavesInItsDataFolderAndQuitsCleanly) {
    for (const auto& [arguments, folder] :
         {std::pair{"", "whisker-hollow"}, {"--data my/own --seed 3", "my/own"}}) {
        const std::string settings = std::string(folder) + "/settings.json";
        EXPECT_EQ(run(R"(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none "$game" --pack "$pack" )" +
                      std::string(arguments) + " & for try in $(seq 600); do [ -f " + settings +
                      " ] && break; sleep 0.05; done; kill $!; wait $!"),
                  0)
            << output;
        EXPECT_TRUE(fs::exists(home.path() / settings));
    }
}

/// For scripts that start copies of the game on a data folder: `up FOLDER` waits until the copy there has
/// settled on the home screen, having written all that it writes without a touch.
constexpr const char* kCopies = R"sh(export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    up() {
        for try in $(seq 600); do grep -qs '"isObbLoaded": false' $1/settings.json && return; sleep 0.05; done
        false
    }
)sh";

TEST_F(Program, OneDataFolderServesOneCopyAtATime) {
    // The first copy is held still once it is up, so that nothing but the second can change its file. The
    // settings go before each new copy on the folder, so that it is up once it has written them anew.
    run(kCopies + std::string(R"(
           copy() { "$game" --pack "$pack" --data $1 >/dev/null 2>&1 & }
           copy burrow; first=$!
           up burrow && kill -STOP $first && cp -p burrow/settings.json before
           timeout 10 "$game" --pack "$pack" --data burrow >second 2>&1; echo "second: $?" >>report
           cp -p burrow/settings.json after
           copy elsewhere; up elsewhere && echo "elsewhere: up" >>report; kill $!; wait $!
           kill -CONT $first
           for signal in TERM KILL; do
               kill -$signal $first; wait $first; rm burrow/settings.json
               copy burrow; first=$!; up burrow && echo "after $signal: up" >>report
           done
           kill $first; wait $first)"));
    EXPECT_EQ(engine::readFile(home.path() / "report"),
              "second: 1\nelsewhere: up\nafter TERM: up\nafter KILL: up\n")
        << output;
    const std::string second = engine::readFile(home.path() / "second");
    EXPECT_THAT(second, HasSubstr("burrow"));
    EXPECT_EQ(std::ranges::count(second, '\n'), 1) << second;
    EXPECT_EQ(engine::readFile(home.path() / "after"), engine::readFile(home.path() / "before"));
    EXPECT_EQ(fs::last_write_time(home.path() / "after"), fs::last_write_time(home.path() / "before"));
}

TEST_F(Program, WhatLiesInADataFolderCannotOpenItToASecondCopy) {
    // Where the lock file of an older copy is a folder, cannot be written by this player (as one left by a
    // copy run by another user), or leads to a device shared by other folders. As root, the copies are run
    // as a player who owns the folder and nothing else.
    run(kCopies + std::string(R"sh(
           root() { [ "$(id -u)" = 0 ]; }
           player=; root && player="setpriv --reuid=65534 --regid=65534 --clear-groups"
           copy() { $player "$game" --pack "$pack" --data $1 >/dev/null 2>&1 & }
           chmod 755 .
           mkdir -p folder/settings.lock nowrite others one two
           touch nowrite/settings.lock others/settings.lock && chmod 000 nowrite/settings.lock
           if root; then chown 65534:65534 folder nowrite others one two; fi
           ln -s /dev/null one/settings.lock && ln -s /dev/null two/settings.lock
           for data in folder nowrite others; do
               copy $data; first=$!
               up $data && kill -STOP $first && cp -p $data/settings.json $data.before
               $player timeout 10 "$game" --pack "$pack" --data $data >$data.second 2>&1
               echo "$data: $?" >>report
               cp -p $data/settings.json $data.after
               kill -CONT $first; kill $first; wait $first
           done
           copy one; first=$!
           up one && copy two && up two && echo "two: up" >>report; kill $! $first; wait)sh"));
    EXPECT_EQ(engine::readFile(home.path() / "report"), "folder: 1\nnowrite: 1\nothers: 1\ntwo: up\n")
        << output;
    for (const std::string data : {"folder", "nowrite", "others"}) {
        SCOPED_TRACE(data);
        const std::string second = engine::readFile(home.path() / (data + ".second"));
        EXPECT_THAT(second, HasSubstr("another copy of the game is using " + data));
        EXPECT_EQ(std::ranges::count(second, '\n'), 1) << second;
        const fs::path before = home.path() / (data + ".before"), after = home.path() / (data + ".after");
        EXPECT_EQ(engine::readFile(after), engine::readFile(before));
        EXPECT_EQ(fs::last_write_time(after), fs::last_write_time(before));
    }
}

TEST(PackCheck, NamesWhicheverFileAPackLacks) {
    TempFolder pack;
    fs::create_directory(pack.path() / "Kiv");
    for (const std::string& name : desktop::packContents())
        fs::create_symlink(packFolder() / name, pack.path() / name);
    EXPECT_THAT(desktop::missingFromPack(pack.path()), testing::IsEmpty());
    // The splash stands beside the folder of all the rest.
    for (const std::vector<std::string>& lacking : std::vector<std::vector<std::string>>{
             {"Splash.png"}, {"Kiv/L18_Ball_Shadow.png"}, {"Kiv/L18_Ball_Shadow.png", "Splash.png"}}) {
        for (const std::string& name : lacking) fs::remove(pack.path() / name);
        EXPECT_THAT(desktop::missingFromPack(pack.path()), testing::UnorderedElementsAreArray(lacking));
        for (const std::string& name : lacking) fs::create_symlink(packFolder() / name, pack.path() / name);
    }
}

}  // namespace
