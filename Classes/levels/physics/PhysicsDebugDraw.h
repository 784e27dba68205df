#pragma once

#include <box2d/box2d.h>

#include "engine/Geometry.h"

namespace engine {
class Renderer;
}

/// Outlines what a world holds, as far as the flags ask for it. Install it with `b2World::SetDebugDraw`.
class PhysicsDebugDraw final : public b2Draw {
public:
    explicit PhysicsDebugDraw(float pixels_per_metre) : ratio(pixels_per_metre) {}

    /// Call from the `draw` of the node in whose space `world` lies.
    void drawWorld(b2World& world, engine::Renderer& onto, const engine::Transform& toScreen);

private:
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) override;
    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override;
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& colour) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& colour) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float pixels, const b2Color& colour) override;

    float ratio;
    // Only during `drawWorld`.
    engine::Renderer* renderer = nullptr;
    engine::Transform metres_to_screen;
};
