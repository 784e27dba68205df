/*
 * Forks a child that saves settings over and over, kills it with SIGKILL, and then loads the file
 * in the parent to see that it holds one whole save. The child writes a byte to a pipe after each
 * flush, so the kill comes only once a save of that round is done. The rounds share one file, so
 * the score found must rise from each to the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/Settings.h"
#include "tests/support/Headless.h"

namespace {

constexpr std::size_t kPadding = 200'000;  // makes each save long enough to be caught in the middle

[[noreturn]] void saveForEver(const std::filesystem::path& file, int savedSignal) {
    engine::Settings settings(file);
    settings.setString("padding", std::string(kPadding, 'x'));
    for (int score = settings.getInt("first") + 1;; ++score) {
        settings.setInt("first", score);
        settings.setInt("second", score);
        settings.flush();
        if (write(savedSignal, "!", 1) != 1) _exit(1);
    }
}

TEST(KilledWhileSaving, LeavesTheOldSettingsOrTheNew) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings.json";
    int lastScore = 0;
    for (int round = 0; round < 60; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveForEver(file, saved[1]);

        // With the parent's copy closed, a child that dies before its first save makes the read
        // return 0 instead of blocking.
        close(saved[1]);
        char signal;
        ASSERT_EQ(read(saved[0], &signal, 1), 1);
        usleep(round * 70);  // each round strikes at another point of a save
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        close(saved[0]);

        const engine::Settings found(file);
        ASSERT_EQ(found.getString("padding").size(), kPadding);
        ASSERT_EQ(found.getInt("first"), found.getInt("second"));
        ASSERT_GT(found.getInt("first"), lastScore);
        lastScore = found.getInt("first");
    }
}

}  // namespace
