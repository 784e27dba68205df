#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/Window.h"

/// The one 1280 x 768 window of this process. It needs no display, and sound then needs no sound card.
std::shared_ptr<engine::Window> headlessWindow();

/// The built asset pack.
std::filesystem::path packFolder();

/// A fresh folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline constexpr int kStepsPerSecond = 60;

/// The steps in that much game time. An action or timer ends one step later, since its first counts as zero.
constexpr int stepsIn(double seconds) { return static_cast<int>(seconds * kStepsPerSecond + 0.5); }
