#pragma once

#include <box2d/box2d.h>

#include <vector>

/// Two fixtures that touch, in the order in which Box2D reports them. The world owns both.
struct ContactData {
    b2Fixture* fixtureA = nullptr;
    b2Fixture* fixtureB = nullptr;

    friend bool operator==(ContactData, ContactData) = default;
};

/// Keeps the list of what touches what. A world must not be changed during its step, so a level reads the
/// list afterwards instead of acting on each contact as it comes.
class CContactListener final : public b2ContactListener {
public:
    /// In the order in which they began.
    std::vector<ContactData> contacts;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
};
