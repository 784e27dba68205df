/*
 * Plays level 6 by matching the picture of the front fruit to the button that feeds it. The front
 * fruit is looked up again for each press, because the belt moves up after a right one, and the
 * wrong button is derived from the right one.
 */
#include <map>

#include "tests/films/Scripts.h"

namespace {

// Keys and values are exact file names. They differ in more than the prefix, as in Blues against
// Blue, so a button's name can't be built from its fruit's.
const std::map<std::string, std::string> kButtonOf{
    {"Lv6_candy_Red.png", "Lv6_thumb_Red_Candy.png"},
    {"Lv6_candy_Purple.png", "Lv6_thumb_Purple_Candy.png"},
    {"Lv6_candy_Green.png", "Lv6_thumb_Green_Candy.png"},
    {"Lv6_candy_Blues.png", "Lv6_thumb_Blue_Candy.png"},
    {"Lv6_candy_orange.png", "Lv6_thumb_Orange_Candy.png"},
};

/// The button of the fruit at the front of the belt: the oldest fruit that has not been eaten.
std::string rightButton(const Film& film) {
    for (const Sprite* fruit : film.sprites("Lv6_candy_")) {
        // The search goes by the start of the name, so a sprite it finds that has no button in the
        // table is passed over.
        if (kButtonOf.contains(fruit->file())) return kButtonOf.at(fruit->file());
    }
    return "";
}

std::string wrongButton(const Film& film) {
    const std::string right = rightButton(film);
    // Red is wrong for all fruits but the red one, and blue stands in for that.
    return right == "Lv6_thumb_Red_Candy.png" ? "Lv6_thumb_Blue_Candy.png" : "Lv6_thumb_Red_Candy.png";
}

void feed(Film& film, int fruits) {
    for (int fed = 0; fed < fruits; ++fed) {
        film.press(rightButton(film));
        film.wait(0.4);
    }
}

}  // namespace

void filmLevel6(Film& film) {
    film.rollInLevel(6, 6);
    film.say("close the hint");
    film.closeHint();
    film.wait(1);
    film.say(
        "press the button of the front fruit: it flies to the mouse, who eats it, and the belt moves up");
    feed(film, 3);
    film.wait(0.6);
    film.say("a wrong button, twice: the mouse sulks once, and nothing is eaten");
    film.press(wrongButton(film));
    film.wait(0.3);
    film.press(wrongButton(film));
    film.wait(1);
    film.say("help while a fruit flies and the belt moves");
    film.press(rightButton(film));
    film.wait(0.05);
    film.askForHelp();
    film.wait(0.5);
    film.say("six more fruits: the tenth gives three seconds more");
    // Three fruits fed at the start, one just before help and these six make the ten that earn the
    // bonus.
    feed(film, 6);
    film.photo("belt");
    film.say("the pause screen while the mouse chews, and resume");
    film.press(rightButton(film));
    film.wait(0.25);
    film.pauseAndResume();
    film.wait(1);
    film.say("the mouse waits by the belt until time-up");
    film.waitForThePopup();
    film.say("replay");
    film.press("pause_Replay.png");
    film.wait(2);
}
