#include <cmath>

#include "tests/films/Scripts.h"

namespace {

const Sprite* paddle(const Film& film) { return film.sprites("L13_Paddle_").at(0); }

/// What falls towards the paddle and is worth chasing: the clock first, else the lowest sweet that has
/// bounced off the machine and not yet slipped past the rim.
const Sprite* quarry(const Film& film) {
    const Sprite* clock = film.sprites("L13_Time.png").at(0);
    if (Driver::isShown(clock) && clock->y() > 260 && clock->y() < 800) return clock;
    const Sprite* lowest = nullptr;
    for (const Sprite* candy : film.shown("L13_Candy_")) {
        if (candy->depth() == 15 && candy->x() > 200 && candy->x() < 800 && candy->y() > 260 &&
            (!lowest || candy->y() < lowest->y()))
            lowest = candy;
    }
    return lowest;
}

/// Steps the paddle under whatever falls, a press at a time, as fast as a child would press.
void chase(Film& film, double seconds) {
    for (double played = 0; played < seconds && !film.isComplete(); played += 0.15) {
        if (const Sprite* falling = quarry(film)) {
            const float gap = falling->x() - paddle(film)->x();
            if (std::abs(gap) > 40) film.press(gap < 0 ? "L13_Left.png" : "L13_Right.png");
        }
        film.wait(0.15);
    }
}

}  // namespace

void filmLevel13(Film& film) {
    film.rollInLevel(13, 13);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("step the paddle to the right end and one press more, which starts the throwers");
    for (int presses = 0; presses < 4; ++presses) {
        film.press("L13_Right.png");
        film.wait(0.15);
    }
    film.say("leave the paddle at the end while sweets fall short of it");
    film.wait(2);
    film.say("chase the sweets, and the clock that falls after seven seconds");
    chase(film, 6);
    film.photo("play");
    film.say("help while sweets are in the air");
    film.askForHelp();
    film.wait(0.3);
    film.say("pause while sweets are in the air, and resume");
    film.pauseAndResume();
    film.wait(0.5);
    film.say("chase on until time-up");
    chase(film, 60);
    film.waitForThePopup();
    film.say("replay, and a first step in the fresh level");
    film.press("pause_Replay.png");
    film.wait(1.5);
    film.press("L13_Right.png");
    film.wait(1);
}
