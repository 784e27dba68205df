#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"

namespace engine {

class Files;

/// A picture to draw with. It moves to the graphics card, with mipmaps, when it is first drawn.
class Texture {
public:
    Texture(std::string name, Image image);
    /// `files` is told if the picture turns out to be damaged; it is then drawn as nothing.
    Texture(std::string name, PendingImage pending, Files& files);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    Size size() const { return {static_cast<float>(size_.width), static_cast<float>(size_.height)}; }
    /// The OpenGL name. Needs a current context, and may change the bound texture.
    unsigned handle();

private:
    Image takeImage();

    std::string name_;
    PixelSize size_;
    Image image_;
    std::future<Image> pending_;
    Files* files_ = nullptr;
    unsigned handle_ = 0;
};

class TextureCache {
public:
    explicit TextureCache(Files& files) : files_(files) {}

    /// Never null: a picture that cannot be loaded is reported, and comes back empty.
    std::shared_ptr<Texture> get(const std::string& file);
    /// Frees the pictures that nothing uses any more.
    void purge();
    bool holds(const std::string& file) const { return textures_.contains(file); }

private:
    Files& files_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
