/*
 * Times frames of 10,000 turning tiles in two ways: as sprites in a scene, and as quads computed
 * here and sent in one draw call. Both take their layout, picture and speed from the same helpers
 * and go through `medianFrame`, so the gap between the two figures is what the engine adds. A
 * change to one side's work must be matched in the other.
 */
#include <GLES3/gl3.h>

#include <cmath>
#include <numbers>

#include "bench/Figures.h"
#include "tests/support/Player.h"

namespace {

constexpr int kSprites = 10'000;
constexpr int kSide = 16;
constexpr float kDegreesPerSecond = 90;

// Fills rows of 100, by integer division: index 250 is column 50 of row 2, at {512, 27}. The last,
// 9999, lies at {1002, 754.5}, inside the 1024 by 768 area that the bare shader maps to the
// screen.
Vec2 placeOf(int index) { return {12 + index % 100 * 10.f, 12 + index / 100 * 7.5f}; }

engine::Image tile() { return {kSide, kSide, std::vector(kSide * kSide, Colour{200, 160, 50, 200})}; }

template <class Draw>
double medianFrame(Draw draw) {
    // Of 300 sorted times this picks number 150, counted from 0, so a few slow first frames do not
    // sway it.
    return percentile(0.5, 300, [&] {
        return millisecondsOf([&] {
            draw();
            headlessWindow()->present();
            // Waits until the GPU is done; otherwise the time might cover little more than queuing
            // the commands.
            glFinish();
        });
    });
}

/// The least that shows a textured quad.
GLuint bareProgram() {
    // `corner` holds a position and then a texture coordinate. Positions from 0 to 1024 and 0 to
    // 768 become -1 to 1, so {512, 384} is the centre.
    const char* vertex = R"(#version 300 es
        layout(location = 0) in vec4 corner;
        out vec2 texel;
        void main() { gl_Position = vec4(corner.xy / vec2(512, 384) - 1.0, 0, 1); texel = corner.zw; })";
    const char* fragment = R"(#version 300 es
        precision highp float;
        uniform sampler2D picture;
        in vec2 texel;
        out vec4 colour;
        void main() { colour = texture(picture, texel); })";
    return engine::linkProgram(vertex, fragment);
}

}  // namespace

double spritesFrame() {
    Player player;
    player.launch();
    player.settle();
    const auto scene = std::make_shared<Scene>();
    const auto texture = std::make_shared<engine::Texture>("tile", tile());
    for (int i = 0; i < kSprites; ++i) {
        Sprite* sprite = KivImage::imageAdd(scene.get(), "Splash.png");
        sprite->setImage(texture);
        sprite->setPosition(placeOf(i));
        // Starts each sprite one degree on from the one before, as `i + turned` does in the bare
        // version.
        sprite->setRotation(i);
        sprite->run(engine::forever(engine::rotateBy(1, kDegreesPerSecond)));
    }
    engine::scenes().replace(scene);
    return medianFrame([&] {
        player.step();
        engine::Engine::current().draw();
    });
}

double bareSpritesFrame() {
    const auto [width, height] = headlessWindow()->pixelSize();
    glViewport(0, 0, width, height);
    glUseProgram(bareProgram());
    engine::Texture texture("tile", tile());
    glBindTexture(GL_TEXTURE_2D, texture.handle());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<GLushort> indices;
    for (int i = 0; i < kSprites; ++i) {
        // Two triangles share corners 1 and 2: sprite 2 gets 8, 9, 10 and 10, 9, 11. The highest
        // index is 39,999; beyond 16,384 sprites a `GLushort` would wrap.
        for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(i * 4 + corner);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    // The order matters: the element buffer binding belongs to the vertex array bound at the time,
    // and `glVertexAttribPointer` records the buffer then bound to `GL_ARRAY_BUFFER`.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    // Each quad is four corners of a position and a texture coordinate, which must lie packed as
    // the four floats that the attribute reads.
    std::vector<std::array<Vec2, 8>> quads(kSprites);
    float turned = 0;
    return medianFrame([&] {
        turned += kDegreesPerSecond / kStepsPerSecond;
        for (int i = 0; i < kSprites; ++i) {
            const float radians = (i + turned) * std::numbers::pi_v<float> / 180;
            // The minus makes tiles turn clockwise as the angle grows: at 0 degrees `across` is
            // {8, 0}, at 90 it is {0, -8}. `up` is `across` turned a quarter anticlockwise.
            const Vec2 across = Vec2{std::cos(radians), -std::sin(radians)} * (kSide / 2.f);
            const Vec2 up{-across.y, across.x};
            const Vec2 p = placeOf(i);
            // Corners go bottom left, bottom right, top left, top right, the order that the
            // indices count on.
            quads[i] = {{p - across - up,
                         {0, 1},
                         p + across - up,
                         {1, 1},
                         p - across + up,
                         {0, 0},
                         p + across + up,
                         {1, 0}}};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Replaces the buffer's storage but keeps its name, so the attribute set up before the
        // loop still points at it.
        glBufferData(GL_ARRAY_BUFFER, std::ssize(quads) * sizeof(quads[0]), quads.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
    });
}
