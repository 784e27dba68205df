#include <GLES3/gl3.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "bench/Figures.h"
#include "tests/support/BusyChild.h"

namespace {

constexpr int kFramesPerLevel = stepsIn(20);
/// Time enough for a busy run of any level with a clock to end in its popup.
constexpr double kLongestRun = 40;

void draw() { engine::Engine::current().draw(); }

void drawAndFinish() {
    draw();
    glFinish();
}

/// Goes from the strip to each level and back, and returns the worst that `measure` finds.
template <class Measure>
double worstLevel(Player& player, Measure measure) {
    double worst = 0;
    for (int number = 1; number <= kLevelCount; ++number) {
        player.openFromStrip(number);
        if (!player.shown("Hint_").empty()) player.closeHint();
        BusyChild child(player, number);
        worst = std::max(worst, measure(child));
        player.touchUp();
        player.pressBack();
        player.waitFor<LevelScreen>();
        drawAndFinish();
        // What the driver keeps of each press and effect is for tests: kept on, it would pass for the game's
        // own growth.
        player.forgetRecords();
    }
    return worst;
}

template <class Draw>
double busyFrameP99(Draw drawFrame) {
    Player player;
    return worstLevel(player, [&](BusyChild& child) {
        return percentile(0.99, kFramesPerLevel, [&] {
            child.act();
            const double spent = millisecondsOf([&] {
                player.step();
                drawFrame();
            });
            glFinish();
            return spent;
        });
    });
}

/// Five busy seconds in each level, with a frame drawn now and then.
void tour(Player& player) {
    worstLevel(player, [&](BusyChild& child) {
        for (int i = 0; i < stepsIn(5); ++i, player.step()) {
            child.act();
            if (i % 20 == 0) drawAndFinish();
        }
        return 0.0;
    });
}

double statusInMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

double stepP99() {
    return busyFrameP99([] {
        glEnable(GL_RASTERIZER_DISCARD);
        draw();
        glDisable(GL_RASTERIZER_DISCARD);
    });
}

double frameP99() { return busyFrameP99(drawAndFinish); }

void drawFirstFrame() {
    Player player;
    player.launch();
    player.step();
    drawAndFinish();
    headlessWindow()->present();
    std::puts("drawn");
    std::fflush(stdout);
}

double launchTime() {
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe " + kFirstFrameOption;
    return percentile(0.5, 7, [&] {
        FILE* process = nullptr;
        const double spent = millisecondsOf([&] {
            process = popen(command.c_str(), "r");
            if (!process || std::fgetc(process) == EOF) throw std::runtime_error("the game did not launch");
        });
        pclose(process);
        return spent;
    });
}

double levelOpen() {
    double worst = 0;
    for (int number = 1; number <= kLevelCount; ++number) {
        Player player;
        player.launch();
        player.step();
        drawAndFinish();
        const double spent = millisecondsOf([&] {
            startLevel(number);
            player.settle();
            drawAndFinish();
        });
        worst = std::max(worst, spent);
    }
    return worst;
}

double firstHearing() {
    double worst = 0;
    for (int number = 1; number <= kLevelCount; ++number) {
        Player player;  // a new engine, which has decoded no effect yet
        player.openLevel(number);
        std::set<std::string> heard(player.sounds.begin(), player.sounds.end());
        BusyChild child(player, number);
        for (int step = 0; step < stepsIn(kLongestRun) && !player.isComplete(); ++step) {
            const std::size_t before = player.sounds.size();
            const double spent = millisecondsOf([&] {
                child.act();
                player.step();
            });
            bool firstHeard = false;
            for (std::size_t i = before; i < player.sounds.size(); ++i)
                firstHeard |= heard.insert(player.sounds[i]).second;
            if (firstHeard) worst = std::max(worst, spent);
        }
    }
    return worst;
}

double pausePress() {
    Player player;
    return worstLevel(player, [&](BusyChild&) {
        drawAndFinish();
        const double spent = millisecondsOf([&] { player.tap(player.level().pause_item); });
        player.waitFor<PauseScreen>();
        player.pressBack();
        player.waitFor<LevelFrame>();
        return spent;
    });
}

double peakMemory() {
    Player player;
    tour(player);
    return statusInMiB("VmHWM:");
}

double memoryGrowth() {
    Player player;
    const auto residentAfter = [&](int tours) {
        for (int i = 0; i < tours; ++i) tour(player);
        malloc_trim(0);  // what the allocator merely keeps in hand is not growth
        // Mapped files are left out: short of memory, the system drops their pages and reads them back later.
        return statusInMiB("RssAnon:");
    };
    const double afterSecond = residentAfter(2);
    return residentAfter(8) - afterSecond;
}
