#include <algorithm>
#include <cmath>
#include <set>

#include "tests/films/Scripts.h"

namespace {

// The twelve logs stand four to a row, numbered in reading order; a candy stands on top of its log.
Vec2 topOf(int log) { return {250.f + 175 * (log % 4), 475.f - 150 * (log / 4)}; }
int logAt(Vec2 point) { return std::lround((point.x - 250) / 175) + 4 * std::lround((475 - point.y) / 150); }

/// The mouse's node stands at the origin on log 0 and moves by the logs' offsets.
int mouseLog(const Film& film) { return logAt(topOf(0) + film.find<Character>()->position()); }

std::set<int> candyLogs(const Film& film) {
    std::set<int> logs;
    for (const Sprite* candy : film.shown("L8_Food_")) logs.insert(logAt(candy->position()));
    return logs;
}

/// A tap, and time for the jump to land.
void tapLog(Film& film, int log) {
    film.tap(Player::at(topOf(log)));
    film.wait(0.35);
}

/// One hop at a time, each to a neighbour on the way.
void walkTo(Film& film, int log) {
    for (int hops = 0; hops < 3 && mouseLog(film) != log; ++hops) {
        const int here = mouseLog(film);
        tapLog(film,
               here + std::clamp(log % 4 - here % 4, -1, 1) + 4 * std::clamp(log / 4 - here / 4, -1, 1));
    }
}

void eatDeal(Film& film) {
    for (int candies = 0; candies < 3 && !candyLogs(film).empty(); ++candies)
        walkTo(film, *candyLogs(film).begin());
    film.wait(0.7);  // the bonus rises and the next deal grows in
}

/// A neighbour of the mouse's log, for a jump that is under way when something else happens.
int aNeighbour(const Film& film) {
    const int here = mouseLog(film);
    return here % 4 < 3 ? here + 1 : here - 1;
}

}  // namespace

void filmLevel8(Film& film) {
    film.rollInLevel(8, 8);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("tap a log two columns away: the wrong mark, a sad face, and the mouse stays");
    tapLog(film, 2);
    film.wait(0.6);
    film.say("tap the log the mouse stands on: a hop in place");
    tapLog(film, mouseLog(film));
    film.say("hop to the three candies of the deal, one log at a time: the bonus second");
    eatDeal(film);
    film.photo("play");
    film.say("help in the middle of a jump");
    film.tap(Player::at(topOf(aNeighbour(film))));
    film.wait(0.1);
    film.askForHelp();
    film.wait(0.5);
    film.say("pause in the middle of a jump, and resume");
    film.tap(Player::at(topOf(aNeighbour(film))));
    film.wait(0.1);
    film.pauseAndResume();
    film.wait(1);
    film.say("eat the next deal, then the mouse idles until time-up");
    eatDeal(film);
    film.waitForThePopup();
    film.say("replay, and a first hop in the fresh level");
    film.press("pause_Replay.png");
    film.wait(1.5);
    tapLog(film, 1);
    film.wait(1);
}
