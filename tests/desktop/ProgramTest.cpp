#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "desktop/Pack.h"
#include "engine/platform/Files.h"
#include "tests/support/Headless.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the built program from a shell, in an empty folder and without a display.
class Program : public testing::Test {
protected:
    /// In `script`, $game is the program, $pack the pack and $player what runs a command as the player (see
    /// `playAsAnother`). Returns the exit status.
    int run(const std::string& script) {
        const std::string command =
            "cd '" + home.path().string() + "'; game='" + game.string() + "' pack='" + pack.string() +
            "' player='" + player +
            "'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export XDG_DATA_HOME=$PWD; { " + script +
            "; } >output 2>&1";
        const int status = std::system(command.c_str());
        output = engine::readFile(home.path() / "output");
        return WEXITSTATUS(status);
    }

    /// Lets $player run the game as a player who owns nothing but what the test gives it, as the mode bits
    /// bind everyone but root. For a test that runs as root, that is another user, and $game and $pack become
    /// copies in a place that the user can reach, since the build may lie in a folder closed to others (as
    /// root's home is). Where that cannot be had, says why in `skipped` and returns false; $player then runs
    /// as root.
    bool playAsAnother() {
        if (geteuid() != 0) return true;
        constexpr const char* kOther = "setpriv --reuid=65534 --regid=65534 --clear-groups";
        const int status = run(std::string(R"(chmod 755 . && mkdir reachable && cp "$game" reachable &&
                                              cp -r "$pack" reachable/pack && chmod -R a+rX reachable && )") +
                               kOther + R"( sh -c "ls $PWD/reachable/pack/Splash.png >/dev/null &&
                                              $PWD/reachable/whisker-hollow --help >/dev/null")");
        if (status != 0) {
            skipped = "the user 65534 cannot run a copy of the game in " + home.path().string() +
                      ", so what needs a player other than root is tried as root only: " + output;
            return false;
        }
        game = home.path() / "reachable/whisker-hollow";
        pack = home.path() / "reachable/pack";
        player = kOther;
        return true;
    }

    fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "whisker-hollow", pack = packFolder();
    std::string player;
    /// Why a part of the test could not be tried, if one could not.
    std::string skipped;
    TempFolder home;
    std::string output;
};

TEST_F(Program, HelpListsTheOptionsAndThePackIsFoundFromAnyFolder) {
    EXPECT_EQ(run(R"("$game" --help)"), 0);
    for (const char* option : {"--pack", "--data", "--fullscreen", "--seed"})
        EXPECT_THAT(output, HasSubstr(option));
    // The pack that the build made, or was given.
    EXPECT_THAT(output, HasSubstr("--pack DIR=" + packFolder().string() + "\n"));
    EXPECT_EQ(run(R"(timeout 20 "$game")"), 1);
    EXPECT_THAT(output, HasSubstr("no display"));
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
    // copy run by another user), or leads to a device shared by other folders.
    playAsAnother();
    run(kCopies + std::string(R"sh(
           copy() { $player "$game" --pack "$pack" --data $1 >/dev/null 2>&1 & }
           chmod 755 .
           mkdir -p folder/settings.lock nowrite others one two
           touch nowrite/settings.lock others/settings.lock && chmod 000 nowrite/settings.lock
           [ -n "$player" ] && chown 65534:65534 folder nowrite others one two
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
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(Program, AFolderThatCannotKeepScoresIsRefusedWhenNamedAndPlayedOnSayingSoOnceWhenUsual) {
    // Each folder holds a score, and is tried as --data and then as the usual folder under XDG_DATA_HOME. In
    // the usual one, the launch has saved several times before the pack is mounted.
    struct Case {
        const char* name;
        /// Makes folder/whisker-hollow a place of its own, if it is one.
        const char* make;
        /// Closes it, once it holds the score.
        const char* shut;
        /// What runs the case's script, if not the shell itself.
        const char* within;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"read-only", ":", "chmod 555 $data", "", "Permission denied"},
        {"unreadable", ":", "chmod 000 $data", "", "Permission denied"},
        // Files can be made here, but a save cannot make itself durable, and no lock can be taken.
        {"unlistable", ":", "chmod 300 $data", "", "Permission denied"},
        // Root writes in any of those, but not on a read-only disk; nor does the user who mounted it.
        {"read-only disk", "mount -t tmpfs tmpfs $data", "mount -o remount,bind,ro $data",
         "player= unshare --user --map-root-user --mount", "Read-only file system"}};
    const bool another = playAsAnother();
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        const bool onDisk = *tried.within != 0;
        if (!onDisk && !another) continue;  // root keeps scores whatever the mode bits say
        std::ofstream(home.path() / "case")
            << "make() { " << tried.make << "; }\nshut() { " << tried.shut << R"sh(; }
            data=folder/whisker-hollow
            look() { find folder -printf '%p %M %s %T@\n' | sort && cat $data/settings.json; }
            mkdir -p $data && make && chmod 755 $data && echo '{"L5_Earn_Score": 60}' >$data/settings.json &&
                { [ -z "$player" ] || chown -R 65534:65534 folder; } && look >before && shut || exit 2
            $player timeout 20 "$game" --pack "$pack" --data $data >named 2>&1
            echo "named: $?" >>report
            chmod 755 $data 2>/dev/null; look >after; shut
            : >usual  # before the copy starts, so that the last case's lines are gone when it is looked at
            XDG_DATA_HOME=$PWD/folder $player "$game" --pack "$pack" >usual 2>&1 &
            for try in $(seq 600); do grep -qs "getMountFilePath :" usual && break; sleep 0.05; done
            grep -qs "getMountFilePath :" usual && kill -0 $! && echo "usual: plays" >>report
            kill $!; wait $!; chmod 755 $data 2>/dev/null || :)sh";
        const int status =
            run(std::string(R"(export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy game pack player
                               chmod 755 . && rm -rf folder report && mkdir folder && )") +
                tried.within + " bash case");
        if (onDisk && status != 0 && !fs::exists(home.path() / "report")) {
            skipped = std::string("no read-only disk can be made here: ") + output;
            continue;
        }
        ASSERT_EQ(status, 0) << output;
        const std::string usualOutput = engine::readFile(home.path() / "usual");
        EXPECT_EQ(engine::readFile(home.path() / "report"), "named: 1\nusual: plays\n") << usualOutput;
        EXPECT_EQ(engine::readFile(home.path() / "named"),
                  std::string("whisker-hollow: cannot keep scores in folder/whisker-hollow: ") +
                      tried.reason + "\n");
        EXPECT_EQ(engine::readFile(home.path() / "after"), engine::readFile(home.path() / "before"));

        // What the usual one logged, but the lines that the mounting of the pack always logs: the first
        // failed save alone. The graphics driver may say that it has no cache where the player cannot write.
        std::vector<std::string> said;
        std::istringstream usual(usualOutput);
        for (std::string line; std::getline(usual, line);) {
            if (line.starts_with("INFO: ") && !line.starts_with("INFO: getMountFilePath"))
                said.push_back(line);
        }
        const fs::path settings = home.path() / "folder/whisker-hollow/settings.json";
        EXPECT_THAT(said,
                    ElementsAre(StartsWith("INFO: Cannot save " + settings.string() + ": " + tried.reason)));
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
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
