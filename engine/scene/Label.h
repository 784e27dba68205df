#pragma once

#include <optional>
#include <string>

#include "engine/render/Fonts.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Text. It is white until it is given a text colour; the node's colour then tints text and outline alike.
class Label final : public Node {
public:
    /// `font` is a font file among the assets or, without an extension, the name of a system font.
    Label(std::string text, std::string font, float points);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setTextColour(Colour colour);
    void setOutline(Colour colour, float width);
    void setAlignment(Alignment alignment);
    const TextStyle& style() const { return style_; }
    /// Fixes the label's size. The text wraps to the box's width and hangs from its top.
    void setBox(Size box);
    /// The room that the lines take, which a box does not limit.
    Size textSize() const { return block_.size; }

private:
    void layOut();
    void draw(Renderer& renderer, const Transform& toScreen, Colour tint) override;

    std::string text_;
    TextStyle style_;
    std::optional<Size> box_;
    TextBlock block_;
    std::shared_ptr<Texture> texture_;  // painted when first drawn, and again when the view's density changes
    int density_ = 0;
};

}  // namespace engine
