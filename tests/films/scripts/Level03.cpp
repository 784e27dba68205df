/*
 * Plays level 3, where a tap repaints a mouse and a stage gives way to the next once its mice
 * share one tint. clearStage reads the live crowd again before each tap, and filmLevel3 calls it
 * around a wrong tap, help and a pause.
 */
#include <algorithm>

#include "tests/films/Scripts.h"

namespace {

/// Paints every mouse to the tint of the stage's first, one tap at a time, until a new stage is dealt.
void clearStage(Film& film) {
    if (film.mice().empty()) return;
    const int tag = film.mice().front()->tag();
    const int wanted = film.mice().front()->colour_index;
    for (int taps = 0; taps < 60; ++taps) {
        const std::vector<Character*> crowd = film.mice();
        // The tag marks the deal: a front mouse with another tag belongs to a new stage, for which
        // the remembered tint no longer holds.
        if (crowd.empty() || crowd.front()->tag() != tag) break;
        const auto odd = std::ranges::find_if(
            crowd, [&](const Character* mouse) { return mouse->colour_index != wanted; });
        if (odd == crowd.end()) break;
        film.tap(*odd);
        film.wait(0.1);
    }
    film.wait(0.5);
}

}  // namespace

void filmLevel3(Film& film) {
    film.rollInLevel(3, 3);
    film.say("close the hint");
    film.closeHint();
    film.wait(0.5);
    film.say("a wrong tap: a mouse painted away from its stage");
    film.tap(film.mice().front());
    film.wait(0.6);
    film.say("clear two stages");
    clearStage(film);
    clearStage(film);
    film.say("help in the middle of a stage");
    film.tap(film.mice().back());
    // Tapped directly, with closeHint further down, so that the photo shows help still open.
    film.tap(film.level().help_item);
    film.wait(1.5);
    film.photo("help");
    film.closeHint();
    film.wait(0.5);
    film.say("pause, and resume");
    film.pauseAndResume();
    film.wait(1);
    film.say("one more stage, then the mice idle until time-up");
    clearStage(film);
    film.wait(14);
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
