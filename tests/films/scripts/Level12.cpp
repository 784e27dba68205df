#include <algorithm>

#include "tests/films/Scripts.h"

namespace {

std::vector<Character*> miceOf(const Film& film, int colour) {
    std::vector<Character*> found = film.mice();
    std::erase_if(found, [&](const Character* mouse) { return mouse->colour_index != colour; });
    return found;
}

/// A finger that stays down on the mouse, while another taps.
void hold(Film& film, const Character* mouse) { film.touchDown(Driver::centreOf(mouse->mouse_body)); }

/// Holds one, taps the other: the pair pops as the tapping finger lifts.
void popPair(Film& film, const Character* held, const Character* tapped) {
    hold(film, held);
    film.wait(0.2);
    film.tap(tapped);
    film.touchUp();
    film.wait(0.3);
}

/// Pair by pair, each colour of the stage in turn; no stage holds more than seven pairs of one colour, so a
/// pair that does not pop ends the film rather than holding it up.
void clearStage(Film& film) {
    for (int colour : {kViolet, kGreen, kPink, kRed}) {
        std::vector<Character*> alike = miceOf(film, colour);
        for (int pairs = 0; pairs < 7 && alike.size() >= 2; ++pairs, alike = miceOf(film, colour))
            popPair(film, alike[0], alike[1]);
    }
    film.wait(0.5);
}

/// Some mouse of the stage's first colour.
Character* anyMouse(const Film& film) { return film.mice().at(0); }

}  // namespace

void filmLevel12(Film& film) {
    film.rollInLevel(12, 12);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("hold a violet mouse and tap a green one: a wrong pair, and nothing pops");
    popPair(film, miceOf(film, kViolet).at(0), miceOf(film, kGreen).at(0));
    film.say("tap one mouse alone: nothing pops");
    film.tap(miceOf(film, kGreen).at(0));
    film.wait(0.5);
    film.say("pop the stage pair by pair: the bonus second and the next stage");
    clearStage(film);
    film.photo("play");
    film.say("help while a finger holds a mouse, and the finger lifts under help");
    hold(film, anyMouse(film));
    film.wait(0.3);
    film.tap(film.level().help_item);
    film.wait(1);
    film.touchUp();
    film.wait(0.5);
    film.closeHint();
    film.wait(0.5);
    film.say("pause while a finger holds a mouse, and resume");
    hold(film, anyMouse(film));
    film.wait(0.3);
    film.tap(film.level().pause_item);
    film.wait(1);
    film.touchUp();
    film.press("pause_PLay.png");
    film.wait(1);
    film.say("clear this stage, and the mice of the next idle until time-up");
    clearStage(film);
    film.waitForThePopup();
    film.say("replay, and a first pair in the fresh level");
    film.press("pause_Replay.png");
    film.wait(1.5);
    popPair(film, miceOf(film, kViolet).at(0), miceOf(film, kViolet).at(1));
    film.wait(1);
}
