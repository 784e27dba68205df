#include <fstream>
#include <map>
#include <span>

#include "Classes/app/Grades.h"
#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "Classes/app/Saved.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kJingle = "Whisker Hollow Burrow Days.mp3";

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

    engine::settings().setString("1000", "tail");
    engine::settings().setBool("SpineDataFlag_tail", true);
    engine::settings().flush();
    launch();
    EXPECT_FALSE(engine::settings().getBool("SpineDataFlag_tail"));
}

TEST_F(App, AHandEditedSettingsFileStillStartsTheGameAndKeepsItsScores) {
    const std::filesystem::path file = data.path() / "settings.json";
    for (const char* count : {"2147483647", "2000000000", "\"2000000000\"", "3e9", "-1", "[1000]"}) {
        SCOPED_TRACE(count);
        std::ofstream(file) << R"({"L5_Earn_Score": 60, "L5_Earn_Cheeze": 3, "L3_Earn_Cheeze": "five",)"
                            << R"( "L3_Earn_Score": -7, "1000": 12, "SpineResetData": )" << count << "}";
        start();
        EXPECT_TRUE(showsText("3")) << "the cheese total";
        const engine::Settings onDisk(file);
        EXPECT_EQ(onDisk.getInt(L5_Earn_Score), 60);
        EXPECT_EQ(onDisk.getInt(L5_Earn_Cheeze), 3);
        EXPECT_FALSE(std::filesystem::exists(data.path() / "settings.json.broken"));
    }
}

TEST_F(App, TheBackgroundStopsTimeAndSoundAndComingBackRespectsTheSoundSwitch) {
    start();
    press("Sound_on.png");
    host().setPaused(true);
    host().setPaused(false);
    expectVolumes(0);

    press("Sound_off.png");
    press("pause_PLay.png");
    host().setPaused(true);
    wait(2);
    EXPECT_TRUE(find<HomeScreen>());
    expectVolumes(0);
    host().setPaused(false);
    expectVolumes(1);
    waitFor<LevelScreen>(1);
}

// The home screen

using Home = GameTest;

TEST_F(Home, TheButtonsPopInOneAfterAnother) {
    launch();
    waitFor<HomeScreen>();
    EXPECT_EQ(engine::audio().music(), "BGM.mp3");
    EXPECT_TRUE(showsText("0"));
    double now = 0;
    for (const auto& [file, delay] :
         {std::pair{"pause_PLay.png", 1.0}, {"Sound_on.png", 1.3}, {"RateUsButton.png", 1.6}}) {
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
    wait(0.2);
    tap(Vec2{900, 100});
    EXPECT_EQ(timesPlayed(kJingle), 2) << "beside the title";
    press("Main_Title.png");
    EXPECT_EQ(timesPlayed(kJingle), 3);
}

TEST_F(Home, AnEagerFingerAsksForEachStorePageOnce) {
    start();
    logLines.clear();
    for (const char* button : {"MoreAppsButton.png", "MoreAppsButton.png", "RateUsButton.png"}) press(button);
    wait(1.1);
    press("RateUsButton.png");
    wait(1);
    EXPECT_EQ(timesPlayed(kClickSound), 2);
    // A build without the addresses logs where another would open the page.
    EXPECT_EQ(openedUrls.size() + logLines.size(), 2u);
    EXPECT_THAT(openedUrls, testing::Not(Contains("")));
}

TEST_F(Home, SoundStaysOffForTheRunButNotAfterARestart) {
    start();
    press("Sound_on.png");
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

    start();
    expectVolumes(1);
    pressBack();
    EXPECT_EQ(hostCalls.back(), "getInstance");
}

// The level strip

class Strip : public GameTest {
protected:
    void enter() {
        start();
        press("pause_PLay.png");
        press("pause_PLay.png");
        ASSERT_TRUE(waitUntil([this] { return find<LevelScreen>() != nullptr; }, 0.6));
    }
    void enterAndRest() {
        enter();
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
    wait(1.55);
    EXPECT_NEAR(middle(), 9.5, 0.4);
    pull(-400);
    wait(2);
    EXPECT_NEAR(middle(), 1, 0.01) << "a sliding strip takes no touches";

    press("LVL_Prev.png");
    wait(0.3);
    ASSERT_TRUE(find<LevelScreen>()) << "the back button wakes at 4.5 s";
    press("LVL_Prev.png");
    waitFor<HomeScreen>(1);
}

TEST_F(Strip, ADragTurnsAPageForEvery350PointsAndStopsAtTheEnds) {
    enterAndRest();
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
    tap(Vec2{950, 400});
    wait(1);
    ASSERT_TRUE(find<LevelScreen>());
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

TEST_F(Strip, AChosenLevelComesWhateverIsPressedAfterIt) {
    // Just before the back button wakes at the end of the first visit's slide, and once it is long awake.
    for (const double chosenAt : {4.4, 6.0}) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::to_string(chosenAt) + (byKey ? ", the back key" : ", the back button"));
            enter();
            wait(chosenAt);
            tap(Vec2{512, 400});
            wait(0.2);
            if (byKey) pressBack();
            else press("LVL_Prev.png");
            wait(2);
            EXPECT_FALSE(find<HomeScreen>());
            EXPECT_EQ(game.Current_Level, 1);
        }
    }
}

// The popups

class Popups : public GameTest {
protected:
    void pauseLevel() {
        openLevel(1);
        tap(mice().at(0));
        press("mouse_Pause_button.png");
        waitFor<PauseScreen>(1);
    }
    void finishLevel(int score) {
        openLevel(1);
        tap(mice().at(0));
        game.Current_Level_Score = score;
        waitFor<CompleteScreen>();
    }
    /// Of the last `count` cheese bars drawn.
    std::vector<float> bars(int count) const {
        const std::vector<ProgressBar*> found = all<ProgressBar>();
        std::vector<float> percentages;
        for (const ProgressBar* bar : std::span(found).last(count)) percentages.push_back(bar->percentage());
        return percentages;
    }
    /// Where a way out leads: on with the run that `open` left in `opened`, to a fresh run, or to the strip.
    enum class Goal { sameRun, freshRun, strip };
    /// Presses every pair of `ways` out, a little apart, on a popup that `open` brings up afresh: the first
    /// way out that was pressed is the one taken.
    void expectTheFirstWayOutWins(const std::function<void()>& open,
                                  const std::vector<std::pair<std::string, Goal>>& ways) {
        const auto take = [this](const std::string& way) {
            if (way == "back") pressBack();
            else if (!shown(way).empty()) press(way);
        };
        for (const auto& [first, goal] : ways) {
            for (const auto& [second, ignored] : ways) {
                for (const int gap : {0, 6, 12, 18}) {
                    SCOPED_TRACE(first + ", " + second + " after " + std::to_string(gap));
                    open();
                    const Scene* popup = engine::scenes().running();
                    take(first);
                    step(gap);
                    if (engine::scenes().running() == popup) take(second);
                    ASSERT_TRUE(waitUntil([&] { return engine::scenes().running() != popup; }, 1));
                    const Ref<Node> arrived = engine::scenes().running()->shared_from_this();
                    wait(1.2);
                    EXPECT_EQ(engine::scenes().running(), arrived.get());
                    const LevelFrame* run = find<LevelFrame>();
                    if (goal == Goal::strip) EXPECT_TRUE(find<LevelScreen>());
                    else EXPECT_TRUE(run && (run == opened.lock().get()) == (goal == Goal::sameRun));
                    EXPECT_EQ(engine::scenes().count(), 1u);
                    EXPECT_EQ(game.Game_pause, 0);
                }
            }
        }
    }
    std::weak_ptr<Node> opened;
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
    EXPECT_THAT(bars(2), ElementsAre(20, 60));
    EXPECT_TRUE(showsText("30") && showsText("95"));

    start();
    EXPECT_TRUE(showsText("3"));
    press("pause_PLay.png");
    waitFor<LevelScreen>();
    std::vector<float> expected(kLevelCount);
    expected[0] = 60;
    EXPECT_EQ(bars(kLevelCount), expected);
}

TEST_F(Popups, TheFinishedLevelTakesNoTouchesAndReplayStartsAfresh) {
    finishLevel(7);
    sounds.clear();
    for (const Character* mouse : mice()) tap(mouse);
    press("mouse_Pause_button.png");
    EXPECT_EQ(timesPlayed("tap on Ratty.mp3"), 0);
    EXPECT_EQ(game.Game_pause, 0);

    finishLevel(7);
    press("pause_Replay.png");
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
    EXPECT_THAT(sounds, ElementsAre(kClickSound));
}

TEST_F(Popups, AnyTwoWaysOutOfThePauseScreenMakeOneSceneChange) {
    const auto open = [this] {
        openLevel(1);
        opened = level().weak_from_this();
        game.Game_pause = 1;  // as the pause button does, without the cost of its screenshot
        KivNavigation::pushView(PauseScreen::scene());
        step();
    };
    expectTheFirstWayOutWins(open, {{"pause_PLay.png", Goal::sameRun},
                                    {"pause_Replay.png", Goal::freshRun},
                                    {"pause_Menu.png", Goal::strip},
                                    {"back", Goal::sameRun}});
}

TEST_F(Popups, AnyTwoWaysOutOfAFinishedLevelMakeOneSceneChange) {
    const auto open = [this] {
        finishLevel(1);
        opened = level().weak_from_this();
    };
    expectTheFirstWayOutWins(
        open, {{"pause_Replay.png", Goal::freshRun}, {"pause_Menu.png", Goal::strip}, {"back", Goal::strip}});
}

TEST_F(Popups, ANumberWithoutALevelStartsNothing) {
    pauseLevel();
    game.Current_Level = 19;
    press("pause_Replay.png");
    wait(1);
    startLevel(0);
    wait(1);
    ASSERT_TRUE(find<PauseScreen>());
    pressBack();
    waitFor<LevelFrame>(0.2);
}

TEST_F(Home, TheSoundButtonNeverStopsWhereItWouldBlockPlay) {
    launch();
    waitFor<HomeScreen>();
    ASSERT_TRUE(waitUntil([&] { return sprites("Sound_on.png").at(0)->scaleX() > 0.1f; }));
    press("Sound_on.png");
    ASSERT_EQ(game.music, 0);
    wait(1);
    press("pause_PLay.png");
    EXPECT_EQ(timesPlayed("play button.mp3"), 1);
}

}  // namespace
