/*
 * Solves the stages of level 17 by reading the screen: it finds which ball each mouse stands on,
 * compares that with the ball of the mouse's own colour, and taps a mouse that is out of place.
 * Nothing is remembered between taps, so the script can make wrong moves or interrupt a jump and
 * then simply solve on.
 */
#include <set>

#include "tests/films/Scripts.h"

namespace {

/// The ball of each mouse's colour, from violet to red.
constexpr std::array kHomes{"L17_Blue1.png", "L17_Green1.png", "L17_Purple1.png", "L17_Red1.png"};

// Finds the ball at depth 4 within one point of where the mouse stands. A mouse that is not
// standing on one gives an empty name.
std::string ballUnder(const Film& film, const Character* mouse) {
    const Vec2 feet = mouse->bodyPointIn(&film.level()) - Vec2{2.5f, 85.5f};
    for (const Sprite* ball : film.shown("L17_")) {
        if (ball->depth() == 4 && (ball->position() - feet).length() < 1) return ball->file();
    }
    return "";
}

// Colours count from 1, so colour 1 takes entry 0; a colour outside 1 to 4 throws.
std::string homeOf(const Character* mouse) { return kHomes.at(mouse->colour_index - 1); }

/// The mouse whose own ball is free, or else one that stands on another's.
const Character* nextMove(const Film& film) {
    std::set<std::string> taken;
    for (const Character* mouse : film.mice()) taken.insert(ballUnder(film, mouse));
    const Character* next = nullptr;
    for (const Character* mouse : film.mice()) {
        // A mouse whose ball is free replaces any earlier choice, while a merely misplaced one is
        // taken only if nothing is chosen yet. With every mouse at home the result is null.
        if (!taken.contains(homeOf(mouse)) || (!next && ballUnder(film, mouse) != homeOf(mouse)))
            next = mouse;
    }
    return next;
}

void solveStage(Film& film) {
    for (int taps = 0; taps < 8 && !film.mice().empty(); ++taps) {
        const int tag = film.mice().front()->tag();
        const Character* next = nextMove(film);
        if (!next) return;
        film.tap(next);
        film.wait(0.4);
        // A changed tag on the front mouse means that new mice have come, so the call ends with
        // its own stage.
        if (film.mice().empty() || film.mice().front()->tag() != tag) return;
    }
}

}  // namespace

void filmLevel17(Film& film) {
    film.rollInLevel(17, 17);
    film.say("close the hint");
    film.closeHint();
    film.wait(0.5);
    film.say("solve the first stage: the red mouse to its ball");
    solveStage(film);
    film.wait(0.5);
    film.say("a wrong move: the mouse that stands on its own ball jumps off it");
    solveStage(film);
    film.tap(film.mice().front());
    film.wait(0.5);
    film.tap(film.mice().front());
    film.wait(0.5);
    film.say("open help in the middle of a jump");
    film.tap(nextMove(film));
    film.step(2);
    film.tap(film.level().help_item);
    film.wait(1.5);
    film.photo("puzzle");
    film.closeHint();
    film.wait(0.5);
    film.say("pause in the middle of a jump, and resume");
    film.tap(nextMove(film));
    film.step(2);
    film.pauseAndResume();
    film.wait(0.5);
    film.say("three more stages");
    for (int stage = 0; stage < 3; ++stage) solveStage(film);
    film.say("the mice idle until time-up");
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
