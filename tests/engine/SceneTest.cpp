/*
 * Checks how nodes are placed and found by tag, how their actions run, and how changes to the
 * stack of scenes take effect. The tests work on the running scene that their base fixture holds,
 * and those of scene changes bring in further scenes. They step or wait after asking for a change,
 * before they look at its outcome.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::FieldsAre;
using testing::FloatNear;

// The fields are matched by position, so this relies on the box type declaring left, bottom, right
// and top in that order.
auto IsBox(float left, float bottom, float right, float top) {
    return FieldsAre(FloatNear(left, 0.01f), FloatNear(bottom, 0.01f), FloatNear(right, 0.01f),
                     FloatNear(top, 0.01f));
}

class Scenes : public EngineTest {
protected:
    /// 40 x 20.
    static Node* addBox(Node* parent, Vec2 position) {
        Node* box = parent->add(std::make_shared<Node>());
        box->setSize({40, 20});
        box->setPosition(position);
        return box;
    }

    /// Its x counts the steps that it has lived.
    static Node* addWalker(Node* parent) {
        Node* walker = parent->add(std::make_shared<Node>());
        // 6000 points in 100 seconds make 60 a second, one for each of 60 steps. The first step
        // only starts the move, so 11 steps bring x to 10.
        walker->run(moveBy(100, {6000, 0}));
        return walker;
    }

    Ref<Scene> second = std::make_shared<Scene>();
    Ref<Scene> third = std::make_shared<Scene>();
};

TEST_F(Scenes, ALayerIsPlacedByItsCornerButScalesAndTurnsAboutItsCentre) {
    Layer* layer = scene->add(std::make_shared<Layer>());
    layer->setPosition({10, 20});
    EXPECT_THAT(layer->toScreen({0, 0}), IsNear(10, 20));
    layer->setScale(0.5f);
    layer->setRotation(90);
    // The centre stays at 10 + 512, 20 + 384. A point 100 to its right comes to lie 50 below it,
    // halved and turned clockwise: 404 - 50 = 354.
    EXPECT_THAT(layer->toScreen({512, 384}), IsNear(522, 404));
    EXPECT_THAT(layer->toScreen({612, 384}), IsNear(522, 354));
    EXPECT_THAT(layer->toLocal({522, 354}), IsNear(612, 384));
}

TEST_F(Scenes, ChildrenArePlacedFromTheCornerAndBoxesAreInTheParentsSpace) {
    Node* parent = addBox(scene.get(), {500, 500});
    Node* box = addBox(parent, {100, 50});
    // The parent is anchored at its centre, so its corner is at 480, 490, and the child's position
    // counts from there.
    EXPECT_THAT(centreOf(box), IsNear(580, 540));

    box->setVisible(false);
    box->setAnchor({0, 0});
    EXPECT_THAT(box->boundingBox(), IsBox(100, 50, 140, 70));
    // Boxes include their edges: sharing just the corner 140, 70 is enough to intersect.
    EXPECT_TRUE(box->boundingBox().intersects({140, 70, 150, 80}));
    EXPECT_TRUE(box->boundingBox().contains({140, 50}));
    EXPECT_FALSE(box->boundingBox().intersects({140.1f, 60, 150, 80}));
    box->setScaleX(-2);
    EXPECT_THAT(box->boundingBox(), IsBox(20, 50, 100, 70));
    box->setRotation(90);
    // The mirrored box reached 80 to the left of its anchor and 20 up. A clockwise quarter turn
    // makes that 80 up and 20 to the right.
    EXPECT_THAT(box->boundingBox(), IsBox(100, 50, 120, 130));
}

TEST_F(Scenes, TagsFindDirectChildrenThroughRetaggingAndRemoval) {
    Node* untagged = addBox(scene.get(), {});
    addBox(untagged, {})->setTag(5000);
    for (int tag = 0; tag < 1200; ++tag) addBox(scene.get(), {static_cast<float>(tag), 0})->setTag(tag);
    EXPECT_EQ(scene->child(Node::kNoTag), untagged);
    EXPECT_EQ(scene->child(5000), nullptr);
    EXPECT_EQ(scene->child<Sprite>(7), nullptr);

    // Two children now hold tag 7, and the earlier one is found until it is removed. Each child's
    // x still tells which one it is.
    scene->child(8)->setTag(7);
    EXPECT_EQ(scene->child(8), nullptr);
    EXPECT_EQ(scene->child(7)->x(), 7);
    scene->child(7)->removeFromParent();
    scene->child(7)->setDepth(3);
    EXPECT_EQ(scene->child(7)->x(), 8);
}

TEST_F(Scenes, APushSuspendsTheWholeTreeAndAPopLeavesANodesOwnPause) {
    Node* paused = addWalker(scene.get());
    Node* child = addWalker(paused);
    Node* waiting = addWalker(second.get());
    step(11);
    EXPECT_EQ(waiting->x(), 0);
    paused->pause();
    scenes().push(second);
    wait(1);
    EXPECT_THAT(child->position(), IsNear(10, 0));
    EXPECT_THAT(waiting->position(), IsNear(59, 0));
    scenes().pop();
    step(5);
    // A node's own pause does not reach its children: the child walks on from 10 to 15 while its
    // parent stays.
    EXPECT_THAT(child->position(), IsNear(15, 0));
    EXPECT_THAT(paused->position(), IsNear(10, 0));
}

TEST_F(Scenes, OfRacingChangesTheFirstWins) {
    const Ref<Scene> fourth = std::make_shared<Scene>();
    struct Change {
        std::function<void()> ask;
        Scene* top;
        std::size_t count;
    };
    const std::vector<Change> changes{
        {[&] { scenes().pop(); }, scene.get(), 1},
        {[&] { scenes().push(third); }, third.get(), 3},
        {[&] { scenes().replace(third); }, third.get(), 2},
        {[&] { scenes().replaceAll(fourth, Transition::fade(0.5f)); }, fourth.get(), 1},
    };
    for (const Change& first : changes) {
        for (const Change& late : changes) {
            // Each of the 16 pairs starts afresh from a stack of two, with the second scene on
            // top.
            scenes().replaceAll(scene);
            step();
            scenes().push(second);
            step();
            first.ask();
            late.ask();
            step();
            // Only the fade is still under way after a step, and a change asked for in the middle
            // of it must lose too.
            if (scenes().isChanging()) late.ask();
            wait(1);
            EXPECT_EQ(scenes().running(), first.top);
            EXPECT_EQ(scenes().count(), first.count);
        }
    }
}

TEST_F(Scenes, TheLastSceneIsNeverPopped) {
    scenes().pop();
    step();
    EXPECT_EQ(scenes().active(), scene.get());
}

TEST_F(Scenes, ASceneStopsTheMomentItIsLeftAndIsFreedAfterTheTransition) {
    scene->run(sequence(delay(0.1f), engine::call([&] { scenes().replace(second, Transition::fade(0.5f)); }),
                        engine::call([&] { scenes().replace(third); })));
    Node* walker = addWalker(scene.get());
    // The fixture gives up its own reference, so that the scene's life depends on the engine
    // alone.
    const std::weak_ptr<Scene> left = std::exchange(scene, nullptr);
    wait(0.6);
    // The walker is a bare pointer into the scene, so the test must end here if the scene is gone.
    ASSERT_FALSE(left.expired());
    EXPECT_THAT(walker->position(), IsNear(5, 0));
    step(2);
    EXPECT_TRUE(left.expired());
    EXPECT_EQ(scenes().active(), second.get());
}

}  // namespace
}  // namespace engine
