#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/platform/Files.h"

namespace engine {

Texture::Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) {}

Texture::~Texture() {
    if (handle_) glDeleteTextures(1, &handle_);
}

unsigned Texture::handle() {
    if (handle_) return handle_;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The mipmaps are made here: without a graphics card, the driver takes many times as long over them.
    const int levels = std::bit_width(static_cast<unsigned>(std::max(image_.width, image_.height)));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image_.width, image_.height);
    Image mipmap = std::exchange(image_, {image_.width, image_.height, {}});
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
    if (!texture) texture = std::make_shared<Texture>(file, files_.load(file, Image::load));
    return texture;
}

void TextureCache::purge() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
