// The air hockey table's physics: walls, paddles, puck, and the joints by which fingers pull the paddles.

#include <algorithm>
#include <utility>

#include "Classes/levels/GlowHockey.h"
#include "Classes/levels/physics/GameSprite.h"

namespace {

constexpr float kBottom = 155, kTop = 650;
constexpr float kMouthBottom = 250, kMouthTop = 475;

constexpr int kSolid = 0;
/// Fixtures of one negative group pass through each other: a wall in the puck's group stops only paddles.
constexpr int kPuckGroup = -10;

struct Wall {
    Vec2 from, to;
    int group;
};

/// One end of the table; x is measured inward from the screen's edge.
constexpr std::array<Wall, 6> kEndWalls{{
    {{0, 0}, {0, kMouthBottom}, kSolid},
    {{0, kMouthTop}, {0, 768}, kSolid},
    {{15, kMouthBottom}, {15, kMouthTop}, kPuckGroup},
    // The crease, which keeps a mouse out of its own goal.
    {{25, 0}, {25, 250}, kPuckGroup},
    {{25, 250}, {55, 435}, kPuckGroup},
    {{55, 435}, {55, 768}, kPuckGroup},
}};

float leftEnd() { return -edgeMargin(); }
float rightEnd() { return 1024 + edgeMargin(); }

}  // namespace

void GlowHockey::addWalls() {
    for (const auto& [from, to, group] : kEndWalls) {
        createEdge({leftEnd() + from.x, from.y}, {leftEnd() + to.x, to.y}, group);
        createEdge({rightEnd() - from.x, from.y}, {rightEnd() - to.x, to.y}, group);
    }
    for (float y : {kTop, kBottom}) createEdge({leftEnd(), y}, {rightEnd(), y}, kSolid);
    createEdge({kCentreLineX, 0}, {kCentreLineX, 768}, kPuckGroup);
}

void GlowHockey::createEdge(Vec2 from, Vec2 to, int group) {
    physics.addWall(from, to, material(0.2f, 0, 0, group));
}

void GlowHockey::addPaddle(Side& side, int depth) {
    Sprite* sprite = add(GameSprite::gameSpriteWidthFile("L18_Ball_Shadow.png"), depth);
    sprite->setScale(1.6f, 2.2f);
    sprite->setVisible(false);
    b2PolygonShape box;
    box.SetAsBox(1.6f, 2.5f);
    side.paddle_fixture = physics.addBody(sprite, side.start, box, material(0.3f, 0, 1.1f));
    side.paddle_body = side.paddle_fixture->GetBody();
    side.paddle_body->SetLinearDamping(8);
    side.paddle_body->SetFixedRotation(true);
}

void GlowHockey::addPuck() {
    puck = KivImage::imageAdd(this, "L18_Ball.png", 0, 0, 1);
    puck->setScale(0.8f);
    b2CircleShape disc;
    disc.m_radius = puck->boundingBox().width() / 2 / PIXELS_PER_METRE;
    puck_fixture = physics.addBody(puck, kFaceOff, disc, material(2, 0.9f, 0.5f, kPuckGroup));
    puck_body = puck_fixture->GetBody();
    puck_body->SetLinearDamping(0.55f);
    puck_body->SetAngularDamping(0.5f);
}

void GlowHockey::startDrag(Side& side, b2Vec2 finger, int touch_id) {
    b2MouseJointDef pull;
    pull.bodyA = physics.ground_body;
    pull.bodyB = side.paddle_body;
    pull.target = finger;
    pull.collideConnected = true;  // the walls belong to the ground body
    pull.maxForce = side.paddle_body->GetMass() * 10000;
    // So stiff a spring that the paddle does not trail behind the finger.
    b2LinearStiffness(pull.stiffness, pull.damping, 100000, 0.1f, pull.bodyA, pull.bodyB);
    side.joint = static_cast<b2MouseJoint*>(physics.world.CreateJoint(&pull));
    side.touch_id = touch_id;
    side.paddle_body->SetAwake(true);
}

void GlowHockey::endDrag(Side& side) {
    if (side.joint) physics.world.DestroyJoint(std::exchange(side.joint, nullptr));
}

void GlowHockey::stepTable(float seconds) {
    physics.step(seconds);
    keepPuckOnTable();
    physics.syncSprites();
    stopPaddles();  // a paddle never coasts
}

/// A finger pulls hard enough to crush the puck into a wall, which would lose it or count as a goal.
void GlowHockey::keepPuckOnTable() {
    const float radius = puck_fixture->GetShape()->m_radius * PIXELS_PER_METRE;
    const Vec2 spot = toPixels(puck_body->GetPosition());
    Vec2 kept{spot.x, std::clamp(spot.y, kBottom + radius, kTop - radius)};
    const bool faces_a_goal = kept.y > kMouthBottom && kept.y < kMouthTop;
    if (!faces_a_goal) kept.x = std::clamp(spot.x, leftEnd() + radius, rightEnd() - radius);
    if (kept != spot) puck_body->SetTransform(toMetres(kept), puck_body->GetAngle());
}

void GlowHockey::stopPaddles() {
    for (Side* side : {&red, &gray}) side->paddle_body->SetLinearVelocity(b2Vec2_zero);
}

/// A paddle that only leans on the puck makes no sound.
bool GlowHockey::isPuckBeingStruck() const {
    const auto isPaddleOnPuck = [this](ContactData contact) {
        const auto has = [&](b2Fixture* piece) {
            return contact.fixtureA == piece || contact.fixtureB == piece;
        };
        return has(puck_fixture) && (has(red.paddle_fixture) || has(gray.paddle_fixture));
    };
    const b2Vec2 speed = b2Abs(puck_body->GetLinearVelocity());
    return std::max(speed.x, speed.y) > 1.5f &&
           std::ranges::any_of(physics.contact_recorder.contacts, isPaddleOnPuck);
}

void GlowHockey::resetTable() {
    for (Side* side : {&red, &gray}) {
        endDrag(*side);  // a finger may have come down during the goal show
        putAtRest(side->paddle_body, side->start);
    }
    putAtRest(puck_body, kFaceOff);
}

void GlowHockey::putAtRest(b2Body* body, Vec2 spot) {
    body->SetLinearVelocity(b2Vec2_zero);
    body->SetAngularVelocity(0);
    body->SetTransform(toMetres(spot), 0);
}
