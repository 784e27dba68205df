/*
 * Plays level 7 by timing: the floor falls from wherever the hanger is when the tap comes. dropAt
 * waits for the hanger to reach a spot, and topMiddle supplies that spot once the tower no longer
 * stands around the centre. The 0.8 seconds after a drop let the view settle, which topMiddle
 * relies on to find the top floor at its height.
 */
#include <cmath>

#include "tests/films/Scripts.h"

namespace {

/// Taps as the hanger passes `x`, the middle of the floor that hangs from it.
void dropAt(Film& film, float x) {
    const Sprite* hanger = film.sprites("L7_Hanger").front();
    // The window reaches 11 to each side, as an exact match could be skipped between two looks.
    film.waitUntil([&] { return std::abs(hanger->x() - x) < 11; }, 3);
    // The tap goes to the centre whatever x is; its moment counts, not its place.
    film.tap(kCentre);
}

/// The middle of the tower's top floor, which stands at 175 once the view has moved down.
float topMiddle(const Film& film) {
    float sum = 0;
    int count = 0;
    for (const Sprite* box : film.sprites("L7_Box_")) {
        if (!box->isVisible() || std::abs(box->y() - 175) > 1) continue;
        sum += box->x();
        ++count;
    }
    return count ? sum / count : kCentre.x;
}

}  // namespace

void filmLevel7(Film& film) {
    film.rollInLevel(7, 7);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("drop the swinging floor right onto the tower: all eight boxes hold and the view moves down");
    dropAt(film, 512);
    film.wait(0.8);
    film.say(
        "a drop to one side: three boxes break away, five hold, and two landings in a row give a second");
    // Three box widths and about half of another: 512 + 309 + 50 = 871.
    dropAt(film, 512 + 3 * 103 + 50);
    film.wait(0.8);
    film.photo("tower");
    film.say("help while the floor swings");
    film.wait(0.3);
    film.askForHelp();
    film.wait(0.5);
    film.say("a drop beside the tower: every box breaks away, and the run of landings starts again");
    const float top = topMiddle(film);
    // Goes towards the side with more room: a top middle of 700 gives a drop at 100.
    dropAt(film, top < 512 ? top + 600 : top - 600);
    film.wait(0.8);
    film.say("the pause screen while the floor comes down, and resume");
    dropAt(film, topMiddle(film));
    film.wait(0.05);
    film.pauseAndResume();
    film.wait(1);
    film.say("one more landing, then the floor swings until time-up");
    dropAt(film, topMiddle(film));
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
