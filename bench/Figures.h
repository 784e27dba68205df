#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Times are in milliseconds and memory in MiB. Everything is drawn offscreen at 1280 x 768.

/// A step and its draw calls, with the rasteriser switched off: the 99th percentile of the worst level.
double stepP99();
/// A step, drawn and finished: the 99th percentile of the worst level.
double frameP99();
/// From starting a process to its first finished frame: the median of several.
double launchTime();
/// Building a level from empty caches, and its first finished frame: the worst level.
double levelOpen();
/// The tap on the pause button, with its screenshot: the worst level.
double pausePress();
/// The most resident memory during a tour of all levels.
double peakMemory();
/// Allocated memory that is resident after the tenth tour of all levels, less that after the second.
double memoryGrowth();
/// The longest step, with the touches before it, in which an effect sounds for the first time since
/// launch: from a level's opening to the end of a busy run of it, the worst level.
double firstHearing();
/// A presented frame of 10,000 turning sprites through the engine: the median.
double spritesFrame();
/// The same quads in one hand-made draw call.
double bareSpritesFrame();

/// What `launchTime` starts: this option makes the program call `drawFirstFrame` and end.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void drawFirstFrame();

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `share` is 0.5 for the median.
template <class Measure>
double percentile(double share, int samples, Measure measure) {
    std::vector<double> values(samples);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * (samples - 1) + 0.5)];
}
