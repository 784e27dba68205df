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
    ASSERT_EQ(run(R"(cp -rs "$pack" torn && rm torn/Kiv/L18_Ball_Shadow.png)"), 0) << output;
    for (const auto& [arguments, complaint] : {std::pair{"--colour", "--colour"},
                                               {"--seed many", "--seed"},
                                               {"--pack .", "no asset pack"},
                                               {"--pack torn", "lacks Kiv/L18_Ball_Shadow.png"},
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

TEST_F(Program, OneDataFolderServesOneCopyAtATime) {
    // The first copy is held still once it is up, so that nothing but the second can change its file. A copy
    // is up once it has written its settings, so they go before each new copy on the folder: what stays is
    // the lock file of the copy that ended.
    run(R"(export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
           copy() { "$game" --pack "$pack" --data $1 >/dev/null 2>&1 & }
           up() { for try in $(seq 600); do [ -f $1/settings.json ] && return; sleep 0.05; done; false; }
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
           kill $first; wait $first)");
    EXPECT_EQ(engine::readFile(home.path() / "report"),
              "second: 1\nelsewhere: up\nafter TERM: up\nafter KILL: up\n")
        << output;
    const std::string second = engine::readFile(home.path() / "second");
    EXPECT_THAT(second, HasSubstr("burrow"));
    EXPECT_EQ(std::ranges::count(second, '\n'), 1) << second;
    EXPECT_EQ(engine::readFile(home.path() / "after"), engine::readFile(home.path() / "before"));
    EXPECT_EQ(fs::last_write_time(home.path() / "after"), fs::last_write_time(home.path() / "before"));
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
