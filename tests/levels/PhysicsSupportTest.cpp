/*
 * Tests the helpers between Box2D and the sprites: the world that moves bodies in metres, the
 * recorder of touching fixtures, the outline drawing and the sprite that notes its next position.
 * Bodies are given a velocity, simulate steps the world and then copies the result to the sprites,
 * and the tests compare points on the screen. A metre is 32 points throughout, so a ball of radius
 * 1 reaches 32 points from its middle.
 */
#include "Classes/levels/physics/GameSprite.h"
#include "Classes/levels/physics/PhysicsDebugDraw.h"
#include "Classes/levels/physics/PhysicsWorld.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsSupport : public EngineTest {
protected:
    /// A metre in radius.
    b2Fixture* addBall(Vec2 position) {
        b2CircleShape circle;
        circle.m_radius = 1;
        // The scene holds the sprite, and the physics world links it to the body so that spriteOf
        // can find it again.
        Sprite* sprite = scene->add(std::make_shared<Sprite>("L18_Ball_Shadow.png"));
        return physics.addBody(sprite, position, circle, material(0, 0, 1));
    }

    void simulate(double seconds) {
        for (int i = 0; i < stepsIn(seconds); ++i) physics.step(1.f / kStepsPerSecond);
        // Sprites are brought up to date once, after the last step; until then they show where the
        // bodies were before.
        physics.syncSprites();
    }

    PhysicsWorld physics{{0, 0}};
};

TEST_F(PhysicsSupport, ASpriteFollowsItsBodyInPointsAndClockwiseDegrees) {
    b2Body* ball = addBall({100, 200})->GetBody();
    ball->SetLinearVelocity({2, -1});
    ball->SetAngularVelocity(b2_pi / 2);
    simulate(1);
    // With nothing to slow it, the ball covers 2 m right and 1 m down in a second: 100 + 64 and
    // 200 - 32. A quarter turn counter-clockwise in Box2D is -90 for a sprite.
    EXPECT_THAT(spriteOf(ball)->position(), IsNear(164, 168));
    EXPECT_NEAR(spriteOf(ball)->rotation(), -90, 0.01);
}

TEST_F(PhysicsSupport, AWallStopsFastBodiesOnBothSidesAndTheRecorderListsThemWhileTheyTouch) {
    physics.addWall({500, 0}, {500, 768});
    b2Fixture* wall = physics.ground_body->GetFixtureList();
    b2Fixture* near = addBall({700, 100});
    // This ball starts 500 points from the wall and the other 200, so the other touches first and
    // heads the list of contacts.
    b2Fixture* far = addBall({0, 600});
    near->GetBody()->SetLinearVelocity({-100, 0});
    far->GetBody()->SetLinearVelocity({100, 0});
    EXPECT_THAT(physics.contact_recorder.contacts, IsEmpty());

    simulate(0.3);
    // A resting ball's middle is one radius from the wall: 500 + 32 on the right, 500 - 32 on the
    // left.
    EXPECT_NEAR(spriteOf(near->GetBody())->x(), 532, 1);
    EXPECT_NEAR(spriteOf(far->GetBody())->x(), 468, 1);
    EXPECT_THAT(physics.contact_recorder.contacts,
                ElementsAre(ContactData{wall, near}, ContactData{wall, far}));

    near->GetBody()->SetLinearVelocity({5, 0});
    simulate(0.1);
    EXPECT_THAT(physics.contact_recorder.contacts, ElementsAre(ContactData{wall, far}));

    // The pair is stored the other way round, so the end of the contact between wall and far finds
    // no equal record and must leave this one alone.
    physics.contact_recorder.contacts = {{far, wall}};
    far->GetBody()->SetLinearVelocity({-5, 0});
    simulate(0.1);
    EXPECT_THAT(physics.contact_recorder.contacts, ElementsAre(ContactData{far, wall}))
        << "an unrecorded pair ended";

    far->GetBody()->SetLinearVelocity({5, 0});
    // The ball was moving away for 0.1 s, so 0.2 s at the same speed brings it back to the wall,
    // which records {wall, far} anew before the copy is added.
    simulate(0.2);
    physics.contact_recorder.contacts.push_back({wall, far});
    far->GetBody()->SetLinearVelocity({-5, 0});
    simulate(0.1);
    EXPECT_THAT(physics.contact_recorder.contacts,
                ElementsAre(ContactData{far, wall}, ContactData{wall, far}))
        << "only the first of two equal records ended";
}

TEST_F(PhysicsSupport, TheDebugDrawingOutlinesBodiesInTheSpaceOfItsNode) {
    struct Outlines : Node {
        explicit Outlines(b2World& shown) : world(shown) {
            pen.SetFlags(b2Draw::e_shapeBit);
            world.SetDebugDraw(&pen);
        }
        void draw(engine::Renderer& renderer, const engine::Transform& toScreen, Colour) override {
            pen.drawWorld(world, renderer, toScreen);
        }
        b2World& world;
        PhysicsDebugDraw pen{PIXELS_PER_METRE};
    } outlines(physics.world);
    // The half point puts the lines in the middle of a pixel: the wall is drawn at 200 + 100.5,
    // within pixel 300.
    outlines.setPosition({100.5f, 0.5f});
    physics.addWall({200, 0}, {200, 768});
    addBall({400, 384});

    const engine::Image image = running.snapshot(outlines);
    std::vector<int> lit;
    for (int x = 0; x < image.width; ++x) {
        if (image.at(x, 380) != engine::kBlack) lit.push_back(x);
    }
    // The ball's middle moves to about 500, so its outline crosses the row at 468 and 532, and its
    // inside stays black.
    EXPECT_THAT(lit, ElementsAre(300, 468, 532));
}

TEST_F(PhysicsSupport, AGameSpriteNotesItsPositionAndMayLackItsPicture) {
    const Ref<GameSprite> sprite = GameSprite::gameSpriteWidthFile("L18_Ball_Shadow.png");
    sprite->setNextPosition({1, 2});
    EXPECT_EQ(sprite->position(), Vec2{});
    sprite->setX(30);
    // Moving the sprite replaces the whole note with the real position: y is 0 again, not the 2
    // noted before.
    EXPECT_EQ(sprite->getNextPosition(), (Vec2{30, 0}));

    expectedMissing = {"nothing.png"};
    const Ref<GameSprite> empty = GameSprite::gameSpriteWidthFile("nothing.png");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->size().width, 0);
}

}  // namespace
