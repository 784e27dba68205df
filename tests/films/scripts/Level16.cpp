/*
 * Taps the two pumps of level 16 in turn until one side wins, once for each side. Pumping is
 * counted in taps and rounds, and the Replay button coming into view is the sign that a match is
 * over, which both winning loops watch so as to stop tapping. Help and pause are each opened four
 * steps after a tap.
 */
#include "tests/films/Scripts.h"

namespace {

constexpr Vec2 kLeftPump{70, 190};
constexpr Vec2 kRightPump{955, 190};

/// Both children pump, each at their own pace, for that many rounds.
void pump(Film& film, int leftTaps, int rightTaps, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // A side that has used up its taps is skipped, but its wait still runs, so every pass
        // lasts 0.6 seconds. With 2 and 1 taps over 4 rounds, the left pump gets 8 taps and the
        // right one 4.
        for (int tap = 0; tap < std::max(leftTaps, rightTaps); ++tap) {
            if (tap < leftTaps) film.tap(Film::at(kLeftPump));
            film.wait(0.3);
            if (tap < rightTaps) film.tap(Film::at(kRightPump));
            film.wait(0.3);
        }
    }
}

bool showsWinLayer(const Film& film) { return !film.shown("pause_Replay.png").empty(); }

}  // namespace

void filmLevel16(Film& film) {
    film.rollInLevel(16, 16);
    film.say("close the hint");
    film.closeHint();
    film.wait(0.5);
    film.say("a tap off the pumps does nothing");
    film.tap(kCentre);
    film.wait(0.5);
    film.say("both pump, the orange side faster");
    pump(film, 2, 1, 4);
    film.photo("pumps");
    film.say("help in the middle of a pump");
    film.tap(Film::at(kRightPump));
    film.step(4);
    film.askForHelp();
    film.wait(0.3);
    film.say("pause in the middle of a pump, and resume");
    film.tap(Film::at(kLeftPump));
    film.step(4);
    film.pauseAndResume();
    film.wait(0.5);
    film.say("the orange balloon fills and carries its mouse away");
    for (int taps = 0; taps < 20 && !showsWinLayer(film); ++taps) pump(film, 1, 0, 1);
    // The last tap comes before the win layer does, so the layer is given ten seconds more.
    film.waitUntil([&] { return showsWinLayer(film); }, 10);
    film.wait(2.5);
    film.photo("win");
    film.say("replay, and the blue side wins");
    film.press("pause_Replay.png");
    film.wait(1.5);
    for (int taps = 0; taps < 20 && !showsWinLayer(film); ++taps) pump(film, 0, 1, 1);
    film.waitUntil([&] { return showsWinLayer(film); }, 10);
    film.wait(2);
    film.say("menu");
    film.press("pause_Menu.png");
    film.wait(1.5);
}
