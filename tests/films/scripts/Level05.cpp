/*
 * Plays level 5 by reading the number on each asteroid and tapping them in rising order. The map
 * that wave returns is sorted by number, so its first entry is the right tap, and its last is a
 * wrong one while smaller numbers remain. The film looks the wave up again for each single tap,
 * since taps and new deals change what is shown.
 */
#include <map>

#include "tests/films/Scripts.h"

namespace {

/// The asteroids on screen, by the numbers that they show.
std::map<int, Sprite*> wave(const Film& film) {
    std::map<int, Sprite*> found;
    for (Sprite* rock : film.shown("L5_Candy_5.png")) {
        // The number is the rock's first child; a child that is not a label, or text that is not a
        // number, throws here.
        found[std::stoi(dynamic_cast<Label&>(*rock->children().at(0)).text())] = rock;
    }
    return found;
}

/// Taps the rest of the wave in order, and waits for the next one to grow.
void clearWave(Film& film) {
    // The map is built once, before the first tap, so rocks dealt during the loop are left alone.
    for (const auto& [number, rock] : wave(film)) {
        film.tap(rock);
        film.wait(0.3);
    }
    film.wait(1);
}

}  // namespace

void filmLevel5(Film& film) {
    film.rollInLevel(5, 5);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("tap the asteroids from the smallest number up, for three seconds more");
    clearWave(film);
    film.say("help while the tick of a right tap grows");
    film.tap(wave(film).begin()->second);
    film.wait(0.1);
    film.askForHelp();
    film.wait(0.5);
    film.say("then the biggest: a cross, a sad mouse, and the wave dealt again with new numbers");
    film.tap(wave(film).rbegin()->second);
    film.wait(0.4);
    film.say("a tap while the cross shows does nothing");
    film.tap(wave(film).begin()->second);
    film.wait(1);
    film.say("clear two waves, the second of four");
    clearWave(film);
    clearWave(film);
    film.photo("asteroids");
    film.say("the pause screen while the tick grows, and resume");
    film.tap(wave(film).begin()->second);
    film.wait(0.1);
    film.pauseAndResume();
    film.wait(1);
    film.say("the asteroids spin and the mouse waits on its stand until time-up");
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
