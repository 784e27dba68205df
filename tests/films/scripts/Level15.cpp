/*
 * Flies the ship of level 15 by taps alone: a tap makes it climb, and left alone it sinks. The
 * flying loop compares the ship's height with an aim every twelve steps, and the aim comes from
 * the pickups ahead or from a height that the script passes in. The script lowers that height to
 * let the ship sink, and taps blindly to send it too high.
 */
#include "tests/films/Scripts.h"

namespace {

const Sprite& ship(const Film& film) { return *film.sprites("L15_Ship_Part_1.png").at(0); }

/// How high a child keeps the ship: at a watch or an arrow that lies ahead, or else at `floor`.
float aimFor(const Film& film, float floor) {
    const float shipX = Film::centreOf(&ship(film)).x;
    for (const char* pickup : {"Lv2_tIMR.png", "L10_aRROW.png"}) {
        for (const Sprite* sprite : film.shown(pickup)) {
            // The first match wins, so a watch ahead goes before any arrow, even a nearer one.
            if (Film::centreOf(sprite).x > shipX) return Film::centreOf(sprite).y + 10;
        }
    }
    return floor;
}

/// Taps whenever the ship has sunk below its aim, for that long.
void fly(Film& film, double seconds, float floor = 480) {
    // Time-up ends the loop early, so no tap lands on the popup.
    for (int steps = stepsIn(seconds); steps > 0 && !film.isComplete(); steps -= 12) {
        if (Film::centreOf(&ship(film)).y < aimFor(film, floor)) film.tap(kCentre);
        film.step(12);
    }
}

}  // namespace

void filmLevel15(Film& film) {
    film.rollInLevel(15, 15);
    film.say("close the hint: the ship waits for the first tap");
    film.closeHint();
    film.wait(1);
    film.say("take off and keep the ship up through the cheese");
    fly(film, 4);
    film.photo("flight");
    film.say("help while the ship climbs");
    film.tap(kCentre);
    film.step(6);
    film.askForHelp();
    film.say("let the ship sink onto a hurdle, then fly on");
    // With 260 for the usual 480, no tap comes until the ship is below 260, unless a pickup ahead
    // sets the aim.
    fly(film, 3, 260);
    fly(film, 2);
    film.say("pause while the ship climbs, and resume");
    film.tap(kCentre);
    film.step(6);
    film.pauseAndResume();
    film.wait(0.5);
    film.say("tap too often: the ship climbs over the ceiling and drops");
    for (int taps = 0; taps < 8; ++taps) {
        film.tap(kCentre);
        film.step(6);
    }
    film.say("fly to time-up");
    fly(film, 40);
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
