/*
 * Hands made-up SDL events to the host and checks what comes of them: touches in a scene, time
 * that runs or stops, and the wish to close. The fixture launches the game and puts in a scene
 * whose listener adds a letter and a finger number to one string for each touch callback. A test
 * sends its events in order, then compares that string through heard(), which also empties it for
 * the next round.
 */
#include <SDL.h>

#include "Classes/app/HomeScreen.h"
#include "Classes/bridge/demoClass.h"
#include "tests/support/GameTest.h"

namespace {

/// The host hears SDL's events; a bare scene writes down what becomes of them.
class Desktop : public GameTest {
protected:
    Desktop() {
        launch();
        step();
        const auto note = [this](char event) {
            return [=, this](const Touch& touch) {
                // The size is read before the insertion, so the first new id becomes 1 and the
                // next 2. An id already known keeps its number, which ties an end or a cancel to
                // its beginning.
                events +=
                    event + std::to_string(names.try_emplace(touch.id, names.size() + 1).first->second) + ' ';
                last = touch.location;
                return true;
            };
        };
        const auto scene = std::make_shared<Scene>();
        scene->listen(engine::TouchListener{note('b'), note('m'), note('e'), note('c')});
        engine::scenes().replace(scene);
        step();
    }

    void button(Uint32 type, Uint8 which_button, int x = 0, int y = 0, Uint32 device = 0) {
        SDL_Event event{};
        // All members of SDL's event union start with the type, so setting it here also sets
        // event.type.
        event.button.type = type;
        event.button.which = device;
        event.button.button = which_button;
        event.button.x = x;
        event.button.y = y;
        host().handle(event);
    }
    void click(Uint8 which_button, Uint32 device = 0) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            button(type, which_button, 0, 0, device);
    }
    void movePointer(int x) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        host().handle(event);
    }
    void finger(Uint32 type, SDL_FingerID id, SDL_TouchID device = 7) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, not as pixels.
        event.tfinger.x = event.tfinger.y = 0.25f;
        host().handle(event);
    }
    void windowEvent(SDL_WindowEventID what) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        host().handle(event);
    }
    void releaseKey(SDL_Keycode key) {
        SDL_Event event{};
        event.key.type = SDL_KEYUP;
        event.key.keysym.sym = key;
        host().handle(event);
    }

    /// Began, moved, ended and cancelled, with the fingers numbered as they came.
    std::string heard() {
        // Numbering starts again at 1, so each expected string can be read without those before
        // it.
        names.clear();
        return std::exchange(events, "");
    }

    std::string events;
    std::map<int, std::size_t> names;
    Vec2 last;
};

TEST_F(Desktop, TheLeftButtonIsAFingerInDesignPoints) {
    movePointer(5);
    click(SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 100);
    // The figures fit the centre of the pixel, scaled by 0.8 across and measured up from the
    // bottom of 768: 320.5 * 0.8 = 256.4 and 768 - 100.5 = 667.5.
    EXPECT_THAT(last, IsNear(256.4, 667.5));
    movePointer(640);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640);
    // Neither the move before the press nor the right click leaves a trace.
    EXPECT_EQ(heard(), "b1 m1 e1 ");
}

TEST_F(Desktop, ARealFingerCountsOnceAndASecondOnlyWithMultiTouch) {
    const auto twoFingers = [&] {
        finger(SDL_FINGERDOWN, 10);
        // SDL marks mouse events made from touches, and touches made from the mouse, with these
        // two ids. Counting either would hear one finger twice.
        click(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
        finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID);
        finger(SDL_FINGERDOWN, 11);
        finger(SDL_FINGERUP, 10);
        finger(SDL_FINGERUP, 11);
        return heard();
    };
    EXPECT_EQ(twoFingers(), "b1 e1 ");
    EXPECT_THAT(last, IsNear(256, 576));
    demoClass::setMultiTouchOn(true);
    EXPECT_EQ(twoFingers(), "b1 b2 e1 e2 ");
}

TEST_F(Desktop, ARightClickRestsAFingerUntilTheNextLeftClickEnds) {
    demoClass::setMultiTouchOn(true);
    click(SDL_BUTTON_RIGHT);
    movePointer(50);
    click(SDL_BUTTON_LEFT);
    // The resting finger 1 ignores the pointer's move and outlasts the left click's finger 2,
    // ending just after it.
    EXPECT_EQ(heard(), "b1 b2 e2 e1 ");

    click(SDL_BUTTON_RIGHT);
    demoClass::setMultiTouchOn(false);
    click(SDL_BUTTON_LEFT);
    EXPECT_EQ(heard(), "b1 c1 b2 e2 ") << "a finger left resting must not lock the mouse out";
}

TEST_F(Desktop, LosingTheFocusOrBeingMinimisedCancelsFingersAndStopsTime) {
    for (const auto& [away, back] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                     {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        finger(SDL_FINGERDOWN, 10);
        windowEvent(away);
        EXPECT_EQ(engine::Engine::current().advance(1), 0);
        // Put down while the window is away, this finger must stay unheard: the 2 below belongs to
        // the mouse.
        finger(SDL_FINGERDOWN, 11);
        windowEvent(back);
        EXPECT_EQ(engine::Engine::current().advance(1), 4);
        click(SDL_BUTTON_LEFT);
        EXPECT_EQ(heard(), "b1 c1 b2 e2 ");
    }
}

TEST_F(Desktop, EscapeIsTheBackKeyAndClosesTheGameFromTheHomeScreen) {
    start();
    // Another key comes first, to show that not just any release closes the game.
    releaseKey(SDLK_SPACE);
    wait(1);
    EXPECT_FALSE(host().isClosing());
    releaseKey(SDLK_ESCAPE);
    wait(1);
    EXPECT_TRUE(host().isClosing());
}

}  // namespace
