/*
 * Lays text out at once when the text or box changes, but paints it only when it is drawn. Changes
 * of style drop the painted texture and keep the layout.
 */
#include "engine/scene/Label.h"

#include "engine/Engine.h"

namespace engine {

Label::Label(std::string text, std::string font, float points)
    : text_(std::move(text)), style_{.font = std::move(font), .points = points} {
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setTextColour(Colour colour) {
    style_.colour = colour;
    texture_.reset();
}

void Label::setOutline(Colour colour, float width) {
    style_.outlineColour = colour;
    style_.outlineWidth = width;
    texture_.reset();
}

void Label::setAlignment(Alignment alignment) {
    style_.alignment = alignment;
    texture_.reset();
}

void Label::setBox(Size box) {
    box_ = box;
    layOut();
}

void Label::layOut() {
    // Without a box there is no width to wrap to, and the node takes the size of its text.
    block_ = Engine::current().fonts.layOut(text_, style_, box_ ? std::optional(box_->width) : std::nullopt);
    setSize(box_.value_or(block_.size));
    texture_.reset();
}

void Label::draw(Renderer& renderer, const Transform& toScreen, Colour tint) {
    if (block_.size.width == 0 || !renderer.canSee(toScreen.apply(Rect::of(size())))) return;
    if (!texture_ || density_ != renderer.density()) {
        density_ = renderer.density();
        texture_ = std::make_shared<Texture>(text_, Engine::current().fonts.paint(block_, style_, density_));
    }
    // The painted text has an even margin all round, so it goes by its centre.
    const float slack = style_.alignment == Alignment::Centre ? size().width - block_.size.width : 0;
    // A 120 x 20 block centred in a 200 x 50 box has a slack of 80, so its centre is at (100, 40)
    // and its top touches the box's.
    const Vec2 centre = block_.size.centre() + Vec2{slack / 2, size().height - block_.size.height};
    // The texture has `density_` pixels to a point, so dividing by that gives points again.
    const Vec2 half = texture_->size().centre() * (1.f / density_);
    renderer.draw(*texture_, Renderer::kWholeTexture, toScreen,
                  {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}, tint);
}

}  // namespace engine
