#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A group the size of the design area. It is placed by its corner, but scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen; see `SceneStack`.
class Scene final : public Layer {};

/// A rectangle that shades from one colour at its bottom edge to another at its top.
class GradientLayer final : public Layer {
public:
    GradientLayer(Size size, Colour bottom, Colour top);

private:
    void draw(Renderer& renderer, const Transform& toScreen, Colour tint) override;

    Colour bottom_;
    Colour top_;
};

}  // namespace engine
