#include <cmath>

#include "tests/films/Scripts.h"

namespace {

// The car rides 35 above the hurdles of its lane and 70 above its pickups; lanes are 150 apart.
constexpr float kLaneWidth = 150;

float carY(const Film& film) { return film.sprites("L10_Car.png").at(0)->y(); }

/// The nearest of those pictures that still lies in the road ahead; one that was hit has left its depth.
const Sprite* nextOf(const Film& film, const std::string& file, float beyond) {
    const Sprite* nearest = nullptr;
    for (const Sprite* thing : film.sprites(file)) {
        if (thing->depth() == 3 && thing->x() > beyond && (!nearest || thing->x() < nearest->x()))
            nearest = thing;
    }
    return nearest;
}

/// One press towards a lane, if the car is not in it.
void steerTowards(Film& film, float y) {
    if (std::abs(carY(film) - y) > kLaneWidth / 2) film.press(y > carY(film) ? "L10_Up.png" : "L10_Down.png");
}

/// Drives as a child who has got the hang of it would: out of the lane of the next hurdle, and, when it
/// chases them, into the lane of the next watch or arrow. Until time-up at the latest.
void drive(Film& film, double seconds, bool chasing) {
    for (double driven = 0; driven < seconds && !film.isComplete(); driven += 0.1) {
        const Sprite* hurdle = nextOf(film, "L10_Hurdle", 100);
        const Sprite* pickup = chasing ? nextOf(film, "L10_Watch.png", 250) : nullptr;
        const Sprite* arrow = chasing ? nextOf(film, "L10_aRROW.png", 250) : nullptr;
        if (!pickup || (arrow && arrow->x() < pickup->x())) pickup = arrow;
        const bool hurdleFirst = hurdle && (!pickup || hurdle->x() < pickup->x());
        if (pickup && !(hurdleFirst && std::abs(hurdle->y() + 35 - (pickup->y() + 70)) < 1)) {
            steerTowards(film, pickup->y() + 70);
        } else if (hurdle && hurdle->x() < 700 && std::abs(hurdle->y() + 35 - carY(film)) < 1) {
            steerTowards(film, hurdle->y() == 490 ? 375 : 525);
        }
        film.wait(0.1);
    }
}

}  // namespace

void filmLevel10(Film& film) {
    film.rollInLevel(10, 10);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say("down a lane, which starts the drive; down again, where there is no lane");
    film.press("L10_Down.png");
    film.wait(0.3);
    film.press("L10_Down.png");
    film.say("stay in the lane of the first hurdle: a crash, and a sad face");
    film.wait(3.5);
    film.say("up a lane, and drive on for watches and arrows, round the hurdles");
    film.press("L10_Up.png");
    drive(film, 5, true);
    film.photo("play");
    film.say("help while the road moves");
    film.askForHelp();
    film.wait(0.3);
    film.say("pause while the road moves, and resume");
    film.pauseAndResume();
    film.wait(0.5);
    film.say("drive on round the hurdles until time-up, leaving the pickups be");
    drive(film, 60, false);
    film.waitForThePopup();
    film.say("replay, and a first lane change in the fresh level");
    film.press("pause_Replay.png");
    film.wait(1.5);
    film.press("L10_Up.png");
    film.wait(1);
}
