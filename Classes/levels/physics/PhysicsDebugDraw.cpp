/*
 * Outlines a Box2D world as plain lines. `drawWorld` sets the renderer and the transform, and
 * `DebugDraw` then calls back into the overrides, which all end in `DrawSegment`, the one place
 * that uses the renderer. Shapes stay in metres until that point. The renderer is null outside
 * `drawWorld`, so no override may run at another time.
 */
#include "Classes/levels/physics/PhysicsDebugDraw.h"

#include <array>

#include "engine/render/Renderer.h"

void PhysicsDebugDraw::drawWorld(b2World& world, engine::Renderer& onto, const engine::Transform& toScreen) {
    renderer = &onto;
    // The scale acts first and `toScreen` second: at 32 pixels per metre, a point 2 metres along
    // lies at 64 before `toScreen` places it.
    metres_to_screen = toScreen * engine::Transform{{ratio, 0}, {0, ratio}, {}};
    world.DebugDraw();
    renderer = nullptr;
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) {
    const auto onScreen = [this](b2Vec2 point) {
        return metres_to_screen.apply(engine::Vec2{point.x, point.y});
    };
    // Shares run from 0 to 1 and are cut, not rounded: 0.5 gives 127. The colour's alpha is
    // dropped.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(255 * share); };
    renderer->line(onScreen(from), onScreen(to), {byte(colour.r), byte(colour.g), byte(colour.b)});
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) {
    // The remainder closes the outline: of four corners, the last segment runs from 3 back to 0.
    for (int32 i = 0; i < count; ++i) DrawSegment(corners[i], corners[(i + 1) % count], colour);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) {
    DrawPolygon(corners, count, colour);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) {
    constexpr int kSides = 24;
    std::array<b2Vec2, kSides> corners;
    // Corners lie 15 degrees apart, so corner 6 is a quarter turn from corner 0.
    for (int i = 0; i < kSides; ++i) corners[i] = centre + radius * b2Rot(2 * b2_pi * i / kSides).GetXAxis();
    DrawPolygon(corners.data(), kSides, colour);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                       const b2Color& colour) {
    DrawCircle(centre, radius, colour);
    // This spoke shows how far the body has turned, which a bare circle would hide.
    DrawSegment(centre, centre + radius * axis, colour);
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
    constexpr float kAxisMetres = 0.4f;
    DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float pixels, const b2Color& colour) {
    // The size is a diameter in pixels, while `DrawCircle` wants a radius in metres: 10 pixels at
    // a ratio of 32 give 0.15625.
    DrawCircle(point, pixels / 2 / ratio, colour);
}
