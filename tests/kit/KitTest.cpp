/*
 * Drives the kit's helpers for images, buttons, actions, timers, sound and scene changes in a
 * running engine and checks their effect. Most tests hang their work on one `Counter` layer, whose
 * count tells whether a button or timer fired. Touches are fed straight to the engine's input, and
 * time passes through `wait` and `step`. A second fixture adds a menu that fires on touch down
 * instead of on the lift.
 */
#include "Classes/kit/Kiv.h"
#include "Classes/kit/KivBeganMenu2.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSmall = "Sound_on.png";  // 100 x 100
constexpr const char* kOtherSmall = "Sound_off.png";
constexpr const char* kLarge = "pause_PLay.png";  // 180 x 180

struct Counter : Layer {
    void count() { ++calls; }
    int calls = 0;
};

class Kit : public EngineTest {
protected:
    static Touches finger(Vec2 point, int id) { return {{id, point, point}}; }
    void down(Vec2 point, int id = 0) { running.input.touchesBegan(finger(point, id)); }
    void move(Vec2 point) { running.input.touchesMoved(finger(point, 0)); }
    void up(Vec2 point, int id = 0) { running.input.touchesEnded(finger(point, id)); }
    void tap(Vec2 point) {
        down(point);
        up(point);
    }
    Ref<Button> countingButton() {
        return KivButtonImage::imageAdd(kSmall, kOtherSmall, counter, &Counter::count);
    }

    Counter* counter = scene->add(std::make_shared<Counter>());
};

TEST_F(Kit, AChangedImageKeepsTheSpritesSizePlaceAndActions) {
    Sprite* sprite = KivImage::imageAdd(counter, kSmall, 30, 40);
    KivImage::applyAction(sprite, KivMoveBy::applyMove(0.5f, 10, 0));
    KivImage::imageChange(sprite, kLarge);
    KivImage::applyHidden(sprite, true);
    wait(0.6);
    EXPECT_EQ(sprite->file(), kLarge);
    EXPECT_EQ(sprite->size().width, 100);
    EXPECT_FALSE(sprite->isVisible());
    // The move of 10 over 0.5 s began before the picture changed and the sprite was hidden, and it
    // still ends at 30 + 10.
    EXPECT_THAT(sprite->position(), IsNear(40, 40));
}

TEST_F(Kit, AButtonFiresOnTheLiftUnlessItIsHidden) {
    const Ref<Button> button = countingButton();
    KivButton::btnAdd(button, counter, 200, 300);
    KivButton::btnAdd(KivButtonImage::imageAdd(kSmall, kOtherSmall), counter, 600, 300);
    // The button is 100 x 100 and centred on (200, 300), so this is one point inside its corner;
    // the tap at x = 251 further down is one point outside its edge.
    down({249, 349});
    EXPECT_EQ(button->file(), kOtherSmall);
    EXPECT_EQ(counter->calls, 0);
    up({249, 349});
    EXPECT_EQ(counter->calls, 1);

    tap({251, 300});
    tap({600, 300});
    KivButtonImage::applyHidden(button.get(), true);
    tap({200, 300});
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(Kit, AFrameAnimationEndsOnItsLastPicture) {
    Sprite* sprite = KivImage::imageAdd(counter, kSmall);
    sprite->run(KivFrameAnimation::applyFrame(0.2f, {kOtherSmall, kSmall, kLarge}));
    // The looks fall mid-picture, at 0.1, 0.3 and 0.5 s, and the fourth at 0.7 s, after the
    // animation has ended at 0.6 s.
    for (const char* file : {kOtherSmall, kSmall, kLarge, kLarge}) {
        wait(0.1);
        EXPECT_EQ(sprite->file(), file);
        wait(0.1);
    }
    EXPECT_FALSE(sprite->hasActions());
}

TEST_F(Kit, ListsOfActionsEndAtTheirFirstNull) {
    const auto right = [](float dx) { return KivMoveBy::applyMove(0.1f, dx, 0); };
    counter->run(KivSequence::applySequence(right(1), right(2), nullptr, right(4), nullptr));
    counter->run(KivSpawn::applySpawn(right(10), right(20), nullptr, right(40)));
    wait(1);
    // The sequence gives 1 + 2 and the spawn 10 + 20; the moves of 4 and 40 stand after a null and
    // are dropped.
    EXPECT_THAT(counter->position(), IsNear(33, 0));
}

TEST_F(Kit, AShakeVisitsItsSixteenPointsAndOtherEffectsDoNothing) {
    counter->setPosition({100, 200});
    KivActionEffects::KivEntryAction(counter, ActionEffects{3});
    EXPECT_FALSE(counter->hasActions());

    running.pacer.setInterval(0.03f);
    KivActionEffects::KivEntryAction(counter, 5, 0.06f, Shake);
    step(3);
    const std::vector<Vec2> offsets{{3, 3},  {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                    {0, -4}, {-5, 0}, {3, 3},  {3, 3},     {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
    for (const Vec2 offset : offsets) {
        step();
        EXPECT_THAT(counter->position(), IsNear(100 + offset.x, 200 + offset.y));
    }
}

TEST_F(Kit, AOneShotAskedForTwiceFiresOnceAtTheFirstTime) {
    KivTimer::KivScheduleOnce(counter, &Counter::count, 0.3f);
    wait(0.1);
    KivTimer::KivScheduleOnce(counter, &Counter::count, 0.3f);
    wait(0.2);
    // By now 0.3 s have passed since the first request and only 0.2 s since the second, so firing
    // in the next step follows the first.
    EXPECT_EQ(counter->calls, 0);
    step();
    EXPECT_EQ(counter->calls, 1);
    wait(1);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(Kit, APausedLayerHoldsItsTimerWhileItsButtonsStillWork) {
    KivButton::btnAdd(countingButton(), counter, 200, 300);
    KivTimer::KivSchedule(counter, &Counter::count, 1);
    wait(0.6);
    KivTimer::KivPauseSchedulerAndActions(counter);
    wait(3);
    tap({200, 300});
    EXPECT_EQ(counter->calls, 1);
    KivTimer::KivResumeSchedulerAndActions(counter);
    wait(1.5);
    // The timer ran for 0.6 s before the pause and 1.5 s after it, so it fired at 1 s and 2 s of
    // its own time; with the tap that makes 3. Losing the 0.6 s would give 2.
    EXPECT_EQ(counter->calls, 3);
    KivTimer::KivUnschedule(counter, &Counter::count);
    wait(2);
    EXPECT_EQ(counter->calls, 3);
}

TEST_F(Kit, AnEffectSilencesTheOthersLoopsIncluded) {
    KivSound::playEffect("space ship.mp3", true);
    playAlongside("Level complete.mp3");
    const auto id = KivSound::playEffect("new_driving.mp3", true);
    EXPECT_THAT(running.audio.playingEffects(), ElementsAre("new_driving.mp3"));
    KivSound::stopEffect(id);
    EXPECT_THAT(running.audio.playingEffects(), IsEmpty());
}

TEST_F(Kit, APushedSceneSuspendsTheOneBelowAndOnlyAKnownTransitionReplacesIt) {
    KivTimer::KivScheduleOnce(counter, &Counter::count, 0.5f);
    KivNavigation::pushView(std::make_shared<Scene>());
    wait(1);
    EXPECT_EQ(counter->calls, 0);
    KivNavigation::popView();
    wait(0.6);
    EXPECT_EQ(counter->calls, 1);

    const auto next = std::make_shared<Scene>();
    KivNavigation::presentView(next, KivTransition{34}, 0.2f);
    wait(0.3);
    // The wait of 0.3 s outlasts the 0.2 s asked for, so the change was refused and is not merely
    // still under way.
    EXPECT_EQ(running.scenes.running(), scene.get());
    KivNavigation::presentView(next, CrossBlend, 0.2f);
    wait(0.15);
    EXPECT_TRUE(running.scenes.isChanging());
    wait(0.1);
    EXPECT_FALSE(running.scenes.isChanging());
    EXPECT_EQ(running.scenes.running(), next.get());
}

class TouchDownMenu : public Kit {
protected:
    TouchDownMenu() { menu->setPosition({200, 160}); }

    // The menu below is built from this button, so the button must be declared first.
    Ref<Button> button = countingButton();
    Menu* menu = counter->add(KivBeganMenu2::create(button, nullptr));
};

TEST_F(TouchDownMenu, FiresOnceAsTheFirstFingerLands) {
    down({200, 160});
    EXPECT_EQ(counter->calls, 1);
    // A second finger on the button, with the first still down, must not fire again; sliding off
    // and back below changes only the picture.
    down({210, 160}, 1);
    up({210, 160}, 1);
    move({400, 160});
    EXPECT_EQ(button->file(), kSmall);
    move({200, 160});
    EXPECT_EQ(button->file(), kOtherSmall);
    up({200, 160});
    EXPECT_EQ(button->file(), kSmall);
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(TouchDownMenu, OnlyTheStartOfATouchMustBeAboveTheBottomStrip) {
    // The button reaches down to y = 110, so this touch is on it and only the strip below 140
    // stops it.
    tap({200, 139.9f});
    EXPECT_EQ(counter->calls, 0);
    down({200, 140});
    up({200, 20});
    tap({200, 140});
    EXPECT_EQ(counter->calls, 2);
}

TEST_F(TouchDownMenu, PassesEveryTouchOnAfterItsOwnHandler) {
    std::vector<int> callsSeenBelow;
    counter->listen(engine::TouchListener{.began = [&](const Touch&) {
        // A count of 1 at the first touch shows that the menu's own handler ran before this one.
        // The second touch arrives although the menu is disabled.
        callsSeenBelow.push_back(counter->calls);
        return true;
    }});
    tap({200, 160});
    menu->setEnabled(false);
    tap({200, 160});
    EXPECT_THAT(callsSeenBelow, ElementsAre(1, 1));
}

}  // namespace
