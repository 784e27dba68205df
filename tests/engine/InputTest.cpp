/*
 * Feeds touches and keys straight into `input()` and checks who hears them, in what order and with
 * what outcome. Listeners append short codes to one shared string, which `heard()` returns and
 * clears, so an expectation covers just the events since the last call. A test can hang a reaction
 * on a code to change the scene in the middle of a delivery. Menu tests count presses or look at
 * the button's current picture instead.
 */
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Touching : public EngineTest {
protected:
    /// Writes its name and b, m, e or c for each event, and k for a key.
    Node* addListener(Node* parent, char name, int depth = 0, bool swallows = false, bool claims = true) {
        Node* node = parent->add(std::make_shared<Node>(), depth);
        // The inner lambda is generic so that the same note fits both touch and key callbacks. The
        // braces build a two-character string, such as "Ab".
        const auto note = [=, this](char event) { return [=, this](const auto&) { hear({name, event}); }; };
        // The begin callback writes its code first and then returns `claims`, so a listener that
        // declines the touch still shows up once in the log.
        node->listen(TouchListener{[=](const Touch& touch) { return note('b')(touch), claims; }, note('m'),
                                   note('e'), note('c'), swallows});
        node->listenForKeys(note('k'));
        return node;
    }

    /// Writes the event and how many fingers it has.
    Node* addMultiListener(int depth) {
        Node* node = scene->add(std::make_shared<Node>(), depth);
        const auto note = [this](std::string event) {
            return [=, this](const Touches& touches) { hear(event + std::to_string(touches.size())); };
        };
        node->listen(MultiTouchListener{note("b"), note("m"), note("e"), note("c")});
        return node;
    }

    void hear(const std::string& event) {
        events += (events.empty() ? "" : " ") + event;
        // The reaction runs after its code is written and before the caller returns, so whatever
        // it changes happens while the event is still being delivered.
        if (reactions.contains(event)) reactions[event]();
    }
    std::string heard() { return std::exchange(events, ""); }

    /// A 140-point button about `kOn`.
    Menu* addMenu() {
        button = std::make_shared<Button>("L13_Left.png", "L13_Right.png", [this](Button&) { ++presses; });
        return scene->add(std::make_shared<Menu>(std::vector{button}));
    }
    static void tap(Vec2 point, int id = 1) {
        input().touchesBegan({{id, point}});
        input().touchesEnded({{id, point}});
    }

    // The button is centred on 512 and reaches 70 points to each side. Its edge still counts as
    // inside, so these two points, one apart, mark the border.
    static constexpr Vec2 kOn{512 + 70, 384};
    static constexpr Vec2 kOff{512 + 71, 384};
    const Touches finger{{1, kOn}};
    std::string events;
    std::map<std::string, std::function<void()>> reactions;
    Ref<Button> button;
    int presses = 0;
};

TEST_F(Touching, GoesInReverseDrawingOrderAndOnlyClaimedTouchesAreFollowed) {
    // The depth of 100 shows that multi-touch listeners come after the single-touch ones, however
    // high they are.
    addMultiListener(100);
    addListener(scene.get(), 'A', 2);
    Node* parent = addListener(scene.get(), 'C', 1);
    addListener(parent, 'D', -1);
    // Depth ranks siblings only, so B at 50 still comes after A at 2. It is set to swallow but
    // declines the touch, so C and D hear it as well, and B itself gets no move or end.
    addListener(parent, 'B', 50, true, false);
    input().touchesBegan(finger);
    EXPECT_EQ(heard(), "Ab Bb Cb Db b1");
    input().touchesMoved(finger);
    input().touchesEnded(finger);
    input().touchesMoved(finger);
    EXPECT_EQ(heard(), "Am Cm Dm m1 Ae Ce De e1");
}

TEST_F(Touching, ASwallowedTouchReachesNoLaterListener) {
    addMultiListener(100);
    addListener(scene.get(), 'A');
    addMenu();
    // The menu is drawn last, so it is asked first and keeps finger 1. A hears the other two one
    // at a time, the multi-touch listener both in one call.
    const Touches three{{1, kOn}, {2, kOff}, {3, kOff}};
    input().touchesBegan(three);
    input().touchesEnded(three);
    EXPECT_EQ(heard(), "Ab Ab b2 Ae Ae e2");
    EXPECT_EQ(presses, 1);
}

TEST_F(Touching, AListenerThatCanNoLongerHearGetsOneCancelForItsFinger) {
    Node* node = addListener(scene.get(), 'A');
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> interruptions{
        {[&] { node->pause(); }, [&] { node->resume(); }},
        {[&] { scenes().push(std::make_shared<Scene>()); }, [&] { scenes().pop(); }},
        {[&] { running.pause(); }, [&] { running.resume(); }},
    };
    for (const auto& [interrupt, restore] : interruptions) {
        input().touchesBegan(finger);
        // The interruption must cancel the finger once. While it lasts, a second finger and a key
        // go unheard, and after it the lifting of the old finger is no longer reported.
        interrupt();
        step();
        tap(kOn, 2);
        input().keyReleased(Key::Back);
        restore();
        step();
        input().touchesEnded(finger);
        EXPECT_EQ(heard(), "Ab Ac");
    }
}

TEST_F(Touching, NoInputIsDeliveredFromARequestToTheEndOfItsTransition) {
    const auto next = std::make_shared<Scene>();
    addListener(next.get(), 'N');
    addListener(scene.get(), 'B');
    addListener(scene.get(), 'A');
    // A is asked before B. Its request silences input at once, so B does not even hear the key
    // that caused it.
    reactions["Ak"] = [&] { scenes().replace(next, Transition::crossFade(0.2f)); };
    // The first step counts as zero, so 0.2 s takes 12 more, 13 in all. Keys and taps are tried
    // before each of them.
    for (int i = 0; i < 13; ++i) {
        input().keyReleased(Key::Back);
        tap(kOn);
        step();
    }
    EXPECT_EQ(heard(), "Ak");
    tap(kOn);
    EXPECT_EQ(heard(), "Nb Ne");
}

TEST_F(Touching, AListenerMayRemovePauseOrCancelLaterOnesInTheMiddleOfAnEvent) {
    addMultiListener(0);
    Node* removed = addListener(scene.get(), 'C');
    Node* paused = addListener(scene.get(), 'B');
    addListener(scene.get(), 'A');
    // C is removed before its turn and hears nothing. B, paused during the end event, gets a
    // cancel in place of its end.
    reactions["Ab"] = [&] { removed->removeFromParent(); };
    reactions["Ae"] = [&] { paused->pause(); };
    tap(kOn);
    EXPECT_EQ(heard(), "Ab Bb b1 Ae Bc e1");

    paused->resume();
    // The cancel is sent from inside A's move, so B and the multi-touch listener get it instead of
    // that move.
    reactions = {{"Am", [] { input().cancelAllTouches(); }}};
    input().touchesBegan(finger);
    input().touchesMoved(finger);
    EXPECT_EQ(heard(), "Ab Bb b1 Am Ac Bc c1") << "nothing is heard of a finger after its cancel";
}

TEST_F(Touching, AMenuFollowsOneFingerAndActivatesTheButtonThatItEndsOn) {
    addMenu();
    input().touchesBegan(finger);
    EXPECT_EQ(button->file(), "L13_Right.png");
    // The menu is following finger 1, so a complete tap by finger 2 on the same button must not
    // press it.
    tap(kOn, 2);
    input().touchesMoved({{1, kOff}});
    EXPECT_EQ(button->file(), "L13_Left.png");
    input().touchesEnded({{1, kOff}});
    // A touch that begins beside the button is not taken up, so ending on the button does not
    // press it.
    input().touchesBegan({{1, kOff}});
    input().touchesEnded(finger);
    EXPECT_EQ(presses, 0);
    tap(kOn);
    EXPECT_EQ(presses, 1);
}

TEST_F(Touching, WhereButtonsOverlapTheOneDrawnAboveTakesTheTouch) {
    std::string pressed;
    const auto button = [&](const char* name, Vec2 at) {
        auto made = std::make_shared<Button>("L13_Left.png", "L13_Right.png",
                                             [&, name](Button&) { pressed += name; });
        made->setPosition(at);
        return made;
    };
    // 140 points wide about 512 and 582: the upper one covers the right half of the lower one.
    scene->add(std::make_shared<Menu>(std::vector{button("L", {0, 0}), button("U", {70, 0})}));
    // L spans 442 to 582 and U 512 to 652. 452 and 511 hit L alone, 513 to 581 lie in both and go
    // to U, and 612 hits U alone.
    for (const float x : {452, 511, 513, 552, 581, 612}) tap({x, 384});
    EXPECT_EQ(pressed, "LLUUUU");
}

TEST_F(Touching, AMenuThatIsDisabledOrHiddenLetsTouchesPass) {
    addListener(scene.get(), 'A');
    Menu* menu = addMenu();
    input().touchesBegan(finger);
    // The menu already holds the finger when it is disabled, and the lift must then not press the
    // button. A stays silent about this finger, which it was never offered.
    menu->setEnabled(false);
    input().touchesEnded(finger);
    tap(kOn);
    menu->setEnabled(true);
    // Hiding the scene takes the menu out of play through its ancestor, but a plain listener goes
    // on hearing.
    scene->setVisible(false);
    tap(kOn);
    EXPECT_EQ(heard(), "Ab Ae Ab Ae");
    EXPECT_EQ(presses, 0);
}

TEST_F(Touching, AMenuIsNotLeftTrackingAFingerThatWasLiftedUnderAnotherScene) {
    addMenu();
    input().touchesBegan(finger);
    scenes().push(std::make_shared<Scene>());
    step();
    // This lift goes to the pushed scene. The menu must have let go of finger 1 by then, or it
    // would ignore the tap by finger 2 below.
    input().touchesEnded(finger);
    scenes().pop();
    step();
    EXPECT_EQ(button->file(), "L13_Left.png");
    tap(kOn, 2);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace engine
