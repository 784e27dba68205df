#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The OpenGL name of a program made of the two shaders. Throws when the driver refuses them.
unsigned linkProgram(const char* vertexShader, const char* fragmentShader);

/// Draws quads with OpenGL ES 3.0, in design points, each over those before it. Quads with one texture share
/// a draw call where that changes no pixel, and those off the screen are dropped. Needs a current context.
class Renderer {
public:
    using Painter = std::function<void(Renderer&)>;
    /// Texture coordinates run down from the picture's top-left corner.
    static constexpr Rect kWholeTexture{0, 1, 1, 0};

    Renderer();
    ~Renderer();

    void fit(Size design, PixelSize view);
    PixelSize viewSize() const { return view_; }
    /// Pixels of the view to one design point, rounded up.
    int density() const;

    /// Clears the view to black and lets `paint` draw on it.
    void drawToView(const Painter& paint);
    /// The same on an offscreen target, whose pixels are returned. May be called while painting.
    Image capture(PixelSize size, const Painter& paint);

    // For painters

    bool canSee(const Rect& onScreen) const { return onScreen.intersects(Rect::of(design_)); }
    void draw(Texture& texture, const Rect& source, const Transform& toScreen, const Rect& target,
              Colour tint);
    void fill(const Transform& toScreen, const Rect& target, Colour bottom, Colour top);
    /// One point wide.
    void line(Vec2 fromOnScreen, Vec2 toOnScreen, Colour colour);

    /// What the last `drawToView` or `capture` sent to the card.
    struct Counts {
        int quads = 0;
        int drawCalls = 0;
    };
    Counts counts() const { return counts_; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 source;
        Colour colour;
    };
    using Quad = std::array<Vertex, 4>;
    struct Batch {
        Texture* texture;
        int quads;
    };
    /// Of the quad with the same index.
    struct Placing {
        Rect box;
        std::size_t batch;
    };
    struct Target {
        unsigned framebuffer = 0;
        PixelSize size;
    };

    void paintOn(Target target, const Painter& paint);
    void bind(Target target);
    void queue(Texture& texture, const Rect& source, const Transform& toScreen, const Rect& target,
               Colour bottom, Colour top);
    std::size_t batchFor(Texture& texture, const Rect& box);
    const std::vector<Quad>& quadsByBatch();
    void flush();

    Size design_;
    PixelSize view_;
    Target target_;
    Texture white_;
    std::vector<Quad> quads_;
    std::vector<Placing> placings_;
    std::vector<Batch> batches_;
    std::vector<Quad> sorted_;
    Counts counts_;
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int toClipSpace_ = 0;
};

}  // namespace engine
