// The game as a four-year-old plays it. For a longer or another run, set WHISKER_MASH_EVENTS (for each
// level) and WHISKER_MASH_SEED.

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>

#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "tests/game/Promises.h"
#include "tests/support/BusyChild.h"
#include "tests/support/GameTest.h"

namespace {

constexpr int kFingers = 4;
/// When a calm child does what it means to, by the events of a run.
constexpr int kReadTheHint = 20, kAskForHelp = 40, kReadingEvents = 15, kRest = 80, kRestingEvents = 5,
              kTired = 300, kAdmiringEvents = 3;
/// A calm child tires too once the clock shows this much, and then waits for it to run out.
constexpr int kPatientSeconds = 30;
/// Of the 90 rolls of a calm spell, those that may be spent on purpose.
constexpr int kOnPurpose = 10;

int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

class Mash : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// From the strip, and looks at the run before the first event, which may already change what a watch
    /// has to see from its start: a goal, say.
    void openTheLevel() {
        openFromStrip(GetParam());
        checkPromises();
    }

    /// A restless spell presses the back key and the frame's buttons; a calm one sees runs through to their
    /// end, and then leaves them: from the pause screen it only ever goes back to play.
    void mashOnce(bool restless) {
        std::vector<Vec2> waysOut = child.waysOut();
        if (!restless && find<PauseScreen>()) waysOut.clear();
        const bool mayLeave = restless || !waysOut.empty();
        const bool second = std::exchange(secondChild, false);
        const int finger = child.below(kFingers);
        const int roll = child.below(mayLeave ? 100 : 90);
        // A calm child sees what a run has come to before it leaves.
        admiring = waysOut.empty() ? 0 : admiring + 1;
        if (!restless && haveARest()) {
            // resting
        } else if (!restless && admiring > 0 && admiring <= kAdmiringEvents) {
            wait(0.25);
        } else if (!waysOut.empty() && (second || child.below(2) == 0)) {
            // Two children reach for the ways out, the second a moment after the first: each for the button
            // on their side, or the second now and then for the back key.
            if (second && firstWayOut) std::erase(waysOut, *firstWayOut);
            const bool back = second && (waysOut.empty() || child.below(3) == 0);
            firstWayOut.reset();
            if (!back) firstWayOut = waysOut[child.below(static_cast<int>(waysOut.size()))];
            if (firstWayOut) tap(*firstWayOut);
            else pressBack();
            secondChild = !second;
        } else if (!restless && playOnPurpose(roll)) {
            // done on purpose
        } else if (roll < 30) {
            if (game.Current_Level == 18) child.shoot();  // air hockey is played with the mice, not by taps
            else tap(child.somethingTempting(mayLeave));
        } else if (roll < 38) tap(child.anywhere(mayLeave));
        else if (roll < 48) touchDown(child.somethingTempting(mayLeave), finger);
        else if (roll < 60) touchMove(child.anywhere(mayLeave), finger);
        else if (roll < 80) touchUp(finger);
        else if (roll < 83) touchCancel(finger);
        else if (roll < 87) host().fingers().cancelAll();
        else if (roll < 89) drag(child.anywhere(mayLeave), child.anywhere(mayLeave));
        else if (roll < 90) engine::Engine::current().draw();
        else if (roll < 93) pressBack();
        else host().setPaused(roll < 95);

        // Often no time at all passes, so that events meet within one frame.
        constexpr std::array kPauses{0, 0, 0, 1, 2, 6, 12, 20};
        step(secondChild ? child.below(13) : kPauses[child.below(kPauses.size())]);
        if (host().isClosing()) start(++launches);
    }

    /// A calm child now and then plays the level as it is meant to be played. And in each run it has a plan:
    /// to close the hint that greets it, to ask for help, read it a while with its hands still and close it,
    /// later to have a rest, and in a long run to tire. From the time of its rest on, and until it has seen
    /// all that the level promises, it plays as well as it can: in some levels what a promise speaks of
    /// seldom comes by chance. False when it does nothing.
    bool playOnPurpose(int roll) {
        LevelFrame* running = find<LevelFrame>();
        if (!running || watched.lock().get() != running || isComplete()) return false;
        const bool hint = Player::isShown(running->hint_sprite);
        // The help button and the pause button may be asleep when the child first means to press them.
        if (!askedForHelpAt && eventsOfRun >= kAskForHelp &&
            pressFrameButton(running->help_menu, running->help_item)) {
            askedForHelpAt = eventsOfRun;
            return true;
        }
        if (hint && askedForHelpAt && eventsOfRun - *askedForHelpAt < kReadingEvents) return true;
        if (hint && eventsOfRun >= kReadTheHint && !shown("Complete_PopupBg.png").empty()) {
            host().fingers().cancelAll();  // as for a button of the frame
            closeHint();
            return true;
        }
        // A child who keeps earning seconds tires in the end, or once the clock shows more than it has
        // patience for, and from then on sits back while the clock runs out: once it has seen it run, since
        // in some levels seconds come before the first touch starts it.
        const int seconds = std::exchange(secondsSeen, running->seconds_left).value_or(running->seconds_left);
        clockRuns = clockRuns || running->seconds_left < seconds;
        tired = tired || (clockRuns && (eventsOfRun >= kTired || running->seconds_left >= kPatientSeconds));
        if (tired && running->time_label) {
            wait(0.5);
            return true;
        }
        if (!rested && eventsOfRun >= kRest && pressFrameButton(running->pause_menu, running->pause_item)) {
            rested = true;
            restingEvents = 1;
            return true;
        }
        const bool seeking = eventsOfRun > kRest && !hasSeenEveryPromise();
        return (roll < kOnPurpose || seeking) && child.playWell();
    }

    /// Once the child has pressed pause, or finds the pause screen up, it sits back there for longer than the
    /// clock needs to tick twice, were it not to stand still, and then goes back to play by the back key.
    /// False when it is not resting.
    bool haveARest() {
        const bool paused = find<PauseScreen>() && !engine::scenes().isChanging();
        if (paused && restingEvents == 0) restingEvents = 1;
        if (restingEvents == 0) return false;
        if (restingEvents++ <= kRestingEvents) {
            if (paused) wait(0.5);
            return true;
        }
        restingEvents = 0;
        if (paused) pressBack();
        return paused;
    }

    /// A button of the frame, unless it is asleep.
    bool pressFrameButton(const Menu* menu, const Button* button) {
        if (!menu || !menu->isEnabled()) return false;
        // A menu follows one finger at a time, and the child's may still be down.
        host().fingers().cancelAll();
        tap(button);
        return true;
    }

    void checkSanity() {
        for (int number = 1; number <= kLevelCount; ++number) {
            const char* key = LevelFrameConfig::of(number).best_score_key;
            if (!key) continue;
            ASSERT_LE(std::exchange(bestScores[number], saved(key)), saved(key)) << key << " fell";
        }
        if (engine::scenes().isChanging()) return;
        const bool paused = find<PauseScreen>();
        ASSERT_EQ(engine::scenes().count(), paused ? 2u : 1u) << "a scene is stranded";
        ASSERT_LE(all<CompleteScreen>().size(), 1u);
        // Air hockey's pause screen follows its button's pulse.
        const bool pausing = find<LevelFrame>() && level().pause_item->hasActions();
        ASSERT_TRUE(paused || pausing || game.Game_pause == 0) << "the pause button is dead";
    }

    /// Looks at what the rules promise the player of the run on screen. The watches are made anew for each
    /// run, and kept while the run is paused.
    void checkPromises() {
        if (engine::scenes().isChanging()) return;
        if (find<PauseScreen>()) return look(true);
        LevelFrame* running = find<LevelFrame>();
        // A weak reference, so that a new run that takes the old one's memory is still a new run.
        if (!watches.empty() && (watched.expired() || watched.lock().get() != running)) {
            look(true);  // at what came after the run
            watches.clear();
        }
        if (!running || HasFatalFailure()) return;
        if (watches.empty()) {
            watched = running->weak_from_this();
            watchedLevel = running->config.level_number;
            eventsOfRun = 0;
            askedForHelpAt.reset();
            secondsSeen.reset();
            rested = clockRuns = tired = false;
            for (const Promise& promise : promises()) {
                if (promise.isFor(running->config.level_number))
                    watches.emplace_back(&promise, promise.watch());
            }
        }
        ++eventsOfRun;
        look(false);
    }

    /// With every watch, or only with those that look past the run. Counts the looks of the runs of the level
    /// that this mash is about.
    void look(bool pastTheRun) {
        for (auto& [promise, watch] : watches) {
            if (pastTheRun && !promise->looksPastTheRun) continue;
            const Verdict verdict = watch(*this);
            if (verdict.isBroken()) FAIL() << promise->says << ", but " << verdict.broken();
            if (watchedLevel == GetParam() && verdict.looked()) ++looks[promise];
        }
    }

    /// Whether every promise of the level that the mash is about has looked in its runs so far.
    bool hasSeenEveryPromise() {
        return std::ranges::all_of(promises(), [&](const Promise& promise) {
            return !promise.isFor(GetParam()) || looks[&promise] > 0;
        });
    }

    /// A promise that never once looked in the level that the mash is about checked nothing there.
    void checkEveryPromiseLooked() {
        std::cout << "Looks in level " << GetParam() << ":\n";
        for (const Promise& promise : promises()) {
            if (!promise.isFor(GetParam())) continue;
            std::cout << std::setw(8) << looks[&promise] << "  " << promise.says << "\n";
            EXPECT_GT(looks[&promise], 0) << promise.says << ": never looked in level " << GetParam();
        }
        std::cout << std::flush;
    }

    /// Whatever state the child has left it in, a parent can pause the level and leave it.
    void pauseAndLeave() {
        host().setPaused(false);
        host().fingers().cancelAll();
        wait(2);
        settle();
        if (find<PauseScreen>()) backTo<LevelFrame>();
        if (!find<LevelFrame>()) return wait(5);  // the strip may still be sliding

        if (!shown("Hint_").empty()) closeHint();
        const auto isOver = [&] { return !shown("pause_Replay.png").empty(); };
        ASSERT_TRUE(waitUntil([&] { return isOver() || level().pause_menu->isEnabled(); }, 6));
        if (isOver()) {
            press("pause_Replay.png");
            ASSERT_TRUE(waitUntil([] { return engine::scenes().isChanging(); }, 1));
            settle();
        }
        press("mouse_Pause_button.png");
        waitFor<PauseScreen>(1);
        backTo<LevelFrame>();
        backTo<LevelScreen>();
        EXPECT_EQ(game.Game_pause, 0);
    }

    template <class T>
    void backTo() {
        pressBack();
        waitFor<T>(1);
    }

    const std::uint32_t seed = setting("WHISKER_MASH_SEED", 1);
    std::uint32_t launches = seed * 100 + GetParam();
    BusyChild child{*this, launches};
    std::array<int, kLevelCount + 1> bestScores{};
    /// The next event is the second child's way out, and this the first child's button, if it was one.
    bool secondChild = false;
    std::optional<Vec2> firstWayOut;
    std::weak_ptr<Node> watched;
    int watchedLevel = 0;
    int eventsOfRun = 0;
    /// In the run on screen: the event at which the child asked for help, whether it has had its rest, what
    /// it last saw on the clock, whether it has seen the clock run, and whether it has tired.
    std::optional<int> askedForHelpAt;
    std::optional<int> secondsSeen;
    bool rested = false, clockRuns = false, tired = false;
    /// Of a rest that is under way, counted from 1; 0 while there is none.
    int restingEvents = 0;
    /// Since the ways out of a popup, pause screen or win layer showed.
    int admiring = 0;
    std::vector<std::pair<const Promise*, Watch>> watches;
    /// Of each promise, in the runs of the level that this mash is about.
    std::map<const Promise*, int> looks;
};

TEST_P(Mash, NothingBreaks) {
    // Said first, because a sanitizer's report ends the process.
    std::cout << "To repeat this run: WHISKER_MASH_SEED=" << seed << std::endl;
    start(launches);
    bool restless = false;
    for (int left = setting("WHISKER_MASH_EVENTS", 800); left > 0; restless = !restless) {
        ASSERT_NO_FATAL_FAILURE(openTheLevel()) << left << " events before the end";
        for (int spell = std::min(left, restless ? 10 + child.below(150) : 450); spell > 0; --spell, --left) {
            mashOnce(restless);
            ASSERT_NO_FATAL_FAILURE(checkSanity()) << left << " events before the end";
            ASSERT_NO_FATAL_FAILURE(checkPromises()) << left << " events before the end";
            // A calm child that has left the level by its popup or win layer goes back to it.
            if (!restless && !engine::scenes().isChanging() && (find<LevelScreen>() || find<HomeScreen>())) {
                host().setPaused(false);
                host().fingers().cancelAll();
                wait(5);  // the strip may be sliding, or starting a level that the child tapped
                if (!find<LevelFrame>()) {
                    ASSERT_NO_FATAL_FAILURE(openTheLevel()) << left << " events before the end";
                }
            }
        }
        ASSERT_NO_FATAL_FAILURE(pauseAndLeave()) << left << " events before the end";
        watches.clear();
    }
    checkEveryPromiseLooked();
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Mash, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
