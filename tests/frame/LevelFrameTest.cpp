#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "Classes/app/Saved.h"
#include "engine/audio/Decoder.h"
#include "tests/support/GameTest.h"

namespace {

/// The frame as the levels that are played by tapping mice wear it.
class InALevel : public GameTest, public testing::WithParamInterface<int> {
protected:
    void startClock() { tap(Vec2{60, 300}); }
    std::string clock() const { return level().time_label->text(); }
    bool showsHint() const { return !shown("Hint_").empty(); }
};

INSTANTIATE_TEST_SUITE_P(, InALevel, testing::Values(1, 3, 12, 17), testing::PrintToStringParamName());

TEST_P(InALevel, TheHintShowsOnceForEachVisitHome) {
    openFromStrip(GetParam());
    EXPECT_TRUE(showsHint());
    tap(level().pause_item);  // lands on the hint's backdrop
    wait(3);
    EXPECT_FALSE(showsHint());
    EXPECT_EQ(clock(), "20");

    pressBack();
    openFromStrip(GetParam());
    EXPECT_FALSE(showsHint());

    pressBack();
    waitFor<LevelScreen>();
    pressBack();
    waitFor<HomeScreen>();
    openFromStrip(GetParam());
    EXPECT_TRUE(showsHint());
    pressBack();
    waitFor<LevelScreen>(1);  // the hint on entry holds nothing up
}

TEST_P(InALevel, HelpHoldsTheClockAndTheBackKey) {
    openLevel(GetParam());
    startClock();
    wait(2.5);
    tap(level().help_item);
    pressBack();
    wait(30);
    EXPECT_TRUE(showsHint());
    closeHint();
    wait(0.4);
    EXPECT_EQ(clock(), "19");
    wait(0.2);
    EXPECT_EQ(clock(), "18");
}

TEST_P(InALevel, PauseSavesAPictureAndThenResumesOrReplays) {
    openLevel(GetParam());
    startClock();
    wait(2.5);
    const engine::Image before = screenshot();
    tap(level().pause_item);
    waitFor<PauseScreen>(1);
    const engine::Image picture = engine::PendingImage::load(data.path() / "Image_Save.png").image.get();
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(1024, 768));
    for (auto [x, row] : {std::pair{512, 8}, {400, 700}}) {
        EXPECT_NEAR(picture.at(x, row).blue, before.at(x * 5 / 4, row).blue, 12) << x << ", " << row;
    }

    wait(30);
    press("pause_PLay.png");
    waitFor<LevelFrame>(1);
    EXPECT_EQ(clock(), "19");
    wait(1);
    EXPECT_EQ(clock(), "18");

    tap(level().pause_item);
    waitFor<PauseScreen>(1);
    press("pause_Replay.png");
    waitFor<LevelFrame>(2);
    wait(3);
    EXPECT_EQ(clock(), "20");
    EXPECT_EQ(game.Current_Level, GetParam());
}

TEST_P(InALevel, TimeIsUpAfter21SecondsAndThePopupBlocksTheWholeScreen) {
    openLevel(GetParam());
    startClock();
    wait(20.9);
    EXPECT_EQ(clock(), "01");
    EXPECT_FALSE(isComplete());
    touchDown(centreOf(level().pause_item));
    wait(0.2);
    EXPECT_EQ(clock(), "00");
    sounds.clear();

    touchUp();
    for (Vec2 point :
         {centreOf(level().pause_item), centreOf(level().help_item), Vec2{0, 0}, Vec2{1024, 768}})
        tap(point);
    tap(centreOf(mice().at(0)->mouse_body) + Vec2{0, 30});
    wait(25);
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_EQ(all<CompleteScreen>().size(), 1u);

    press("pause_Replay.png");
    EXPECT_TRUE(waitUntil([&] { return !isComplete() && find<LevelFrame>() && clock() == "20"; }, 2));
}

/// Time-up with something of the level still on its way: the jingle plays on.
class TheJingle : public GameTest {
protected:
    static constexpr const char* kJingle = "Level complete.mp3";

    /// From the moment the popup comes, and for as long as the jingle lasts, nothing stops it.
    void expectHeardWhole() {
        ASSERT_TRUE(waitUntil([&] { return isComplete(); }));
        ASSERT_THAT(engine::audio().playingEffects(), testing::Contains(kJingle));
        cutShort.clear();
        const engine::Samples jingle = engine::decodeSound(packFolder() / "Kiv" / kJingle);
        wait(static_cast<double>(jingle.size()) / engine::kSoundChannels / engine::kSampleRate);
        EXPECT_THAT(cutShort, testing::Not(testing::Contains(kJingle)));
        EXPECT_EQ(timesPlayed(kJingle), 1);
    }
};

TEST_F(TheJingle, PlaysOnOverSweetsStillInFlight) {
    // Sweets are thrown every 1.7 to 2 seconds, a time that each seed draws anew.
    for (const std::uint32_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        start(seed);
        sounds.clear();
        openLevel(13);
        press("L13_Left.png");
        expectHeardWhole();
    }
}

TEST_F(TheJingle, PlaysOnOverAMouthfulThatWasPressedJustBeforeTimeUp) {
    openLevel(6);
    const std::map<std::string, std::string> buttonOf{
        {"Lv6_candy_Red.png", "Lv6_thumb_Red"},       {"Lv6_candy_Purple.png", "Lv6_thumb_Purple"},
        {"Lv6_candy_Green.png", "Lv6_thumb_Green"},   {"Lv6_candy_Blues.png", "Lv6_thumb_Blue"},
        {"Lv6_candy_orange.png", "Lv6_thumb_Orange"},
    };
    const auto pressTheFrontFruit = [&] {
        for (const Sprite* fruit : sprites("Lv6_candy_")) {
            if (buttonOf.contains(fruit->file())) return press(buttonOf.at(fruit->file()));
        }
    };
    pressTheFrontFruit();
    wait(20.9);
    ASSERT_FALSE(isComplete());
    pressTheFrontFruit();
    expectHeardWhole();
}

/// A frame with no level in it, so that any row can be tried.
class BareLevel final : public LevelFrame {
public:
    explicit BareLevel(int row) : LevelFrame(row) { setUpFrame(); }
    using LevelFrame::fun_AddBonusSeconds;
    using LevelFrame::fun_ProgressFill;
};

class Frame : public GameTest {
protected:
    BareLevel& open(int row) {
        if (!launched) start();
        launched = true;
        game.*LevelFrameConfig::of(row).hint_flag = 1;
        auto scene = std::make_shared<Scene>();
        BareLevel* bare = scene->add(std::make_shared<BareLevel>(row));
        fadeToScene(scene, 0.1f);
        settle();
        return *bare;
    }

    bool launched = false;
};

TEST_F(Frame, AFullBarStopsTheScoreOnlyWhereItIsBanded) {
    for (auto [row, score] :
         {std::pair{4, 364}, {5, 90}, {6, 600}, {8, 150}, {9, 314}, {13, 80}, {14, 80}, {15, 500}}) {
        BareLevel& bare = open(row);
        for (int event = 0; event < 600; ++event) bare.fun_ProgressFill();
        EXPECT_EQ(game.Current_Level_Score, score) << row;
        EXPECT_EQ(bare.progress_bar->percentage(), 100) << row;
    }
}

TEST_F(Frame, ASecondBonusRestartsThePopupAndBothAddTheirSeconds) {
    BareLevel& bare = open(5);
    for (const char* seconds : {"23", "26"}) {
        bare.fun_AddBonusSeconds();
        step();
        EXPECT_TRUE(showsText(seconds));
        EXPECT_NEAR(bare.bonus_label->y(), 600, 1);
        EXPECT_NEAR(bare.bonus_label->scaleX(), 0.5, 0.01);
        wait(0.3);
    }
    wait(0.25);
    EXPECT_TRUE(showsText("+3\nSeconds"));
    EXPECT_FLOAT_EQ(bare.bonus_label->y(), 700);
    wait(0.1);
    EXPECT_FALSE(showsText("+3\nSeconds"));
}

TEST_F(Frame, OnlyABetterScoreAtTimeUpIsSaved) {
    for (auto [score, best] : {std::pair{5, 5}, {3, 5}, {6, 6}}) {
        open(5);
        game.Current_Level_Score = score;
        tap(kCentre);
        waitFor<CompleteScreen>();
        EXPECT_EQ(game.Current_Level_BestScore, best);
    }
    open(5);
    game.Current_Level_Score = 50;
    pressBack();
    waitFor<LevelScreen>(1);
    launch();
    EXPECT_EQ(saved(L5_Earn_Score), 6);
}

TEST_F(Frame, ThePanelHoldsWhatTheLevelHas) {
    for (auto [row, clocks, bars] : {std::tuple{5, 1u, 1u}, {11, 1, 0}, {16, 0, 0}}) {
        open(row);
        EXPECT_EQ(shown("mouse_Time_Pannel.png").size(), clocks) << row;
        EXPECT_EQ(shown("mouse_Progress_Back.png").size(), bars) << row;
        EXPECT_EQ(showsText("10"), row == 11);
    }
}

TEST_F(Frame, ThePanelStandsInTheTopCornersAboveTheLevel) {
    // On screen, after the squeeze to 0.8 about x 512 of points moved out by the edge margin.
    const auto onScreen = [](float x) { return 512 + (x - 512) * 0.8f; };
    const float edge = kEdgeMargin;
    for (auto [row, panel_z, digits_z, buttons_z] :
         {std::tuple{5, 20, 23, 30}, {11, 20, 23, 30}, {15, 5, 5, 30}, {16, 0, 0, 20}, {18, 0, 0, 20}}) {
        SCOPED_TRACE(row);
        BareLevel& bare = open(row);
        EXPECT_THAT(centreOf(bare.pause_item), IsNear(onScreen(965 + edge), 700));
        EXPECT_THAT(centreOf(bare.help_item), IsNear(onScreen(865 + edge), 700));
        EXPECT_EQ(bare.pause_menu->depth(), buttons_z);
        EXPECT_EQ(bare.help_menu->depth(), buttons_z);
        if (!bare.time_panel) continue;

        EXPECT_THAT(centreOf(bare.time_panel), IsNear(onScreen(100 - edge), 700));
        EXPECT_EQ(bare.time_panel->depth(), panel_z);
        const Label* prefix = nullptr;
        for (const Label* label : all<Label>()) prefix = label->text() == "00:" ? label : prefix;
        ASSERT_TRUE(prefix);
        // "00:" ends where the seconds begin, three points into them.
        const Label* seconds = bare.time_label;
        EXPECT_THAT(prefix->toScreen({prefix->size().width, prefix->size().height / 2}),
                    IsNear(onScreen(107 - edge), 696));
        EXPECT_THAT(seconds->toScreen({0, seconds->size().height / 2}), IsNear(onScreen(104 - edge), 696));
        EXPECT_EQ(prefix->depth(), digits_z);
        EXPECT_EQ(seconds->depth(), digits_z);
        if (!bare.progress_bar) continue;

        EXPECT_THAT(centreOf(bare.progress_bar), IsNear(onScreen(140 - edge), 640));
        EXPECT_EQ(bare.progress_bar->depth(), 26);
        const std::vector<Sprite*> back = sprites("mouse_Progress_Back.png");
        ASSERT_EQ(back.size(), 1u);
        EXPECT_THAT(centreOf(back[0]), IsNear(onScreen(140 - edge), 640));
        EXPECT_EQ(back[0]->depth(), 25);
    }
}

TEST_F(Frame, EveryRowPutsItsHintAndItsBonusWhereItBelongs) {
    struct Row {
        int row;
        float hint_y;
        int bonus_z;
        float particle_y;
        int particle_z;
    };
    const std::vector<Row> rows{
        {1, 475, 6, 625, 20},   {2, 475, 20, 625, 50},  {3, 475, 20, 625, 20},  {4, 475, 20, 625, 5},
        {5, 475, 20, 625, 20},  {6, 480, 20, 625, 5},   {7, 475, 20, 625, 5},   {8, 475, 20, 625, 20},
        {9, 475, 20, 625, 20},  {10, 475, 20, 625, 25}, {11, 475, 36, 650, 36}, {12, 475, 20, 625, 5},
        {13, 475, 26, 625, 25}, {14, 475, 20, 625, 5},  {15, 475, 26, 625, 25}, {16, 475, 106, 625, 105},
        {17, 475, 20, 625, 20}, {18, 475, 26, 625, 25},
    };
    for (const auto& [row, hint_y, bonus_z, particle_y, particle_z] : rows) {
        SCOPED_TRACE(row);
        BareLevel& bare = open(row);
        EXPECT_EQ(bare.bonus_label->depth(), bonus_z);
        EXPECT_EQ(bare.bonus_particles->depth(), particle_z);
        EXPECT_THAT(bare.bonus_particles->position(), IsNear(512, particle_y));
        tap(bare.help_item);
        wait(0.3);
        EXPECT_THAT(bare.hint_label->position(), IsNear(512, hint_y));
    }
}

TEST_F(Frame, EveryHintFitsItsBox) {
    for (int row = 1; row <= kLevelCount; ++row)
        EXPECT_LE(open(row).hint_label->textSize().height, 130) << row;
}

TEST_F(Frame, TheBackKeyDuringThePausePulseLeavesPauseWorking) {
    tap(open(18).pause_item);
    wait(0.1);
    pressBack();
    wait(2);
    EXPECT_TRUE(find<LevelScreen>());

    tap(open(18).pause_item);
    wait(0.15);
    EXPECT_FALSE(find<PauseScreen>());
    wait(0.15);
    EXPECT_TRUE(find<PauseScreen>());
}

}  // namespace
