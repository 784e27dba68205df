/*
 * Checks actions, timers and updates against exact step counts, and the pacer that turns display
 * time into steps. A step is a sixtieth of a second, and the first one after something is
 * scheduled counts as zero, so a length of n steps is reached at step n + 1. `begin` uses up that
 * zero step, which lets a following wait measure the action's own time. Probe nodes record timer
 * calls and run whatever the test hooks into them.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A node whose timers and update run whatever the test gives them, and count their calls.
struct Probe : Node {
    void tick() {
        // The count goes up first, so a handler that reads `ticks` finds its own call included.
        ++ticks;
        onTick();
    }
    void tock() { ++tocks; }
    void update(float) override { onUpdate(); }

    int ticks = 0;
    int tocks = 0;
    // Empty lambdas stand in as defaults because calling an empty std::function throws.
    std::function<void()> onTick = [] {};
    std::function<void()> onUpdate = [] {};
};

class Motion : public EngineTest {
protected:
    Probe* addProbe() { return scene->add(std::make_shared<Probe>()); }
    /// Lets `action` take its first step, which counts as zero.
    void begin(ActionPtr action) {
        node->run(std::move(action));
        step();
    }
    /// The steps, counted from 1, in which `tick` is called.
    std::vector<int> tickSteps(int steps) {
        std::vector<int> found;
        int now = 0;
        node->onTick = [&] { found.push_back(now); };
        while (now++ < steps) step();
        // The handler refers to local variables of this function, so it must be replaced before
        // they go out of scope.
        node->onTick = [] {};
        return found;
    }

    // The base class is constructed before this initializer runs, so the scene already exists.
    Probe* node = addProbe();
};

TEST_F(Motion, AllActionsStepBeforeAllUpdatesAndThoseBeforeAllTimers) {
    std::string order;
    for (Probe* probe : {node, addProbe()}) {
        probe->onTick = [&] { order += 't'; };
        probe->onUpdate = [&] { order += 'u'; };
        probe->after(0.1f, &Probe::tick);
        probe->startUpdating();
        probe->run(sequence(delay(0.1f), engine::call([&] { order += 'a'; })));
    }
    // Six steps bring the clock to 5/60 s, one short of 0.1 s. The updates they logged are
    // cleared, and the next step makes all three kinds due at once.
    wait(0.1);
    order.clear();
    step();
    EXPECT_EQ(order, "aauutt");
}

TEST_F(Motion, AMoveIsExactlyOnTargetWhenATimerOfItsLengthFires) {
    using Start = std::function<void()>;
    const std::map<std::string, std::function<void(Start)>> origins{
        {"between steps", [](Start start) { start(); }},
        {"an action", [&](Start start) { node->run(sequence(delay(0.03f), engine::call(start))); }},
        {"a timer",
         [&](Start start) {
             node->onTick = start;
             node->after(0.03f, &Probe::tick);
         }},
    };
    for (const auto& [name, from] : origins) {
        for (const float seconds : {0.f, 0.01f, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.7f, 2.3f}) {
            // A fresh mover and watcher for each case, so leftovers of the previous one cannot
            // interfere.
            Probe* mover = addProbe();
            // Starting from 0.1 towards 333.3, summed float offsets need not hit the target
            // exactly, yet the comparison below allows no tolerance. If the timer never fired,
            // `seen` would stay empty and fail too.
            mover->setPosition({0.1f, 123.456f});
            std::optional<Vec2> seen;
            node->stopActions();
            Probe* watcher = addProbe();
            watcher->onTick = [&] { seen = mover->position(); };
            from([&] {
                watcher->after(seconds, &Probe::tick);
                mover->run(moveTo(seconds, {333.3f, 123.456f}));
            });
            // Longer than the latest case, 0.03 s + 2.3 s.
            wait(2.5);
            EXPECT_EQ(seen, (Vec2{333.3f, 123.456f})) << seconds << " s from " << name;
        }
    }
}

TEST_F(Motion, MovesJumpsAndPlacementAddUp) {
    node->run(moveTo(1, {100, 0}));
    begin(jumpBy(1, {0, 40}, 30, 1));
    wait(0.5);
    // Halfway, the move has given 50 in x; the jump has given half its 40 in y plus its peak of
    // 30.
    EXPECT_THAT(node->position(), IsNear(50, 20 + 30));
    // Moves add their share to the current position, so the placement survives: 1050 now, 1100 at
    // the end.
    node->setX(node->x() + 1000);
    wait(0.5);
    EXPECT_THAT(node->position(), IsNear(1100, 40));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Motion, AMoveToTakesItsOffsetWhenItsStepStartsAndASidewaysMoveLeavesYExact) {
    begin(sequence(delay(0.5f), moveTo(1, {10, 77.7f})));
    // Placed during the delay: the move must work out its offset from 500, not from where the node
    // was when the sequence started.
    node->setPosition({500, 77.7f});
    EXPECT_FALSE(waitUntil([&] { return node->y() != 77.7f; }, 1.5));
    EXPECT_EQ(node->x(), 10);
}

TEST_F(Motion, OfSeveralScalesOrRotationsTheNewestDecides) {
    node->run(together(scaleTo(1, 9), rotateBy(1, 90)));
    begin(together(scaleTo(1, 3, 5), rotateBy(1, -40)));
    // The newest scale is halfway from 1 to 3 and 5, the newest turn halfway to -40. Added to the
    // older turn, it would read 45 - 20 = 25.
    wait(0.5);
    EXPECT_THAT((Vec2{node->scaleX(), node->scaleY()}), IsNear(2, 3));
    EXPECT_NEAR(node->rotation(), -20, 0.01);
}

TEST_F(Motion, RotateByTurnsFullyAndRotateToTheShortWay) {
    begin(rotateBy(1, 710));
    wait(1);
    EXPECT_EQ(node->rotation(), 710);
    begin(rotateTo(1, 30));
    // 710 is the same direction as -10, so the short way to 30 is 40 degrees forward. A quarter of
    // that reaches 720, which the remainder turns into 0.
    wait(0.25);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01);
}

TEST_F(Motion, StepsShorterThanAFrameAllRunOnceAndLoopsKeepTime) {
    int calls = 0;
    const auto count = [&] { return engine::call([&] { ++calls; }); };
    // All these parts have no length, so the one step inside `begin` must run them through: three
    // calls, and x at 5 + 3.
    begin(sequence(count(), hide(), moveTo(0, {5, 5}), repeat(moveBy(0, {1, 0}), 3),
                   together(count(), count())));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->position(), (Vec2{8, 5}));
    EXPECT_FALSE(node->isVisible());

    calls = 0;
    begin(forever(together(sequence(delay(0.01f), count()), count())));
    // A loop lasts 0.01 s, less than a step, so about 1000 of them fit into some 600 steps. If
    // leftover time were dropped at each restart, there would be about 1200 calls instead of 2004.
    wait(10.01);
    EXPECT_NEAR(calls, 2 * 1002, 2);
    // Repeating something without length would never use up the time of a step, so it is refused
    // when it is built.
    EXPECT_THROW(forever(show()), std::invalid_argument);
}

TEST_F(Motion, EasesBendThePaceAndEndOnTarget) {
    const auto path = [&](ActionPtr eased) {
        node->setX(0);
        begin(std::move(eased));
        std::vector<float> xs;
        waitUntil(
            "the eased move to end", 2, [&] { return !node->hasActions(); },
            [&] {
                step();
                xs.push_back(node->x());
            });
        EXPECT_EQ(node->x(), 100);
        return xs;
    };
    const auto move = [] { return moveTo(1, {100, 0}); };
    // Index 14 is the 15th step after the zero step, 0.25 s. With a rate of 2 the pace is the
    // square root, 0.5, which gives x = 50.
    EXPECT_NEAR(path(easeOut(move(), 2)).at(14), 50, 0.01);
    EXPECT_NEAR(std::ranges::max(path(easeBackOut(move()))), 110, 0.1);
    EXPECT_GT(std::ranges::max(path(easeElasticOut(move(), 0.3f))), 130);
}

TEST_F(Motion, AFlipBookShowsEachPictureInTurnAndKeepsTheLast) {
    Sprite* sprite = scene->add(std::make_shared<Sprite>("L13_Paddle_1.png"));
    sprite->run(together(flipThrough(0.1f, {"L13_Paddle_2.png", "L13_Paddle_3.png"}), fadeTo(0.2f, 55)));
    // Six steps are 5/60 s, still within the first picture's 0.1 s; the seventh starts the second.
    // By then the fade from 255 to 55 is half done, at 155.
    step(6);
    EXPECT_EQ(sprite->file(), "L13_Paddle_2.png");
    step();
    EXPECT_EQ(sprite->file(), "L13_Paddle_3.png");
    EXPECT_NEAR(sprite->opacity(), 155, 1);
    wait(1);
    EXPECT_EQ(sprite->file(), "L13_Paddle_3.png");
}

TEST_F(Motion, EachFormOfTimerCountsItsFirstStepAsZero) {
    const std::vector<std::pair<std::function<void()>, std::vector<int>>> forms{
        {[&] { node->after(0, &Probe::tick); }, {2}},
        {[&] { node->after(0.05f, &Probe::tick); }, {4}},
        {[&] { node->every(0, &Probe::tick); }, {2, 3, 4, 5, 6, 7, 8}},
        {[&] { node->every(0.05f, &Probe::tick); }, {4, 7}},
        {[&] { node->every(0.05f, &Probe::tick, 0.01f); }, {2, 5, 8}},
        {[&] { node->every(0.0125f, &Probe::tick); }, {2, 3, 4, 4, 5, 6, 7, 7, 8}},
    };
    for (const auto& [schedule, steps] : forms) {
        schedule();
        EXPECT_EQ(tickSteps(8), steps);
        node->cancel(&Probe::tick);
    }
}

TEST_F(Motion, AskingAgainKeepsAOneShotsTimeAndOnlyChangesAnInterval) {
    node->after(0.3f, &Probe::tick);
    step(6);
    node->after(0.05f, &Probe::tick);
    // The first request is due 18 steps after its zero step, at step 19. Six were taken before
    // counting, which leaves 13; the later, shorter request changed nothing.
    EXPECT_THAT(tickSteps(60), ElementsAre(13));

    node->every(1, &Probe::tick);
    step(7);
    // The running timer keeps the time it has gathered and stays a repeating one. Due after 12
    // steps in place of 60, it fires at step 13 from its start, the 6th counted here, and 12 steps
    // later again.
    node->after(0.2f, &Probe::tick);
    EXPECT_THAT(tickSteps(20), ElementsAre(6, 18));
}

TEST_F(Motion, AHandlerMayAskForItselfAgainOrCancelOthers) {
    node->onTick = [&] {
        // Both timers are due in the same step and tick was asked for first, so tock must be
        // dropped although its time has come.
        node->cancel(&Probe::tock);
        if (node->ticks < 3) node->after(0.1f, &Probe::tick);
    };
    node->after(0.1f, &Probe::tick);
    node->after(0.1f, &Probe::tock);
    wait(1);
    EXPECT_EQ(node->ticks, 3);
    EXPECT_EQ(node->tocks, 0);

    int updates = 0;
    node->onUpdate = [&] { ++updates; };
    node->onTick = [&] { node->cancelTimers(); };
    node->startUpdating();
    // Many calls would fit into the first step that counts, but the first of them cancels
    // everything, itself included. Updates come before timers, so two of them ran by then.
    node->every(0.001f, &Probe::tick);
    wait(1);
    EXPECT_EQ(node->ticks, 4);
    EXPECT_EQ(updates, 2);
}

TEST_F(Motion, ACallStepMayReplaceItsOwnActionOrRemoveNodes) {
    begin(sequence(engine::call([&] {
                       // Stopping from inside the sequence must keep its remaining move of 100
                       // from running while letting the new move of 1 start.
                       node->stopActions();
                       node->run(moveBy(0, {1, 0}));
                   }),
                   moveBy(0, {100, 0})));
    wait(0.1);
    EXPECT_EQ(node->x(), 1);

    Probe* later = addProbe();
    // Only a weak pointer is kept, so the test does not hold the child alive and can tell that it
    // was released.
    const std::weak_ptr<Node> child = later->add(std::make_shared<Probe>())->weak_from_this();
    const auto tooLate = [] { return engine::call([] { ADD_FAILURE() << "a removed node acted"; }); };
    child.lock()->run(tooLate());
    // This node steps before `later` and its child, so the child's action is still to come in the
    // same step when it is removed. The plain pointers are not used after this.
    begin(sequence(engine::call([&] {
                       later->removeFromParent();
                       node->removeFromParent();
                   }),
                   tooLate()));
    EXPECT_TRUE(child.expired());
}

TEST_F(Motion, APausedNodeKeepsItsPlaceInTimeAndItsChildrenGoOn) {
    Probe* child = node->add(std::make_shared<Probe>());
    for (Probe* probe : {node, child}) {
        probe->after(1, &Probe::tick);
        probe->run(moveBy(1, {60, 0}));
    }
    // 31 steps are half a second of action time, so 30 steps remain after the pause.
    step(31);
    node->pause();
    // Asked for during the pause, this timer waits as well and fires once the node has resumed.
    node->after(0, &Probe::tock);
    wait(2);
    EXPECT_THAT(node->position(), IsNear(30, 0));
    EXPECT_EQ(node->ticks + node->tocks, 0);
    EXPECT_EQ(child->ticks, 1);
    EXPECT_EQ(child->x(), 60);
    node->resume();
    EXPECT_THAT(tickSteps(60), ElementsAre(30));
    EXPECT_EQ(node->tocks, 1);
}

TEST(Pacing, AnyDisplayRateGivesSixtyStepsASecond) {
    for (const int hertz : {30, 50, 60, 75, 144, 240}) {
        Pacer pacer;
        int steps = 0;
        // Ten seconds must give 600 steps exactly, so rounding in 1 / hertz may not gain or lose
        // one as it adds up.
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.stepsFor(1.0 / hertz);
        EXPECT_EQ(steps, 600) << hertz;
    }
}

TEST(Pacing, AWaveringDisplayGetsOneStepEachFrameAndAStallOnlyFour) {
    Pacer pacer;
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_EQ(pacer.stepsFor(1.0 / 60 + (frame % 2 ? 1e-3 : -1e-3)), 1);
    // A stall is capped at four steps and its remainder dropped. The next 5 ms thus start from
    // zero and leave 1/60 - 0.005 s to go.
    EXPECT_EQ(pacer.stepsFor(5), 4);
    EXPECT_EQ(pacer.stepsFor(0.005), 0) << "the rest of the lost time is let go";
    EXPECT_NEAR(pacer.secondsToNextStep(), 1.0 / 60 - 0.005, 1e-6);
}

}  // namespace
}  // namespace engine
