#pragma once

#include "engine/Geometry.h"

namespace engine {

/// Bits for each part of a pixel.
struct ContextAttributes {
    int red, green, blue, alpha, depth, stencil;
};

/// A surface with an OpenGL ES 3.0 context.
class View {
public:
    virtual ~View() = default;

    virtual PixelSize pixelSize() const = 0;
    /// Shows what has been drawn.
    virtual void present() = 0;
};

}  // namespace engine
