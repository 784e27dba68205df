/*
 * Plays both children of level 11, finding each mouse by its colour and mixing their taps at set
 * ratios. The first match runs to its result with help and a pause on the way; after Replay, a
 * second one is played with taps on the gray mouse alone, and the film leaves by the menu.
 */
#include "tests/films/Scripts.h"

namespace {

const Character* wrestler(const Film& film, int colour) {
    for (const Character* mouse : film.mice()) {
        if (mouse->colour_index == colour) return mouse;
    }
    return nullptr;
}

/// Each child taps their own mouse, at their own pace, for that many rounds.
void push(Film& film, int redTaps, int grayTaps, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        // The larger count sets the length of a round, and both waits run in each pass. Counts of
        // 2 and 1 give two passes, 0.32 seconds of waits, with the gray tap in the first.
        for (int tap = 0; tap < std::max(redTaps, grayTaps); ++tap) {
            // The mouse is looked up for each tap, and a colour that is not found is skipped while
            // the rhythm goes on.
            if (tap < redTaps && wrestler(film, kRed)) film.tap(wrestler(film, kRed));
            film.wait(0.08);
            if (tap < grayTaps && wrestler(film, kGray)) film.tap(wrestler(film, kGray));
            film.wait(0.08);
        }
    }
}

}  // namespace

void filmLevel11(Film& film) {
    film.rollInLevel(11, 11);
    film.say("close the hint");
    film.closeHint();
    film.wait(0.5);
    film.say("both mice step forward until they meet");
    push(film, 1, 1, 12);
    film.say("they push each other, the red one harder");
    push(film, 2, 1, 3);
    film.photo("ring");
    film.say("help in the middle of a push");
    film.tap(wrestler(film, kGray));
    film.step(3);
    film.askForHelp();
    film.wait(0.3);
    film.say("pause in the middle of a push, and resume");
    film.tap(wrestler(film, kRed));
    film.step(3);
    film.pauseAndResume();
    film.wait(0.5);
    film.say("the gray mouse pushes back, then they tire until time-up");
    push(film, 1, 2, 4);
    // The Replay button on screen is the sign that the popup has come.
    film.waitUntil([&] { return !film.shown("pause_Replay.png").empty(); }, 15);
    film.wait(2.5);
    film.photo("result");
    film.say("replay, and push the gray mouse off the ring");
    film.press("pause_Replay.png");
    film.wait(1.5);
    push(film, 0, 1, 40);
    film.waitUntil([&] { return !film.shown("pause_Replay.png").empty(); }, 5);
    film.wait(2);
    film.say("menu");
    film.press("pause_Menu.png");
    film.wait(1.5);
}
