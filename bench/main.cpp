/*
 * Runs the benchmark from the command line: it measures the figures in table order, or just the
 * one named by `--only`, and prints each as a tab-separated line. With the first-frame option it
 * draws once and ends, which is how `launchTime` uses this same program as its child.
 */
#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>

#include "bench/Figures.h"

namespace {

struct Figure {
    const char* name;
    double (*measure)();
    const char* unit;
};

// Peak memory belongs to the whole process, so it is measured first.
constexpr std::array<Figure, 10> kFigures{{
    {"peak_memory", peakMemory, "MiB"},
    {"memory_growth", memoryGrowth, "MiB"},
    {"step_p99", stepP99, "ms"},
    {"frame_p99", frameP99, "ms"},
    {"launch", launchTime, "ms"},
    {"level_open", levelOpen, "ms"},
    {"first_hearing", firstHearing, "ms"},
    {"pause_press", pausePress, "ms"},
    {"sprites", spritesFrame, "ms"},
    {"sprites_bare", bareSpritesFrame, "ms"},
}};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    for (const Figure& figure : kFigures) names.emplace_back(figure.name);

    CLI::App command("Measures the game, and prints name, value and unit for each figure", "whisker-bench");
    std::string only;
    bool firstFrame = false;
    command.add_option("--only", only, "Measure one figure")->check(CLI::IsMember(names));
    command.add_flag(kFirstFrameOption, firstFrame)->group("");
    // On a bad option or a call for help, this macro returns from `main` with the parser's exit
    // code.
    CLI11_PARSE(command, argc, argv);

    if (firstFrame) {
        drawFirstFrame();
        return 0;
    }
    for (const auto& [name, measure, unit] : kFigures) {
        if (!only.empty() && only != name) continue;
        std::printf("%s\t%.2f\t%s\n", name, measure(), unit);
        // Into a pipe, lines would otherwise wait in the buffer while later figures are measured.
        std::fflush(stdout);
    }
}
