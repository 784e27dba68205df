#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/Surface.h"

namespace engine {

namespace {

Image blankImage(int width, int height) {
    return {width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height)};
}

/// The image's own pixels, for SDL to read or write.
Surface surfaceOver(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Image Image::load(const std::filesystem::path& path) {
    const Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) throw std::runtime_error(IMG_GetError());
    Image image = blankImage(loaded->w, loaded->h);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    for (Colour& pixel : image.pixels) {
        if (pixel.alpha == 0) pixel = {0, 0, 0, 0};
        else if (pixel.alpha != 255) pixel = pixel * Colour{pixel.alpha, pixel.alpha, pixel.alpha};
    }
    return image;
}

Image Image::halved() const {
    Image half = blankImage(std::max(width / 2, 1), std::max(height / 2, 1));
    SDL_SoftStretchLinear(surfaceOver(*this).get(), nullptr, surfaceOver(half).get(), nullptr);
    return half;
}

bool Image::savePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> rgb(pixels.size() * 3);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, SDL_PIXELFORMAT_RGB24,
                      rgb.data(), width * 3);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // the player waits while this is written
    if (png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr)) return true;
    log("Cannot write %s: %s", path.c_str(), png.message);
    return false;
}

}  // namespace engine
