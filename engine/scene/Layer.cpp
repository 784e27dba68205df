/*
 * Gives a layer the size of the design area, which a gradient then replaces with its own before
 * filling it.
 */
#include "engine/scene/Layer.h"

#include "engine/Engine.h"

namespace engine {

Layer::Layer() {
    placedByCorner_ = true;
    setSize(designSize());
}

GradientLayer::GradientLayer(Size size, Colour bottom, Colour top) : bottom_(bottom), top_(top) {
    setSize(size);
}

void GradientLayer::draw(Renderer& renderer, const Transform& toScreen, Colour tint) {
    renderer.fill(toScreen, Rect::of(size()), bottom_ * tint, top_ * tint);
}

}  // namespace engine
