#pragma once

#include <filesystem>
#include <future>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Pixels in memory, top row first, with their colours multiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Colour at(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
    /// Half as wide and half as high, but at least one pixel.
    Image halved() const;
    /// Writes an RGB file without alpha. Throws, saying why, when it cannot.
    void savePng(const std::filesystem::path& path) const;
};

/// A picture that is being decoded on a thread of its own, so that a scene's pictures load side by side while
/// the scene is laid out by their sizes.
struct PendingImage {
    PixelSize size;
    /// Throws when the file is damaged after its header.
    std::future<Image> image;

    /// Throws when the file is not a PNG.
    static PendingImage load(const std::filesystem::path& path);
};

}  // namespace engine
