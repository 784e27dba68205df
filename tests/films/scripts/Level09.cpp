#include <algorithm>
#include <cmath>

#include "tests/films/Scripts.h"

namespace {

constexpr float kLeft = -116;
constexpr float kRight = 116;
constexpr const char* kWhole = "L9_Full_Stand.png";
constexpr const char* kBroken = "L9_Broken_Stand.png";

/// The mouse's node stands at the origin in the middle column, and its feet are on the landing row.
Vec2 feet(const Film& film) { return film.find<Character>()->position() + Vec2{512, 250}; }

bool hasAt(const Film& film, const std::string& file, Vec2 spot) {
    return std::ranges::any_of(film.sprites(file),
                               [&](auto* s) { return (s->position() - spot).length() < 1; });
}

bool watchOnRowAbove(const Film& film) {
    const float y = feet(film).y + 200;
    return std::ranges::any_of(film.shown("L10_Watch.png"),
                               [y](auto* watch) { return std::abs(watch->y() - y - 40) < 1; });
}

void push(Film& film, float way) { film.tap(Player::at({way == kLeft ? 22.f : 1002.f, 150})); }

/// One jump onto the next row: to the left if the stand there is whole, else to the right. Below a row with
/// a watch it looks for a broken stand instead, since the way back from a fall ends on the row's leftmost
/// whole stand, where the watch lies.
void climb(Film& film) {
    const char* wanted = watchOnRowAbove(film) ? kBroken : kWhole;
    const bool right = !hasAt(film, wanted, feet(film) + Vec2{kLeft, 200}) && feet(film).x < 860;
    push(film, right ? kRight : kLeft);
    film.wait(0.15);
    if (!hasAt(film, kWhole, feet(film))) film.wait(0.85);
}

}  // namespace

void filmLevel9(Film& film) {
    film.rollInLevel(9, 9);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("jump up to the left onto a watch, and press again in mid-air, which is not taken");
    push(film, kLeft);
    film.wait(0.05);
    push(film, kLeft);
    film.wait(0.5);
    film.say("jump up to the right, onto a broken stand: a fall, and back on the row's first whole stand");
    push(film, kRight);
    film.wait(1.5);
    film.say("climb six rows, to the left where a whole stand is");
    for (int rows = 0; rows < 6; ++rows) climb(film);
    film.photo("play");
    film.say("help in the middle of a jump");
    push(film, kLeft);
    film.wait(0.05);
    film.askForHelp();
    film.wait(0.5);
    film.say("pause in the middle of a jump, and resume");
    push(film, kRight);
    film.wait(0.05);
    film.pauseAndResume();
    film.wait(1);
    film.say("climb on, then the mouse idles until time-up");
    for (int rows = 0; rows < 6; ++rows) climb(film);
    film.waitForThePopup();
    film.say("replay, and a first jump in the fresh level");
    film.press("pause_Replay.png");
    film.wait(1.5);
    push(film, kLeft);
    film.wait(1);
}
