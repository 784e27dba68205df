/*
 * Draws tinted, textured quads, gathering those of one texture into shared draw calls without
 * changing what covers what. Pictures, fills and lines all end in queue(), which works out the
 * corners, skips quads out of view and assigns the rest to batches; flush() uploads them and draws
 * batch by batch. paintOn() frames this: it binds and clears a target, runs the painter and
 * flushes. Quads and texture pointers wait in memory until a flush, so textures must live that
 * long, and a change of target needs a flush first.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kMostQuads = 16384;        // all that 16-bit indices reach
constexpr std::size_t kMostQuadsToSearch = 512;  // beyond this, looking for a batch costs more than it saves

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 colour;
uniform vec4 toClipSpace;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
    texel = source;
    tint = vec4(colour.rgb * colour.a, colour.a);
})";

// The bias leans to the larger mipmap, which keeps thin outlines crisp on a much-reduced picture.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 colour;
void main() { colour = texture(picture, texel, -0.5) * tint; })";

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        // Corners run bottom left, bottom right, top left, top right, as queue() writes them. Quad
        // 1 gives 4, 5, 6 and 6, 5, 7: two triangles that share a diagonal.
        for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

void describeAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Types other than float are normalized, so a colour byte of 255 reads as 1.0. The offset
    // counts from the start of the buffer that is bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

}  // namespace

unsigned linkProgram(const char* vertexShader, const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (auto [kind, text] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader, which lives on while it is attached to the program. A compile
        // error is not looked at here and shows up as a failed link.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot run OpenGL ES 3.0 shaders");
    return program;
}

Renderer::Renderer() : white_("", {1, 1, {kWhite}}), program_(linkProgram(kVertexShader, kFragmentShader)) {
    toClipSpace_ = glGetUniformLocation(program_, "toClipSpace");
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, source));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
    const std::vector<GLushort> indices = quadIndices();
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers this binding, so it must be bound already; bind() later brings
    // the indices back through the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void Renderer::fit(Size design, PixelSize view) {
    design_ = design;
    view_ = view;
}

int Renderer::density() const {
    // A 1280 by 768 design on a 2560 by 1600 view has ratios of 2 and 2.08, so the density is 3.
    return static_cast<int>(
        std::ceil(std::max({view_.width / design_.width, view_.height / design_.height, 1.f})));
}

void Renderer::drawToView(const Painter& paint) { paintOn({0, view_}, paint); }

Image Renderer::capture(PixelSize size, const Painter& paint) {
    // What is queued so far belongs to the interrupted target, and must be drawn before the
    // framebuffer changes.
    flush();
    const Target interrupted = target_;
    GLuint storage = 0;
    GLuint framebuffer = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    paintOn({framebuffer, size}, paint);
    Image image{size.width, size.height,
                std::vector<Colour>(static_cast<std::size_t>(size.width) * size.height)};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    bind(interrupted);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    return image;
}

void Renderer::paintOn(Target target, const Painter& paint) {
    counts_ = {};
    bind(target);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    paint(*this);
    flush();
}

void Renderer::bind(Target target) {
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.width, target.size.height);
    glUseProgram(program_);
    // Offscreen targets are drawn upside down, so that they read back top row first.
    const float up = target.framebuffer ? -1 : 1;
    // In a design 768 high, y = 768 lands on 1 in the view but on -1 offscreen, which is the row
    // that glReadPixels returns first.
    glUniform4f(toClipSpace_, 2 / design_.width, 2 * up / design_.height, -1, -up);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnable(GL_BLEND);
    // The source factor is one because pictures and tints are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::draw(Texture& texture, const Rect& source, const Transform& toScreen, const Rect& target,
                    Colour tint) {
    if (texture.size().width > 0) queue(texture, source, toScreen, target, tint, tint);
}

void Renderer::fill(const Transform& toScreen, const Rect& target, Colour bottom, Colour top) {
    queue(white_, kWholeTexture, toScreen, target, bottom, top);
}

void Renderer::line(Vec2 fromOnScreen, Vec2 toOnScreen, Colour colour) {
    const Vec2 along = toOnScreen - fromOnScreen;
    // A line without length has no direction, and its length is divided by below.
    if (along == Vec2{}) return;
    const Vec2 across = Vec2{-along.y, along.x} * (1 / along.length());
    // From (0, 0) to (10, 0), along is (10, 0) and across is (0, 1): a quad 10 long and one design
    // unit thick, centred on the line.
    fill({along, across, fromOnScreen}, {0, -0.5f, 1, 0.5f}, colour, colour);
}

void Renderer::queue(Texture& texture, const Rect& source, const Transform& toScreen, const Rect& target,
                     Colour bottom, Colour top) {
    const Vec2 corner = toScreen.apply(Vec2{target.left, target.bottom});
    const Vec2 across = toScreen.xAxis * target.width();
    const Vec2 up = toScreen.yAxis * target.height();
    const Vec2 centre = corner + (across + up) * 0.5f;
    // Half the size of the upright box round a turned quad. A 10 by 10 square turned by 45 degrees
    // has across (7.07, 7.07) and up (-7.07, 7.07), so it reaches 7.07 each way.
    const Vec2 reach = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} * 0.5f;
    const Rect box{centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y};
    if (!canSee(box)) return;

    // Has to come before batchFor(), since a flush discards the batches that the returned index
    // refers to.
    if (quads_.size() == kMostQuads) flush();
    const std::size_t batch = batchFor(texture, box);
    ++batches_[batch].quads;
    // Entry i here describes quad i, so the two lists must grow together.
    placings_.push_back({box, batch});
    quads_.push_back({{
        {corner, {source.left, source.bottom}, bottom},
        {corner + across, {source.right, source.bottom}, bottom},
        {corner + up, {source.left, source.top}, top},
        {corner + across + up, {source.right, source.top}, top},
    }});
}

/// A quad may join an earlier batch of its texture if it touches nothing that is drawn after that batch. A
/// crowd of puppets then takes about as many draw calls as one.
std::size_t Renderer::batchFor(Texture& texture, const Rect& box) {
    const std::size_t count = batches_.size();
    if (count > 0 && batches_.back().texture == &texture) return count - 1;
    // Searches from the newest batch back and stops at the first one of this texture, because a
    // quad that blocks it would block an older batch too. With batches of A and then B, a new quad
    // of A joins the first only if its box meets no quad of B.
    for (std::size_t batch = quads_.size() <= kMostQuadsToSearch ? count : 0; batch-- > 0;) {
        if (batches_[batch].texture != &texture) continue;
        const auto wouldCover = [&](const Placing& other) {
            return other.batch > batch && other.box.intersects(box);
        };
        if (std::ranges::none_of(placings_, wouldCover)) return batch;
        break;
    }
    batches_.push_back({&texture, 0});
    return count;
}

const std::vector<Renderer::Quad>& Renderer::quadsByBatch() {
    if (std::ranges::is_sorted(placings_, {}, &Placing::batch)) return quads_;
    // A counting sort that keeps the queued order within a batch. For quads in batches 0, 1, 0,
    // next starts as 0, 2, 3, and the quads go to slots 0, 2 and 1.
    std::vector<std::size_t> next{0};
    for (const Batch& batch : batches_) next.push_back(next.back() + batch.quads);
    sorted_.resize(quads_.size());
    for (std::size_t i = 0; i < quads_.size(); ++i) sorted_[next[placings_[i].batch]++] = quads_[i];
    return sorted_;
}

void Renderer::flush() {
    if (quads_.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, std::ssize(quads_) * sizeof(Quad), quadsByBatch().data(), GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, batch.texture->handle());
        // Batches lie end to end in the buffer: one that starts at quad 3 reads its indices from
        // byte 3 * 6 * 2 = 36.
        glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(first * 6 * sizeof(GLushort)));
        first += batch.quads;
    }
    // Added up, as one painting may flush several times; paintOn() resets the counts.
    counts_.quads += static_cast<int>(quads_.size());
    counts_.drawCalls += static_cast<int>(batches_.size());
    quads_.clear();
    placings_.clear();
    batches_.clear();
}

}  // namespace engine
