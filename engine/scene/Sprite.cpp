/*
 * Draws a texture, or a left-hand share of it, at the size the sprite holds; the progress bar is
 * the same drawing with its percentage as the share.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void Sprite::setImage(const std::string& file) { setImage(textures().get(file)); }

void Sprite::setImage(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setSize(texture_->size());
}

void Sprite::swapTexture(const std::string& file) { texture_ = textures().get(file); }

const std::string& Sprite::file() const { return texture_->name(); }

void Sprite::draw(Renderer& renderer, const Transform& toScreen, Colour tint) {
    drawPart(renderer, toScreen, tint, 1);
}

void Sprite::drawPart(Renderer& renderer, const Transform& toScreen, Colour tint, float share) {
    const Size whole = texture_->size();
    // An empty picture would make the divisions below divide by zero.
    if (whole.width == 0) return;
    const Size shown{size().width * share, size().height};
    // In shares of the texture: a sprite 100 points wide, swapped to a picture of 200 and drawn at
    // 0.3, reads up to 30 / 200 = 0.15.
    Rect source{0, shown.height / whole.height, shown.width / whole.width, 0};
    if (mirrored_) std::swap(source.left, source.right);
    renderer.draw(*texture_, source, toScreen, Rect::of(shown), tint);
}

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressBar::draw(Renderer& renderer, const Transform& toScreen, Colour tint) {
    drawPart(renderer, toScreen, tint, percentage_ / 100);
}

}  // namespace engine
