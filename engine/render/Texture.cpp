/*
 * Moves pictures to the graphics card on first use and shares them by file name. A texture starts
 * with a finished image or with a future; the first call for its handle takes the pixels, uploads
 * every mipmap level and stores the OpenGL name that later calls return.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/platform/Files.h"

namespace engine {

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)), size_{image.width, image.height}, image_(std::move(image)) {}

Texture::Texture(std::string name, PendingImage pending, Files& files)
    : name_(std::move(name)), size_(pending.size), pending_(std::move(pending.image)), files_(&files) {}

Texture::~Texture() {
    // 0 means never uploaded, so such a texture needs no context to be destroyed.
    if (handle_) glDeleteTextures(1, &handle_);
}

// Works only once, since either path gives the pixels away. The future's `get` waits if loading
// has not finished.
Image Texture::takeImage() {
    if (!pending_.valid()) return std::move(image_);
    try {
        return pending_.get();
    } catch (const std::exception& error) {
        files_->report(name_, error.what());
        return {1, 1, {Colour{0, 0, 0, 0}}};
    }
}

unsigned Texture::handle() {
    if (handle_) return handle_;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The mipmaps are made here: without a graphics card, the driver takes many times as long over them.
    Image mipmap = takeImage();
    // One level for each halving of the longer side down to 1: 640 x 480 gives 10.
    const int levels = std::bit_width(static_cast<unsigned>(std::max(mipmap.width, mipmap.height)));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, mipmap.width, mipmap.height);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) mipmap = mipmap.halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, mipmap.width, mipmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        mipmap.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return handle_;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    std::shared_ptr<Texture>& texture = textures_[file];
    if (!texture) texture = std::make_shared<Texture>(file, files_.load(file, PendingImage::load), files_);
    return texture;
}

void TextureCache::purge() {
    // A count of 1 is the cache's own reference. Dropping an uploaded texture calls OpenGL, so a
    // context must be current.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
