/*
 * Walks through the screens around a level in one long take: splash, home, strip, level, pause
 * screen and popup, first with the sound on and then with it off. Each change of screen is waited
 * for by the type of the screen that should come, and a fixed wait then lets it settle before the
 * next press. The order matters, because the hint comes up only on the first entry after a visit
 * home, and the sound setting carries over from one part to the next.
 */
#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"
#include "tests/films/Scripts.h"

namespace {

/// Turns the strip to that level's card, slowly enough that the record sees it come to rest, and taps it.
void chooseOnStrip(Film& film, int level) {
    film.tap(film.turnStripTo(level, 0.4));
    film.waitFor<LevelFrame>();
}

/// The level that the screens are seen from: a puzzle whose first stage takes one tap, and which has few
/// things on screen to record.
constexpr int kLevel = 17;

/// Solves the first stage with its one tap, and waits for the clock to run out and the popup to rise.
void playToThePopup(Film& film) {
    // The hint shares this backdrop picture, so its presence tells whether there is a hint to
    // close. After a replay or a return from the strip there is none.
    if (!film.shown("Complete_PopupBg.png").empty()) film.closeHint();
    film.tap(film.mice().at(0));
    // The clock runs for 21 seconds, so 30 leaves room to spare.
    film.waitUntil([&] { return film.isComplete(); }, 30);
    film.wait(2.5);
}

void pause(Film& film) {
    film.tap(film.level().pause_item);
    film.wait(1);
}

}  // namespace

void filmScreens(Film& film) {
    film.launch();
    film.roll();
    film.say("the splash, then home");
    film.waitFor<HomeScreen>();
    film.wait(2.5);
    film.photo("home");
    film.say("switch the sound off, and on again");
    // The button shows the present state, so pressing the "on" picture switches the sound off, and
    // the picture to press next is the "off" one.
    film.press("Sound_on.png");
    film.wait(0.8);
    film.press("Sound_off.png");
    film.wait(0.8);
    film.say("the two store buttons");
    film.press("MoreAppsButton.png");
    film.wait(0.6);
    film.press("RateUsButton.png");
    film.wait(0.6);

    film.say("play: the strip slides in from the last level");
    film.press("pause_PLay.png");
    film.waitFor<LevelScreen>();
    // Coming from home, the strip has a long way to slide, hence 4.5 seconds here and only about
    // one after leaving a level.
    film.wait(4.5);
    film.photo("strip");
    film.say("drag the strip both ways, then tap a level");
    film.drag({700, 400}, {300, 400});
    film.wait(0.5);
    film.drag({300, 400}, {700, 400});
    film.wait(0.5);
    chooseOnStrip(film, kLevel);
    film.wait(1);
    film.say("back from the level to the strip, and from the strip home");
    // The hint of this first entry is still up, and the back key leaves the level all the same.
    film.pressBack();
    film.waitFor<LevelScreen>();
    film.wait(1);
    film.press("LVL_Prev.png");
    film.waitFor<HomeScreen>();
    film.wait(2.5);

    film.say("home again, to the strip and into the level");
    film.press("pause_PLay.png");
    film.waitFor<LevelScreen>();
    film.wait(4.5);
    chooseOnStrip(film, kLevel);
    // Home was visited since the last entry, so the hint is up again and has to go before the
    // pause button can be reached.
    film.closeHint();
    film.wait(0.5);
    film.say("the pause screen: Resume");
    pause(film);
    film.photo("pause");
    film.press("pause_PLay.png");
    film.wait(1);
    film.say("the pause screen: Replay");
    pause(film);
    film.press("pause_Replay.png");
    film.waitFor<LevelFrame>();
    film.wait(1);
    film.say("the pause screen: the back key");
    pause(film);
    film.pressBack();
    film.wait(1);
    film.say("the pause screen: Menu");
    pause(film);
    film.press("pause_Menu.png");
    film.waitFor<LevelScreen>();
    film.wait(1);

    film.say("with the sound on, play to the popup and Replay");
    chooseOnStrip(film, kLevel);
    playToThePopup(film);
    film.photo("popup");
    film.press("pause_Replay.png");
    film.waitFor<LevelFrame>();
    film.wait(1);

    film.say("home, switch the sound off, and the pause screen and popup without sound");
    film.pressBack();
    film.waitFor<LevelScreen>();
    film.wait(1);
    film.pressBack();
    film.waitFor<HomeScreen>();
    film.wait(2.5);
    // The sound stays off from here to the end, so the pause screen and the popup are both seen
    // again in silence.
    film.press("Sound_on.png");
    film.wait(0.8);
    film.press("pause_PLay.png");
    film.waitFor<LevelScreen>();
    film.wait(4.5);
    chooseOnStrip(film, kLevel);
    film.closeHint();
    pause(film);
    film.press("pause_PLay.png");
    film.wait(1);
    pause(film);
    film.press("pause_Replay.png");
    film.waitFor<LevelFrame>();
    film.wait(0.5);
    playToThePopup(film);
    film.say("the popup's Menu, to the strip, which shows the cheese won");
    film.press("pause_Menu.png");
    film.waitFor<LevelScreen>();
    film.wait(1.5);
    film.say("back home, and the back key there");
    film.pressBack();
    film.waitFor<HomeScreen>();
    film.wait(2.5);
    film.pressBack();
    film.wait(0.5);
}
