#pragma once

#include <filesystem>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Pixels in memory, top row first, with their colours multiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    /// Throws when the file is not a picture.
    static Image load(const std::filesystem::path& path);

    Colour at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
    /// Half as wide and half as high, but at least one pixel.
    Image halved() const;
    /// Writes an RGB file without alpha. A failure is logged and gives false.
    bool savePng(const std::filesystem::path& path) const;
};

}  // namespace engine
