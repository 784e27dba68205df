#pragma once

#include "Classes/kit/Types.h"
#include "Classes/levels/physics/CContactListener.h"

/// Box2D is tuned for things of about a metre, so design points are scaled on the way in and out.
inline constexpr float PIXELS_PER_METRE = 32;

inline b2Vec2 toMetres(Vec2 point) { return {point.x / PIXELS_PER_METRE, point.y / PIXELS_PER_METRE}; }
inline Vec2 toPixels(b2Vec2 point) { return {point.x * PIXELS_PER_METRE, point.y * PIXELS_PER_METRE}; }

/// The sprite that the body drives; null for the ground.
Sprite* spriteOf(b2Body* body);

/// Box2D's default material is `material(0.2f, 0, 0)`. Two fixtures of one negative group never collide.
b2FixtureDef material(float friction, float restitution, float density, int group = 0);

/// A level's Box2D world, whose bodies drive sprites. Points are design points in the level's layer.
class PhysicsWorld {
public:
    /// `gravity` is in metres per second squared.
    explicit PhysicsWorld(b2Vec2 gravity);
    PhysicsWorld(const PhysicsWorld&) = delete;

    /// A two-sided edge of the ground body.
    void addWall(Vec2 from, Vec2 to, b2FixtureDef stuff = {});
    /// A dynamic body of one fixture, which no speed takes through a wall or another body. `sprite` goes to
    /// `position` at once, and must stay for as long as the world is stepped. `shape` is in metres.
    b2Fixture* addBody(Sprite* sprite, Vec2 position, const b2Shape& shape, b2FixtureDef stuff);

    void step(float seconds);
    /// Puts every body's sprite where the body is, and turns it as the body is turned.
    void syncSprites();

    // The recorder comes first, so that it outlives the world that calls it.
    CContactListener contact_recorder;
    b2World world;
    b2Body* ground_body = nullptr;
};
