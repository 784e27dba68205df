/*
 * Reads PNG files into images whose colours are multiplied by their alpha, halves such images and
 * writes them out as RGB. Loading has two stages: the header is read on the caller's thread, which
 * gives the size at once, and the pixels are decoded on another thread that owns the open file.
 * libpng reads and writes the files, while SDL scales and converts the pixels.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/render/Surface.h"

namespace engine {

namespace {

Image blankImage(int width, int height) {
    // Widened before multiplying, so that the product cannot overflow an int.
    return {width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height)};
}

/// The image's own pixels, for SDL to read or write.
Surface surfaceOver(const Image& image) {
    // Nothing is copied, so the image must outlive the surface.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4,
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// A PNG file whose header has been read.
class PngFile {
public:
    explicit PngFile(const std::filesystem::path& path) {
        png_.version = PNG_IMAGE_VERSION;
        check(png_image_begin_read_from_file(&png_, path.c_str()));
    }
    ~PngFile() { png_image_free(&png_); }
    PngFile(const PngFile&) = delete;

    PixelSize size() const { return {static_cast<int>(png_.width), static_cast<int>(png_.height)}; }

    // Works once per file, as libpng releases its reading state when the read is finished.
    Image decode() {
        Image image = blankImage(size().width, size().height);
        png_.format = PNG_FORMAT_RGBA;
        check(png_image_finish_read(&png_, nullptr, image.pixels.data(), 0, nullptr));
        for (Colour& pixel : image.pixels) {
            if (pixel.alpha == 0) pixel = {0, 0, 0, 0};
            else if (pixel.alpha != 255) pixel = pixel * Colour{pixel.alpha, pixel.alpha, pixel.alpha};
        }
        return image;
    }

private:
    void check(bool succeeded) const {
        if (!succeeded) throw std::runtime_error(png_.message);
    }

    png_image png_{};
};

}  // namespace

PendingImage PendingImage::load(const std::filesystem::path& path) {
    auto file = std::make_unique<PngFile>(path);
    // Taken before the file moves into the task. An exception from decode() reaches whoever calls
    // get() on the future.
    const PixelSize size = file->size();
    return {size, std::async(std::launch::async, [file = std::move(file)] { return file->decode(); })};
}

Image Image::halved() const {
    // A 5 by 1 image becomes 2 by 1.
    Image half = blankImage(std::max(width / 2, 1), std::max(height / 2, 1));
    SDL_SoftStretchLinear(surfaceOver(*this).get(), nullptr, surfaceOver(half).get(), nullptr);
    return half;
}

void Image::savePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> rgb(pixels.size() * 3);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, SDL_PIXELFORMAT_RGB24,
                      rgb.data(), width * 3);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // the player waits while this is written
    // Opened here, so that a failure says what the system said: a full disk, a folder that may not be
    // written.
    const auto failure = [] { return std::system_error(errno, std::generic_category()); };
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw failure();
    if (!png_image_write_to_stdio(&png, file.get(), 0, rgb.data(), 0, nullptr)) {
        if (std::ferror(file.get())) throw failure();
        throw std::runtime_error(png.message);
    }
    // Buffered bytes may be written only now, so a full disk can first show here. release() keeps
    // the smart pointer from closing the file a second time.
    if (std::fclose(file.release()) != 0) throw failure();
}

}  // namespace engine
