#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A picture, one design point to the pixel. A picture that cannot be loaded is empty and has no size.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file) { setImage(file); }

    /// Shows the whole of another picture, and takes its size.
    void setImage(const std::string& file);
    void setImage(std::shared_ptr<Texture> texture);
    /// Keeps the size, and shows as much of the other picture as that covers from its top-left corner.
    void swapTexture(const std::string& file);
    const std::string& file() const;

    /// Flips the picture left to right; the children and the anchor stay as they are.
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }
    bool isMirrored() const { return mirrored_; }

protected:
    void draw(Renderer& renderer, const Transform& toScreen, Colour tint) override;
    /// Draws the left-hand `share` (0 to 1) of the sprite.
    void drawPart(Renderer& renderer, const Transform& toScreen, Colour tint, float share);

private:
    std::shared_ptr<Texture> texture_;
    bool mirrored_ = false;
};

/// A picture that is uncovered from left to right.
class ProgressBar final : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    /// Held within 0 to 100.
    void setPercentage(float percentage);

private:
    void draw(Renderer& renderer, const Transform& toScreen, Colour tint) override;

    float percentage_ = 0;
};

}  // namespace engine
