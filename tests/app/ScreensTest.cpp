/*
 * Plays the game from launch to popups with taps, drags, the back key and passing time, and checks
 * what is shown, heard, saved and asked of the host. The tests move through the screens by the
 * fixtures' helpers, and the global `game`, the engine's services and the settings file carry the
 * effects from one step to the next. Times matter throughout: many checks fall just before or just
 * after a button wakes, a fade begins or a strip slides. Tests of saved data read the file into a
 * fresh Settings object, so that they see the disk and not the running game's memory.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <span>

#include "Classes/app/Grades.h"
#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "Classes/app/Saved.h"
#include "tests/support/WaysOutTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kJingle = "Whisker Hollow Burrow Days.mp3";

/// Counts the times that a file of a folder is replaced by another moved over it, as anyone watching the
/// folder would see it.
class Replacements {
public:
    // Without IN_NONBLOCK the reading loop below would wait for ever once the queue is empty; with
    // it, read returns -1 and the loop ends.
    explicit Replacements(const std::filesystem::path& folder) : events_(inotify_init1(IN_NONBLOCK)) {
        // Moves from are watched too, though not counted: the same event twice in a row is told only once.
        inotify_add_watch(events_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~Replacements() { close(events_); }
    Replacements(const Replacements&) = delete;

    /// Since the watch began.
    int of(const std::string& name) {
        // The buffer is read as inotify_event structures, so it must be aligned like one.
        alignas(inotify_event) char events[1 << 16];
        for (ssize_t got; (got = read(events_, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->mask & IN_MOVED_TO) counts_[event->name] += 1;
                // Events vary in length: `len` counts the name after the header together with its
                // padding, so the sum lands on the next header.
                at += sizeof(inotify_event) + event->len;
            }
        }
        // The counts add up over several calls, and a name that had no event is entered here with
        // 0.
        return counts_[name];
    }

private:
    int events_;
    std::map<std::string, int> counts_;
};

void expectVolumes(float volume) {
    EXPECT_EQ(engine::audio().musicVolume(), volume);
    EXPECT_EQ(engine::audio().effectsVolume(), volume);
}

// The application

using App = GameTest;

TEST_F(App, TheLaunchGreetsTheHostAndSavesItsDefaults) {
    launch();
    EXPECT_THAT(hostCalls, ElementsAre("call_multilang 13", "hideMore"));
    const engine::Settings onDisk(data.path() / "settings.json");
    EXPECT_EQ(onDisk.getFloat("AdScaleRatio"), 1);
    EXPECT_EQ(onDisk.getFloat("Scale_Ratio"), 1);
    EXPECT_TRUE(onDisk.getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(onDisk.getInt("SpineIndex"), 1);
    EXPECT_EQ(onDisk.getInt("SpineResetData"), 1000);

    // Key 1000 names a skeleton, and that name is part of its flag's key. With SpineResetData at
    // 1000 the walk has this one key to visit, so the cleared flag shows that the last key is
    // included.
    engine::settings().setString("1000", "tail");
    engine::settings().setBool("SpineDataFlag_tail", true);
    engine::settings().flush();
    launch();
    EXPECT_FALSE(engine::settings().getBool("SpineDataFlag_tail"));
}

TEST_F(App, AHandEditedSettingsFileStillStartsTheGameAndKeepsItsScores) {
    const std::filesystem::path file = data.path() / "settings.json";
    // Counts that cannot be used as they stand: the largest int, others far too high, one as text,
    // one beyond an int, a negative one and an array. A launch that walked up to such a number
    // would not end in reasonable time.
    for (const char* count : {"2147483647", "2000000000", "\"2000000000\"", "3e9", "-1", "[1000]"}) {
        SCOPED_TRACE(count);
        std::ofstream(file) << R"({"L5_Earn_Score": 60, "L5_Earn_Cheeze": 3, "L3_Earn_Cheeze": "five",)"
                            << R"( "L3_Earn_Score": -7, "1000": 12, "SpineResetData": )" << count << "}";
        start();
        // The total is level 5's cheese alone; the "five" of level 3 is no number and adds
        // nothing.
        EXPECT_TRUE(showsText("3")) << "the cheese total";
        const engine::Settings onDisk(file);
        EXPECT_EQ(onDisk.getInt(L5_Earn_Score), 60);
        EXPECT_EQ(onDisk.getInt(L5_Earn_Cheeze), 3);
        // Wrong values do not make the file unreadable, so it must not be set aside as broken.
        EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json.broken"));
    }
}

TEST_F(App, TheLaunchSavesTheSkeletonCacheResetOnceHoweverManyFilesItWalks) {
    const std::filesystem::path file = data.path() / "settings.json";
    // Both ends count, so these are 1, 10 and 1000 keys to reset, and each round expects the same
    // single save.
    for (const int last : {1000, 1009, 1999}) {
        SCOPED_TRACE(last);
        // All that the launch writes is there already, but for the reset.
        std::ofstream stored(file);
        stored
            << R"({"AdScaleRatio": 1.0, "Scale_Ratio": 1.0, "Ad_Gravity_Bottom": true, "isObbLoaded": true,)"
            << R"( "isSmallAdLoaded": false, "SpineIndex": 1, "IsAppOpenFirsTime_Spine": false,)"
            << R"( "L5_Earn_Score": 60, "L5_Earn_Cheeze": 3, "SpineResetData": )" << last;
        for (int key = 1000; key <= last; ++key) {
            stored << ", \"" << key << "\": \"skeleton " << key << "\", \"SpineDataFlag_skeleton " << key
                   << "\": true";
        }
        stored << "}";
        // The text may still be in the stream's buffer; closing puts it in the file before the
        // launch reads it.
        stored.close();

        Replacements replacements(data.path());
        launch();
        // A save moves a finished file over the old one, so each save shows as one move to this
        // name.
        EXPECT_EQ(replacements.of("settings.json"), 1);
        const engine::Settings onDisk(file);
        for (int key = 1000; key <= last; ++key) {
            // ASSERT ends the test at the first flag that is left, where EXPECT could report a
            // thousand.
            ASSERT_FALSE(onDisk.getBool("SpineDataFlag_skeleton " + std::to_string(key))) << key;
        }
        EXPECT_EQ(onDisk.getInt("SpineResetData"), 1000);
        EXPECT_EQ(onDisk.getInt(L5_Earn_Score), 60);
        EXPECT_EQ(onDisk.getInt(L5_Earn_Cheeze), 3);
    }
}

TEST_F(App, AFileWithAValueNestedTooDeepStillStartsTheGameAndKeepsItsScores) {
    const std::filesystem::path file = data.path() / "settings.json";
    // The brackets match, so the text is well formed and its depth is the one thing wrong with it.
    // The scores come before the deep value.
    const std::string text =
        R"({"L5_Earn_Score": 60, "L5_Earn_Cheeze": 3, "SpineResetData": 1000, "deep": )" +
        std::string(100'000, '[') + std::string(100'000, ']') + "}";
    std::ofstream(file) << text;
    start();
    EXPECT_TRUE(showsText("3")) << "the cheese total";
    const engine::Settings onDisk(file);
    EXPECT_EQ(onDisk.getInt(L5_Earn_Score), 60);
    EXPECT_EQ(onDisk.getInt(L5_Earn_Cheeze), 3);
    // The whole original is kept beside the new file, the deep value included, so nothing is lost
    // that the game could not take in.
    EXPECT_EQ(engine::readFile(data.path() / "settings.json.broken"), text);
}

TEST_F(App, ALargeFileThatTheGameReadsWholeIsReadWholeAgainAtTheNextLaunch) {
    const std::filesystem::path file = data.path() / "settings.json";
    const std::string scores = R"({"L5_Earn_Score": 60, "L5_Earn_Cheeze": 3)";
    // Many small settings, which one a line would take past the largest file; and the cache's long names,
    // which the launch's reset copies into keys of their own, and so would double.
    std::string many =
        scores + R"(, "filler": ")" + std::string(engine::Settings::kLargestFile - 300'000, 'x') + "\"";
    // With keys of one to five digits the entries come to 263,890 bytes, which fits into the
    // 300,000 left free by the filler. Just two more bytes for each, a line break and a space,
    // would add 50,000 and pass the limit.
    for (int key = 0; key < 25'000; ++key) many += ",\"k" + std::to_string(key) + "\":1";
    std::string names = scores + R"(, "SpineResetData": 1999)";
    // A thousand names of 9,004 characters make about 9 MB, so a second copy of each would add as
    // much again.
    for (int key = 1000; key <= 1999; ++key) {
        names +=
            ", \"" + std::to_string(key) + "\": \"" + std::string(9'000, 'n') + std::to_string(key) + "\"";
    }
    for (const auto& [what, text] : {std::pair{"many settings", many}, {"long names", names}}) {
        SCOPED_TRACE(what);
        std::ofstream(file) << text << "}";
        // The second launch reads what the first one saved, so a file that grew past the limit in
        // saving would show here.
        for (const int launch : {1, 2}) {
            start();
            EXPECT_TRUE(showsText("3")) << "the cheese total at launch " << launch;
        }
        EXPECT_EQ(engine::Settings(file).getInt(L5_Earn_Score), 60);
        EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json.broken"));
    }
}

TEST_F(App, TheBackgroundStopsTimeAndSoundAndComingBackRespectsTheSoundSwitch) {
    start();
    // The button's picture shows the present state: pressing Sound_on turns the sound off, and
    // Sound_off turns it on again.
    press("Sound_on.png");
    host().setPaused(true);
    host().setPaused(false);
    expectVolumes(0);

    press("Sound_off.png");
    press("pause_PLay.png");
    host().setPaused(true);
    // Play is already pressed, and two seconds would be ample for the strip to come. Home is still
    // there because the pause holds back the change, which goes on after the resume.
    wait(2);
    EXPECT_TRUE(find<HomeScreen>());
    expectVolumes(0);
    host().setPaused(false);
    expectVolumes(1);
    waitFor<LevelScreen>(1);
}

/// A test of the screens that a player moves between.
class Screens : public GameTest {
protected:
    /// The scenes that run in turn over the next `seconds`, the running one first: "home", "strip" or
    /// "level N".
    std::vector<std::string> scenesWithin(double seconds) {
        std::vector<std::string> names;
        std::vector<Ref<Node>> seen;  // held, so that no scene to come can take the place of one gone
        // Looks once before the first step and once after each, so the scene that runs at the call
        // is in the list. A new scene is on top from the start of its transition and is counted
        // from then.
        for (int left = stepsIn(seconds); left >= 0; --left, step()) {
            Scene* running = engine::scenes().running();
            if (!seen.empty() && seen.back().get() == running) continue;
            seen.push_back(running->shared_from_this());
            if (find<HomeScreen>()) names.emplace_back("home");
            else if (find<LevelScreen>()) names.emplace_back("strip");
            else if (find<LevelFrame>()) names.push_back("level " + std::to_string(game.Current_Level));
            else names.emplace_back("another");
        }
        return names;
    }
};

// The home screen

using Home = Screens;

TEST_F(Home, TheButtonsPopInOneAfterAnother) {
    launch();
    waitFor<HomeScreen>();
    EXPECT_EQ(engine::audio().music(), "BGM.mp3");
    EXPECT_TRUE(showsText("0"));
    double now = 0;
    for (const auto& [file, delay] :
         {std::pair{"pause_PLay.png", 1.0}, {"Sound_on.png", 1.3}, {"RateUsButton.png", 1.6}}) {
        // Each button is looked for 0.05 s before and after its time. For the second, `now` is
        // 1.05: waiting 0.2 leads to 1.25, where it must be missing, and 0.1 more to 1.35, where
        // it must be there.
        wait(delay - 0.05 - now);
        EXPECT_TRUE(shown(file).empty()) << file;
        wait(0.1);
        EXPECT_FALSE(shown(file).empty()) << file;
        now = delay + 0.05;
    }
    wait(0.3);
    EXPECT_THAT(centreOf(shown("Sound_on.png").at(0)), IsNear(632, 204));
    EXPECT_THAT(centreOf(shown("MoreAppsButton.png").at(0)), IsNear(49.92, 699));
}

TEST_F(Home, TheTitleSingsAtMostEveryOneAndAHalfSeconds) {
    start();
    EXPECT_EQ(timesPlayed(kJingle), 1);
    press("Main_Title.png");
    wait(1.4);
    press("Main_Title.png");
    EXPECT_EQ(timesPlayed(kJingle), 2);
    // Now 1.6 s have passed since the press that sang, so the title would sing again. The tap
    // beside it has to stay silent because of its place, not because of the pause between songs.
    wait(0.2);
    tap(Vec2{900, 100});
    EXPECT_EQ(timesPlayed(kJingle), 2) << "beside the title";
    press("Main_Title.png");
    EXPECT_EQ(timesPlayed(kJingle), 3);
}

TEST_F(Home, AnEagerFingerAsksForEachStorePageOnce) {
    start();
    // What the launch logged must not count among the store pages below.
    logLines.clear();
    for (const char* button : {"MoreAppsButton.png", "MoreAppsButton.png", "RateUsButton.png"}) press(button);
    wait(1.1);
    press("RateUsButton.png");
    wait(1);
    // Four presses were made, two on each button, and one of each pair may count.
    EXPECT_EQ(timesPlayed(kClickSound), 2);
    // A build without the addresses logs where another would open the page.
    EXPECT_EQ(openedUrls.size() + logLines.size(), 2u);
    EXPECT_THAT(openedUrls, testing::Not(Contains("")));
}

TEST_F(Home, SoundStaysOffForTheRunButNotAfterARestart) {
    start();
    press("Sound_on.png");
    // The press that mutes the game must not click itself.
    EXPECT_EQ(timesPlayed(kClickSound), 0);
    openFromStrip(1);
    pressBack();
    waitFor<LevelScreen>();
    pressBack();
    waitFor<HomeScreen>();
    wait(2);
    expectVolumes(0);
    EXPECT_EQ(shown("Sound_off.png").size(), 1u);
    EXPECT_EQ(game.L1_Hint, 0) << "a visit home brings the hints back";

    // A new launch has the sound on again, so the switch is not among the things saved.
    start();
    expectVolumes(1);
    // On the home screen the back key asks the host to end the game, which reaches it as the call
    // "getInstance".
    pressBack();
    EXPECT_EQ(hostCalls.back(), "getInstance");
}

TEST_F(Home, OncePlayIsChosenTheBackKeyNoLongerLeavesTheGame) {
    // At 60 steps a second, 29 frames are just under half a second, so every press of the back key
    // falls between the choice of Play and the strip's coming.
    for (const int frames : {0, 1, 5, 15, 29}) {
        SCOPED_TRACE(std::to_string(frames) + " frames after Play");
        start();
        press("pause_PLay.png");
        step(frames);
        pressBack();
        EXPECT_THAT(scenesWithin(1), ElementsAre("home", "strip"));
        EXPECT_THAT(hostCalls, testing::Not(Contains("getInstance"))) << "the game was asked to end";
    }
}

// The level strip

class Strip : public Screens {
protected:
    void enter() {
        start();
        // The second press must change nothing; the first visit's test counts the sound of Play
        // once.
        press("pause_PLay.png");
        press("pause_PLay.png");
        ASSERT_TRUE(waitUntil([this] { return find<LevelScreen>() != nullptr; }, 0.6));
    }
    void enterAndRest() {
        enter();
        // Past the 4.5 s at which the back button wakes, so the slide is over and the strip takes
        // touches.
        wait(4.6);
    }
    /// The level in the middle of the screen: a fraction between two cards.
    float middle() const { return 1 + (512 - centreOf(sprites("LVL_Level_1.png").at(0)).x) / 512; }
    void pull(float dx) {
        drag({512, 400}, {512 + dx, 400}, 1);
        wait(0.2);
    }
};

TEST_F(Strip, TheFirstVisitSlidesFromTheLastLevelToTheFirst) {
    enter();
    EXPECT_EQ(timesPlayed("play button.mp3"), 1);
    EXPECT_EQ(hostCalls.back(), "multitouchoff");
    wait(0.65);
    EXPECT_NEAR(middle(), 18, 0.01);
    // Halfway through the slide: 9.5 lies midway between levels 18 and 1, with some room for the
    // easing and the step.
    wait(1.55);
    EXPECT_NEAR(middle(), 9.5, 0.4);
    pull(-400);
    wait(2);
    EXPECT_NEAR(middle(), 1, 0.01) << "a sliding strip takes no touches";

    // This press comes at about 4.4 s, too early to count; the next one comes after 4.5 s and
    // leads home.
    press("LVL_Prev.png");
    wait(0.3);
    ASSERT_TRUE(find<LevelScreen>()) << "the back button wakes at 4.5 s";
    press("LVL_Prev.png");
    waitFor<HomeScreen>(1);
}

TEST_F(Strip, ADragTurnsAPageForEvery350PointsAndStopsAtTheEnds) {
    enterAndRest();
    // Each pull starts from the level that the one before it reached. From 1, -349 is too short,
    // -350 gives 2, -699 is still one page and gives 3, and 700 goes two back to 1. -2000 holds
    // five full pages and gives 6; -9000 holds 25 but stops at 18.
    const std::vector<std::pair<float, int>> pulls{{800, 1},   {-349, 1}, {-350, 2},   {-699, 3}, {700, 1},
                                                   {-2000, 6}, {6, 6},    {-9000, 18}, {-400, 18}};
    for (const auto& [dx, level] : pulls) {
        pull(dx);
        EXPECT_NEAR(middle(), level, 0.001) << dx;
    }
}

TEST_F(Strip, OnlyTheMiddleCardStartsItsLevelAndTheStripRemembersIt) {
    enterAndRest();
    pull(-700);
    // This point lies on the card beside the middle one, which must not start.
    tap(Vec2{950, 400});
    wait(1);
    ASSERT_TRUE(find<LevelScreen>());
    // A finger that moves 3 points still taps, and so chooses level 3, the middle card. The back
    // button pressed next must not call it off.
    pull(3);
    press("LVL_Prev.png");
    waitFor<LevelFrame>(1);
    EXPECT_EQ(game.Current_Level, 3);

    closeHint();
    wait(1);
    pressBack();
    waitFor<LevelScreen>(1);
    wait(1);
    EXPECT_NEAR(middle(), 3, 0.001);
}

TEST_F(Strip, TheBackKeyCallsOffAChosenLevelUntilItsFadeButTheBackButtonSleeps) {
    // Just before the back button wakes at the end of the first visit's slide, and once it is long awake.
    for (const double chosenAt : {4.4, 6.0}) {
        for (const int frames : {0, 5, 15, 29}) {
            SCOPED_TRACE(std::to_string(chosenAt) + " s, the back key " + std::to_string(frames) +
                         " frames later");
            enter();
            wait(chosenAt);
            tap(Vec2{512, 400});
            step(frames);
            pressBack();
            // The back key does two things here: it drops the chosen level and leaves the strip
            // for home.
            EXPECT_THAT(scenesWithin(2), ElementsAre("strip", "home")) << "the level never comes";
        }
        SCOPED_TRACE(std::to_string(chosenAt) + " s, the back button");
        enter();
        wait(chosenAt);
        tap(Vec2{512, 400});
        wait(0.2);
        press("LVL_Prev.png");
        EXPECT_THAT(scenesWithin(2), ElementsAre("strip", "level 1"));
    }
    SCOPED_TRACE("the back key in the level's fade");
    enterAndRest();
    tap(Vec2{512, 400});
    // Once the fade is asked for, the strip gets no more input, so the same key that called the
    // level off before now comes too late.
    ASSERT_TRUE(waitUntil([] { return engine::scenes().isChanging(); }, 1)) << "the level's fade never began";
    pressBack();
    EXPECT_THAT(scenesWithin(2), ElementsAre("strip", "level 1"));
}

TEST_F(Strip, ATapBeforeTheFirstSlideOpensTheCentredLevelAndTheStripStaysOnIt) {
    // The strip is built as its 0.3 s fade begins, and its slide starts 0.5 s after the build.
    constexpr int kStepsToTheSlide = 12;
    enterAndRest();
    // Covers both sides of the slide's start: up to step 11 the tap must open level 18, from step
    // 12 on it must be ignored.
    for (int steps = 0; steps <= 18; ++steps) {
        SCOPED_TRACE(std::to_string(steps) + " steps after the fade");
        pull(-9000);
        press("LVL_Prev.png");
        waitFor<HomeScreen>(1);
        // The buttons come in one after another and Play takes a second, so it cannot be pressed
        // straight away.
        wait(2);
        press("pause_PLay.png");
        waitFor<LevelScreen>(1);
        step(steps);
        tap(Vec2{512, 400});
        if (steps >= kStepsToTheSlide) {
            wait(4.5);  // till the back button wakes
            EXPECT_TRUE(find<LevelScreen>()) << "a sliding strip takes no touches";
            EXPECT_NEAR(middle(), 1, 0.001);
            continue;
        }
        float strayed = 0;
        ASSERT_TRUE(waitUntil(
            [&] {
                // Measured while waiting, at each look, since a strip that moved and came back
                // would pass a check at the end.
                strayed = std::max(strayed, std::abs(middle() - 18));
                return engine::scenes().isChanging();
            },
            1))
            << "the chosen level's fade never began";
        EXPECT_LT(strayed, 0.001) << "levels that the strip moved under the chosen one";
        waitFor<LevelFrame>(1);
        EXPECT_EQ(game.Current_Level, 18);
        pressBack();
        waitFor<LevelScreen>(1);
        wait(1);
        EXPECT_NEAR(middle(), 18, 0.001) << "back on the strip";
    }
}

// The popups

class Popups : public WaysOutTest {
protected:
    void pauseLevel() {
        openLevel(1);
        // The tap scores one point, which the resume test finds unchanged after the pause.
        tap(mice().at(0));
        press("mouse_Pause_button.png");
        waitFor<PauseScreen>(1);
    }
    void finishLevel(int score) {
        openLevel(1);
        tap(mice().at(0));
        // Set after the tap, so the tap's own point is overwritten and the level ends with exactly
        // `score`.
        game.Current_Level_Score = score;
        waitFor<CompleteScreen>();
    }
    /// Of the last `count` cheese bars drawn.
    std::vector<float> bars(int count) const {
        const std::vector<ProgressBar*> found = all<ProgressBar>();
        std::vector<float> percentages;
        // At least `count` bars must exist, as a span may not be asked for more than it holds.
        for (const ProgressBar* bar : std::span(found).last(count)) percentages.push_back(bar->percentage());
        return percentages;
    }
};

TEST(Grades, AScoreEarnsEveryThresholdOfItsLevelThatItReaches) {
    // The levels for two players, and a number that is no level, have none.
    const std::map<int, std::vector<int>> thresholds{
        {0, {}},
        {1, {30, 60, 90, 120, 150}},
        {2, {50, 100, 150, 200, 250}},
        {3, {50, 100, 200, 250, 350}},
        {4, {100, 150, 220, 300, 400}},
        {5, {20, 30, 50, 75, 80}},
        {6, {20, 30, 40, 60, 80}},
        {7, {50, 100, 200, 300, 400}},
        {8, {20, 40, 60, 100, 150}},
        {9, {20, 40, 60, 100, 150}},
        {10, {20, 40, 60, 80, 100}},
        {11, {}},
        {12, {50, 100, 200, 300, 400}},
        {13, {10, 20, 40, 60, 80}},
        {14, {20, 30, 40, 60, 80}},
        {15, {100, 200, 300, 400, 500}},
        {16, {}},
        {17, {20, 35, 75, 100, 125}},
        {18, {}},
    };
    for (const auto& [level, row] : thresholds) {
        SCOPED_TRACE(level);
        for (int cheeses = 1; cheeses <= static_cast<int>(row.size()); ++cheeses) {
            const int threshold = row[cheeses - 1];
            // Tests both sides of each threshold: on level 1, 59 points earn one cheese and 60
            // earn two.
            EXPECT_EQ(gradeOf(level, threshold - 1), cheeses - 1) << threshold;
            EXPECT_EQ(gradeOf(level, threshold), cheeses) << threshold;
        }
        EXPECT_EQ(gradeOf(level, 999), static_cast<int>(row.size())) << "far above the last threshold";
    }
}

TEST_F(Popups, TheBestGradeOutlivesAWeakRunAndARestart) {
    finishLevel(95);
    EXPECT_EQ(timesPlayed("Level complete.mp3"), 1);
    EXPECT_TRUE(showsText("3")) << "the total counts the new grade";
    finishLevel(30);
    // On level 1, 30 points reach one threshold of five, 20 percent, and the best run's 95 reach
    // three, 60 percent. The weak run has its own bar and leaves the best one alone.
    EXPECT_THAT(bars(2), ElementsAre(20, 60));
    EXPECT_TRUE(showsText("30") && showsText("95"));

    start();
    EXPECT_TRUE(showsText("3"));
    press("pause_PLay.png");
    waitFor<LevelScreen>();
    // The vector starts with zeros, so every level but the first is expected to have an empty bar.
    std::vector<float> expected(kLevelCount);
    expected[0] = 60;
    EXPECT_EQ(bars(kLevelCount), expected);
}

TEST_F(Popups, TheFinishedLevelTakesNoTouchesAndReplayStartsAfresh) {
    finishLevel(7);
    // The taps that started and played the level must not count among those made after its end.
    sounds.clear();
    for (const Character* mouse : mice()) tap(mouse);
    press("mouse_Pause_button.png");
    EXPECT_EQ(timesPlayed("tap on Ratty.mp3"), 0);
    EXPECT_EQ(game.Game_pause, 0);

    finishLevel(7);
    press("pause_Replay.png");
    // Replay was pressed first and wins; the fresh run with its full 20 seconds shows that Menu
    // was ignored.
    press("pause_Menu.png");
    wait(1);
    EXPECT_FALSE(isComplete());
    EXPECT_EQ(level().seconds_left, 20);
    EXPECT_EQ(game.Current_Level_Score, 0);
}

TEST_F(Popups, ResumeCarriesOnWhereReplayAndMenuLeave) {
    pauseLevel();
    wait(5);
    press("pause_PLay.png");
    EXPECT_EQ(game.Game_pause, 0);
    // The five seconds on the pause screen cost nothing: the clock still stands at 20.
    EXPECT_EQ(waitFor<LevelFrame>(0.4).seconds_left, 20);
    EXPECT_EQ(game.Current_Level_Score, 1);

    pauseLevel();
    press("pause_Replay.png");
    waitFor<LevelFrame>(1);
    EXPECT_EQ(game.Current_Level_Score, 0);

    pauseLevel();
    press("pause_Menu.png");
    waitFor<LevelScreen>(0.6);
}

TEST_F(Popups, ThePauseScreenSwitchesSound) {
    pauseLevel();
    sounds.clear();
    press("Sound_on.png");
    expectVolumes(0);
    press("Sound_off.png");
    expectVolumes(1);
    // One click for two presses: turning the sound off is silent, and turning it on is heard.
    EXPECT_THAT(sounds, ElementsAre(kClickSound));
}

TEST_F(Popups, AnyTwoWaysOutOfThePauseScreenMakeOneSceneChange) {
    const auto open = [this] {
        openLevel(1);
        // A weak pointer tells this run from a fresh one without keeping the level alive once the
        // game has dropped it.
        const std::weak_ptr<Node> run = level().weak_from_this();
        game.Game_pause = 1;  // as the pause button does, without the cost of its screenshot
        KivNavigation::pushView(PauseScreen::scene());
        step();
        return run;
    };
    expectTheFirstWayOutIsTaken(open, {{"pause_PLay.png", Goal::sameRun, 0.3},
                                       {"pause_Replay.png", Goal::freshRun, 0.3},
                                       {"pause_Menu.png", Goal::strip, 0.2},
                                       {"back", Goal::sameRun, 0.1}});
}

TEST_F(Popups, AnyTwoWaysOutOfAFinishedLevelMakeOneSceneChange) {
    const auto open = [this] {
        finishLevel(1);
        return level().weak_from_this();
    };
    // The back key leads to the strip here, whereas on the pause screen it goes back to the same
    // run.
    expectTheFirstWayOutIsTaken(open, {{"pause_Replay.png", Goal::freshRun, 0.3},
                                       {"pause_Menu.png", Goal::strip, 0.3},
                                       {"back", Goal::strip, 0}});
}

TEST_F(Popups, ANumberWithoutALevelStartsNothing) {
    pauseLevel();
    // The levels run from 1 to 18, so 19 and the 0 below are the nearest numbers on either side.
    game.Current_Level = 19;
    press("pause_Replay.png");
    wait(1);
    startLevel(0);
    wait(1);
    ASSERT_TRUE(find<PauseScreen>());
    // The replay that came to nothing must not use up the one way out: the back key still returns
    // to the level.
    pressBack();
    waitFor<LevelFrame>(0.2);
}

TEST_F(Home, WhereverATapStopsTheSoundButtonPlayKeepsAllOfItsFace) {
    // The sound button flies out from behind Play, whose face ends here on the screen, 1.3 s after the build.
    constexpr float kPlayRight = 569.6f;
    // From about 1.17 to 1.58 s at 60 steps a second, around the 1.3 s at which the sound button
    // sets out.
    for (int steps = 70; steps <= 95; ++steps) {
        SCOPED_TRACE(std::to_string(steps) + " steps after the home screen came");
        launch();
        waitFor<HomeScreen>();
        step(steps);
        const Sprite* sound = sprites("Sound_on.png").at(0);
        const Vec2 flying = centreOf(sound);
        // Its right edge on the squeezed screen, were it upright; turned, it still covers the points between.
        const float reach = flying.x + 0.8f * sound->scaleX() * sound->size().width / 2;
        // Taps midway along the part that shows beside Play, if more than 4 points of it do. With
        // the centre at 560 and the edge at 600, that is (569.6 + 600) / 2 = 584.8.
        if (reach > kPlayRight + 4) tap(Vec2{(std::max(flying.x, kPlayRight) + reach) / 2, 204});
        // Tells whether the tap hit: the sound is on after a launch, so 0 means that the button
        // was caught in flight.
        const bool stopped = game.music == 0;
        wait(1);
        if (stopped) {
            EXPECT_THAT(centreOf(sound), IsNear(flying.x, flying.y)) << "it stops where it was";
        }
        tap(centreOf(sound) + Vec2{30, 0});
        // The second tap flips the switch once more: back on if the first one had hit, and off if
        // not.
        const int music = stopped ? 1 : 0;
        EXPECT_EQ(game.music, music) << "the sound button where it rests";
        // Four points inside Play's right edge, where a button stopped in flight may overlap it.
        // The strip must come and the sound must stay as it was, which shows that Play got the
        // tap.
        tap(Vec2{kPlayRight - 4, 204});
        EXPECT_TRUE(waitUntil([this] { return find<LevelScreen>() != nullptr; }, 1)) << "Play's right part";
        EXPECT_EQ(game.music, music);
    }
}

}  // namespace
