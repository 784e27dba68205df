#include "tests/films/Scripts.h"

namespace {

/// Whether a pad stands that far ahead of the mouse, whose own pad is at 512.
bool padAhead(const Film& film, int steps) {
    for (const Sprite* sprite : film.all<Sprite>()) {
        const bool isPad = sprite->tag() > 10000 && sprite->tag() < 50000;
        if (isPad && std::abs(sprite->x() - (512 + 200 * steps)) < 1) return true;
    }
    return false;
}

void jump(Film& film, int steps) { film.press(steps == 1 ? "Lv2_1Step.png" : "Lv2_2Step.png"); }

/// The shortest jump that lands, and a moment on the pad after it.
void hop(Film& film) {
    const int steps = padAhead(film, 1) ? 1 : 2;
    jump(film, steps);
    film.wait(0.2 * steps + 0.2);
}

/// The jump that falls short, or over, into the water.
void fall(Film& film) {
    for (int hops = 0; hops < 20 && padAhead(film, 1) && padAhead(film, 2); ++hops) hop(film);
    jump(film, padAhead(film, 1) ? 2 : 1);
}

}  // namespace

void filmLevel2(Film& film) {
    film.rollInLevel(2, 2);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("a single jump from the start pad falls into the gap: a splash, a voice, and back on the pad");
    jump(film, 1);
    film.wait(2.8);
    film.say("a double jump over the gap, then a press while the mouse is in the air, which does nothing");
    jump(film, 2);
    film.wait(0.2);
    jump(film, 1);
    film.wait(0.4);
    film.say("hop on, the shortest jump each time, until a stopwatch gives three seconds");
    for (int hops = 0; film.timesPlayed("frog_time increase.mp3") == 0 && hops < 40; ++hops) hop(film);
    film.wait(0.5);
    film.photo("pond");
    film.say("help in the middle of a jump that lands");
    jump(film, padAhead(film, 2) ? 2 : 1);
    film.wait(0.1);
    film.askForHelp();
    film.wait(0.8);
    film.say("the pause screen while the mouse is under water, and resume");
    fall(film);
    film.wait(0.8);
    film.pauseAndResume();
    film.wait(2.5);
    film.say("the mouse waits on its pad until time-up");
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
