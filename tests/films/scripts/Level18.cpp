#include "tests/films/Scripts.h"

namespace {

constexpr const char* kGoalCheer = "wow i did a goal.m4a";

const Character* playerOf(const Film& film, int colour) {
    for (const Character* mouse : film.mice()) {
        if (mouse->colour_index == colour) return mouse;
    }
    throw std::runtime_error("no mouse of colour " + std::to_string(colour) + " shows");
}

/// The middle of that player's paddle, in the level's layer.
Vec2 paddleOf(const Film& film, int colour) {
    return playerOf(film, colour)->position() + Vec2{colour == kRed ? 280.f : 750.f, 365};
}

/// Each player's finger has the number of their colour.
void slide(Film& film, int colour, Vec2 by, int moves) {
    const Vec2 from = paddleOf(film, colour);
    for (int move = 1; move <= moves; ++move) {
        film.touchMove(Film::at(from + by * (static_cast<float>(move) / moves)), colour);
        film.step();
    }
}

enum class Break { none, help, pause };

/// The keeper lifts their mouse out of the way while the striker comes round behind the puck and shoots, and
/// both let go once it is in. A child may open help or the pause screen while the shot is on its way.
void score(Film& film, int striker, Break interruption = Break::none) {
    const int keeper = striker == kRed ? kGray : kRed;
    const float forward = striker == kRed ? 1 : -1;
    const int goals = film.timesPlayed(kGoalCheer);
    film.touchDown(Film::at(paddleOf(film, keeper)), keeper);
    film.touchDown(Film::at(paddleOf(film, striker)), striker);
    slide(film, keeper, {0, 160}, 5);
    slide(film, striker, {forward * 180, 0}, 6);
    if (interruption == Break::help) {
        film.say("help while the shot is on its way");
        film.askForHelp();
    } else if (interruption == Break::pause) {
        film.say("pause while the shot is on its way, and resume");
        film.pauseAndResume();
        film.wait(0.5);
        film.touchDown(Film::at(paddleOf(film, keeper)), keeper);
        slide(film, keeper, {0, 20}, 2);
    }
    film.waitUntil([&] { return film.timesPlayed(kGoalCheer) > goals; }, 3);
    film.touchUp(keeper);
    film.touchUp(striker);
    film.wait(2.5);
}

bool showsWinLayer(const Film& film) { return !film.shown("pause_Replay.png").empty(); }

}  // namespace

void filmLevel18(Film& film) {
    film.rollInLevel(18, 18);
    film.say("close the hint");
    film.closeHint();
    film.wait(0.5);
    film.say("the gray player pushes the puck toward red, who blocks it");
    film.touchDown(Film::at(paddleOf(film, kGray)), kGray);
    slide(film, kGray, {-150, 20}, 8);
    film.touchUp(kGray);
    film.wait(1);
    film.say("a goal for red, then one for gray");
    score(film, kRed);
    film.photo("table");
    score(film, kGray, Break::help);
    film.say("red scores again");
    score(film, kRed, Break::pause);
    film.say("red scores until the match is won");
    for (int goals = 0; goals < 4 && !showsWinLayer(film); ++goals) score(film, kRed);
    film.waitUntil([&] { return showsWinLayer(film); }, 5);
    film.wait(2);
    film.photo("win");
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
