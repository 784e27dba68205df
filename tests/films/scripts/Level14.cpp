#include <cmath>

#include "tests/films/Scripts.h"

namespace {

/// The last of the two: the first is the unseen box that the pickups are tested against.
const Sprite* bubble(const Film& film) { return film.sprites("L14_Bubbl.png").back(); }

bool looksSad(const Film& film) { return !film.shown("mouse_lip_sad").empty(); }

/// The one pickup that floats, a sweet or a clock.
const Sprite* pickup(const Film& film) {
    const std::vector<Sprite*> sweets = film.sprites("L14_Candy_");
    return sweets.empty() ? film.sprites("L14_Time.png").at(0) : sweets.at(0);
}

/// A tap that far right of the bubble's middle kicks it up and to the left; one near the middle, straight up.
void tapBubble(Film& film, float off_centre) {
    film.tap(Player::at(bubble(film)->position() + Vec2{off_centre, 0}));
}

/// Kicks the bubble towards the pickup whenever it is low, as a child would.
void chase(Film& film, double seconds) {
    for (double played = 0; played < seconds && !film.isComplete(); played += 0.2) {
        const float gap = pickup(film)->x() - bubble(film)->x();
        if (bubble(film)->y() < 260) tapBubble(film, std::abs(gap) < 150 ? 0 : std::copysign(50.f, -gap));
        film.wait(0.2);
    }
}

}  // namespace

void filmLevel14(Film& film) {
    film.rollInLevel(14, 11);
    film.say("close the hint, and the bubble settles on the floor");
    film.closeHint();
    film.wait(1.5);
    film.say("a tap inside the picture but outside the bubble: only the clock starts");
    film.tap(Player::at(bubble(film)->position() + Vec2{70, 70}));
    film.wait(0.5);
    film.say("kick the bubble leftwards until it reaches the hot border: a sad face, and pushed back");
    for (int taps = 0; taps < 10 && !looksSad(film); ++taps) {
        tapBubble(film, 50);
        film.waitUntil([&] { return looksSad(film); }, 1.2);
    }
    film.wait(1);
    film.say("chase the pickups");
    chase(film, 6);
    film.photo("play");
    film.say("help while the bubble is in the air");
    tapBubble(film, 0);
    film.wait(0.2);
    film.askForHelp();
    film.wait(0.3);
    film.say("pause while the bubble is in the air, and resume");
    tapBubble(film, 0);
    film.wait(0.2);
    film.pauseAndResume();
    film.wait(0.5);
    film.say("chase on until time-up");
    chase(film, 60);
    film.waitForThePopup();
    film.say("replay, and a first kick in the fresh level");
    film.press("pause_Replay.png");
    film.wait(1.5);
    tapBubble(film, 0);
    film.wait(1);
}
