#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/Surface.h"

namespace engine {

Image Image::load(const std::filesystem::path& path) {
    const Surface surface(IMG_Load(path.c_str()));
    if (!surface) throw std::runtime_error(IMG_GetError());
    return from(*surface);
}

Image Image::from(SDL_Surface& surface) {
    Image image{surface.w, surface.h, std::vector<Colour>(static_cast<std::size_t>(surface.w) * surface.h)};
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), surface.w, surface.h, 32,
                                                            surface.w * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, target.get(), nullptr) != 0)
        throw std::runtime_error(SDL_GetError());
    for (Colour& pixel : image.pixels) {
        if (pixel.alpha != 255) pixel = pixel * Colour{pixel.alpha, pixel.alpha, pixel.alpha};
    }
    return image;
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
