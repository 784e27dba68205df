#include "tests/films/Scripts.h"

namespace {

/// Taps the mouse until it pops: once for a plain one, twice for one in a cap. A popped mouse hides at once,
/// and the level may remove it at its next look at the stage, so it is not looked at after the wait.
void pop(Film& film, const Character* mouse) {
    bool popped = false;
    for (int taps = 0; taps < 3 && !popped; ++taps) {
        film.tap(mouse);
        popped = !Driver::isShown(mouse->mouse_body);
        film.wait(0.1);
    }
}

/// Pops the whole stage and waits for the next one, with its second more.
void clearStage(Film& film) {
    for (const Character* mouse : film.mice()) pop(film, mouse);
    film.wait(0.4);
}

/// The mouse that wears the cap, or null.
const Character* capped(const Film& film) {
    for (const Character* mouse : film.mice()) {
        for (const Sprite* cap : film.shown("mouse_Cap1.png")) {
            if (Driver::isPartOf(cap, mouse)) return mouse;
        }
    }
    return nullptr;
}

}  // namespace

void filmLevel1(Film& film) {
    film.rollInLevel(1, 1);
    film.say("close the hint: the clock waits for the first tap");
    film.closeHint();
    film.wait(1.5);
    film.say("a tap beside the mice pops nothing, but starts the clock");
    film.tap({900, 100});
    film.wait(1);
    film.say("pop the first stage, a mouse at a time, for a second more");
    clearStage(film);
    film.say("help while a mouse bursts");
    film.tap(film.mice().front());
    film.wait(0.1);
    film.askForHelp();
    film.wait(0.5);
    film.say("pop the rest of the stage, and two more stages");
    clearStage(film);
    clearStage(film);
    clearStage(film);
    film.say("the pause screen while a mouse bursts, and resume");
    film.tap(film.mice().back());
    film.wait(0.1);
    film.pauseAndResume();
    film.wait(1);
    film.say("a tap knocks the cap off, the next pops its mouse");
    film.photo("cap");
    pop(film, capped(film));
    film.say("the mice idle until time-up, blinking, breathing and pulling faces");
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
