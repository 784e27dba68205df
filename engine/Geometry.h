#pragma once

#include <cstdint>

namespace engine {

/// A point or an offset in design points; y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr bool contains(Vec2 p) const {
        return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    }
    constexpr bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

/// Maps one space into another: where its two axes point, and where its origin lies.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }
    /// The upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;
    /// The point that maps to `point`; infinitely far away when the space is scaled to nothing.
    Vec2 undo(Vec2 point) const;
    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
    friend constexpr Colour operator*(Colour a, Colour b) {
        const auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue), mix(a.alpha, b.alpha)};
    }
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};

}  // namespace engine
