/*
 * Steers the rocket of level 4 by pressing its two arrows, with a wait after each press. The film
 * goes to the right edge, back left, and then up to the stopwatch, choosing each press there from
 * where the two sprites stand. Help and pause come 0.1 seconds after a press, to catch the rocket
 * in mid-step.
 */
#include "tests/films/Scripts.h"

namespace {

void steer(Film& film, bool right, double seconds = 0.3) {
    film.press(right ? "L4_Right.png" : "L4_left.png");
    film.wait(seconds);
}

/// Zigzags up through the bubbles, and makes for the stopwatch when it is off to one side.
void climbToTheStopwatch(Film& film) {
    const Sprite* stopwatch = film.sprites("Lv2_tIMR.png").at(0);
    const Sprite* rocket = film.sprites("L4_Main_Rocket.png").at(0);
    // The sound of the pickup ends the climb; without it, 40 presses of 0.3 seconds end it after
    // about 12 seconds.
    for (int presses = 0; film.timesPlayed("time collect.mp3") == 0 && presses < 40; ++presses) {
        const float ahead = stopwatch->x() - rocket->x();
        // With the stopwatch 188 to the right the press is right; with it only 20 away, presses
        // alternate, right on even ones.
        steer(film, std::abs(ahead) < 50 ? presses % 2 == 0 : ahead > 0);
    }
}

}  // namespace

void filmLevel4(Film& film) {
    film.rollInLevel(4, 4);
    film.say("close the hint");
    film.closeHint();
    film.wait(0.5);
    film.say("a tap on the sky does nothing: only the arrows start the clock");
    film.tap({512, 600});
    film.wait(1);
    film.say("steer right until the rocket stops at the edge");
    for (int presses = 0; presses < 6; ++presses) steer(film, true);
    film.say("help while the rocket leans and the world sinks");
    steer(film, false, 0.1);
    film.askForHelp();
    film.wait(0.5);
    film.say("back left through the cheese bubbles");
    for (int presses = 0; presses < 5; ++presses) steer(film, false);
    film.say("the pause screen in the middle of a step, and resume");
    steer(film, true, 0.1);
    film.pauseAndResume();
    film.wait(1);
    film.say("zigzag up to the stopwatch for four seconds more");
    climbToTheStopwatch(film);
    film.photo("space");
    film.say("the engine falls silent and the mouse waits in the porthole until time-up");
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
