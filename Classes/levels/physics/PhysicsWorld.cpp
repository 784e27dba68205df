/*
 * Keeps a Box2D world in metres for a level that works in design points. `addWall` and `addBody`
 * convert on the way in, and `syncSprites` converts back. Stepping moves bodies alone, so sprites
 * lag behind until `syncSprites` follows. Each body finds its sprite through a pointer kept in its
 * user data.
 */
#include "Classes/levels/physics/PhysicsWorld.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

Sprite* spriteOf(b2Body* body) { return reinterpret_cast<Sprite*>(body->GetUserData().pointer); }

b2FixtureDef material(float friction, float restitution, float density, int group) {
    b2FixtureDef stuff;
    stuff.friction = friction;
    stuff.restitution = restitution;
    stuff.density = density;
    stuff.filter.groupIndex = static_cast<int16>(group);
    return stuff;
}

PhysicsWorld::PhysicsWorld(b2Vec2 gravity) : world(gravity) {
    world.SetContinuousPhysics(true);
    world.SetContactListener(&contact_recorder);
    // A default definition is a static body at the origin, unturned, so wall ends in world metres
    // serve as its local coordinates too.
    const b2BodyDef at_origin;
    ground_body = world.CreateBody(&at_origin);
}

void PhysicsWorld::addWall(Vec2 from, Vec2 to, b2FixtureDef stuff) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres(from), toMetres(to));
    // Box2D clones the shape when it makes the fixture, so the local edge may go out of scope
    // afterwards.
    stuff.shape = &edge;
    ground_body->CreateFixture(&stuff);
}

b2Fixture* PhysicsWorld::addBody(Sprite* sprite, Vec2 position, const b2Shape& shape, b2FixtureDef stuff) {
    if (sprite) sprite->setPosition(position);
    b2BodyDef body;
    body.type = b2_dynamicBody;
    // Without this, continuous collision would hold a fast body back from static ones, but let it
    // pass through other dynamic ones.
    body.bullet = true;
    body.position = toMetres(position);
    body.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    stuff.shape = &shape;
    return world.CreateBody(&body)->CreateFixture(&stuff);
}

void PhysicsWorld::step(float seconds) { world.Step(seconds, kVelocityIterations, kPositionIterations); }

void PhysicsWorld::syncSprites() {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        Sprite* sprite = spriteOf(body);
        if (!sprite) continue;
        sprite->setPosition(toPixels(body->GetPosition()));
        // Sprites turn clockwise, bodies the other way.
        sprite->setRotation(-body->GetAngle() * kDegreesPerRadian);
    }
}
