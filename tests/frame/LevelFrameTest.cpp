/*
 * Tests what all levels share: the clock, hint, help, pause, popup, score and panel. Some tests
 * open real levels and play them through taps and simulated time, while others put a bare frame
 * into a scene, so that any row of the configuration can be tried without a level's own play. Time
 * moves only through waits and steps, so the clock can be checked a tenth of a second either side
 * of a change. Sounds, cut-off effects and log lines are gathered by the fixture and must be
 * cleared wherever a test counts from a given moment.
 */
#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "Classes/app/Saved.h"
#include "engine/audio/Decoder.h"
#include "tests/support/BusyChild.h"
#include "tests/support/GameTest.h"

namespace {

/// The frame as the levels that are played by tapping mice wear it.
class InALevel : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The clock stands at 20 until the first tap, and a tap here sets it going in each of the
    // levels below.
    void startClock() { tap(Vec2{60, 300}); }
    std::string clock() const { return level().time_label->text(); }
    bool showsHint() const { return !shown("Hint_").empty(); }
};

INSTANTIATE_TEST_SUITE_P(, InALevel, testing::Values(1, 3, 12, 17), testing::PrintToStringParamName());

TEST_P(InALevel, TheHintShowsOnceForEachVisitHome) {
    openFromStrip(GetParam());
    EXPECT_TRUE(showsHint());
    tap(level().pause_item);  // lands on the hint's backdrop
    // The tap closed the hint without reaching the pause button or starting the clock, which would
    // otherwise have moved within three seconds.
    wait(3);
    EXPECT_FALSE(showsHint());
    EXPECT_EQ(clock(), "20");

    // Going back only as far as the strip keeps the hint away; going on to the home screen brings
    // it back.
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

// The clock runs 2.5 seconds before help opens and 0.4 after it closes. At 2.9 seconds of play it
// shows 19 and at 3.1 it shows 18, so the 30 seconds behind the hint do not count. The hint still
// being there shows that the back key was ignored.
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
    // Taking the image out of the pending load waits until it has been decoded.
    const engine::Image picture = engine::PendingImage::load(data.path() / "Image_Save.png").image.get();
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(1024, 768));
    for (auto [x, row] : {std::pair{512, 8}, {400, 700}}) {
        // The saved picture is the screen squeezed in width only: column 512 comes from column 640
        // of the screenshot and 400 from 500, while the rows stay the same. The tolerance of 12
        // allows for the blending of neighbouring pixels.
        EXPECT_NEAR(picture.at(x, row).blue, before.at(x * 5 / 4, row).blue, 12) << x << ", " << row;
    }

    wait(30);
    press("pause_PLay.png");
    waitFor<LevelFrame>(1);
    // The half minute on the pause screen is not counted: the clock is still at 19, and one more
    // second of play takes it to 18.
    EXPECT_EQ(clock(), "19");
    wait(1);
    EXPECT_EQ(clock(), "18");

    tap(level().pause_item);
    waitFor<PauseScreen>(1);
    press("pause_Replay.png");
    waitFor<LevelFrame>(2);
    wait(3);
    // A replayed level waits for its first tap again, so three seconds change nothing.
    EXPECT_EQ(clock(), "20");
    EXPECT_EQ(game.Current_Level, GetParam());
}

TEST_P(InALevel, TimeIsUpAfter21SecondsAndThePopupBlocksTheWholeScreen) {
    openLevel(GetParam());
    startClock();
    wait(20.9);
    EXPECT_EQ(clock(), "01");
    EXPECT_FALSE(isComplete());
    // The finger goes down on the pause button 0.1 seconds before time is up and lifts after the
    // popup has come. That release must not open the pause screen.
    touchDown(centreOf(level().pause_item));
    wait(0.2);
    EXPECT_EQ(clock(), "00");
    // Cleared once the sounds of time-up have started, so that any sound from here on would come
    // from a button or mouse that still answers a tap.
    sounds.clear();

    touchUp();
    for (Vec2 point :
         {centreOf(level().pause_item), centreOf(level().help_item), Vec2{0, 0}, Vec2{1024, 768}})
        tap(point);
    tap(centreOf(mice().at(0)->mouse_body) + Vec2{0, 30});
    // Longer than a whole run of the clock, so a clock that was still going would bring a second
    // popup.
    wait(25);
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_EQ(all<CompleteScreen>().size(), 1u);

    press("pause_Replay.png");
    // The old level and its popup go before the new frame comes, so the clock is read only once a
    // frame is found.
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
        // Effects that time-up itself cuts off are not the concern here, so the list starts afresh
        // with the jingle already playing.
        cutShort.clear();
        const engine::Samples jingle = engine::decodeSound(packFolder() / "Kiv" / kJingle);
        // The samples of all channels lie in one row, so dividing by the channels and then by the
        // rate gives seconds. With two channels at 48000 a second, 480000 samples would last 5
        // seconds. The cast keeps the fraction, without which the wait would end early.
        wait(static_cast<double>(jingle.size()) / engine::kSoundChannels / engine::kSampleRate);
        // Other effects may well stop in the meantime; only the jingle has to last.
        EXPECT_THAT(cutShort, testing::Not(testing::Contains(kJingle)));
        EXPECT_EQ(timesPlayed(kJingle), 1);
    }
};

TEST_F(TheJingle, PlaysOnOverSweetsStillInFlight) {
    // Sweets are thrown every 1.7 to 2 seconds, a time that each seed draws anew.
    for (const std::uint32_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        launch(seed);
        // The count of jingles must start from zero for each seed, since exactly one is expected.
        sounds.clear();
        openLevel(13);
        // The first press starts the clock, and the paddle is then left alone until time is up.
        press("L13_Left.png");
        expectHeardWhole();
    }
}

TEST_F(TheJingle, PlaysOnOverAMouthfulThatWasPressedJustBeforeTimeUp) {
    openLevel(6);
    // The button names cannot be derived from the fruit names: "Blues" goes with "Blue" and
    // "orange" with "Orange".
    const std::map<std::string, std::string> buttonOf{
        {"Lv6_candy_Red.png", "Lv6_thumb_Red"},       {"Lv6_candy_Purple.png", "Lv6_thumb_Purple"},
        {"Lv6_candy_Green.png", "Lv6_thumb_Green"},   {"Lv6_candy_Blues.png", "Lv6_thumb_Blue"},
        {"Lv6_candy_orange.png", "Lv6_thumb_Orange"},
    };
    // Presses the button for the first fruit that the map knows, and then returns. Sprites that
    // share the prefix but are not in the map are passed over.
    const auto pressTheFrontFruit = [&] {
        for (const Sprite* fruit : sprites("Lv6_candy_")) {
            if (buttonOf.contains(fruit->file())) return press(buttonOf.at(fruit->file()));
        }
    };
    // This press starts the clock. The second comes at 20.9 seconds, a tenth before time-up, so
    // its mouthful is still under way when the popup rises.
    pressTheFrontFruit();
    wait(20.9);
    ASSERT_FALSE(isComplete());
    pressTheFrontFruit();
    expectHeardWhole();
}

/// Each level, played busily from its opening until its run ends.
class EveryLevel : public GameTest, public testing::WithParamInterface<int> {};

// The range leaves out its upper end, hence the 1 added to reach the last level.
INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

TEST_P(EveryLevel, DecodesEachEffectBeforeItIsFirstPlayed) {
    launch();
    engine::Audio& audio = engine::audio();
    std::set<std::string> undecoded;
    // Told of each effect before it starts, and so before any decoding that starting it would take.
    audio.onEffect = [&, record = audio.onEffect](const std::string& file, bool loop) {
        if (!audio.isDecoded(file)) undecoded.insert(file);
        record(file, loop);
    };
    openLevel(GetParam());
    BusyChild child(*this, GetParam());
    for (int i = 0; i < stepsIn(40) && !isComplete(); ++i, step()) child.act();
    // Guards against an empty success: a run without any effect would have nothing undecoded
    // either.
    EXPECT_THAT(sounds, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(undecoded, testing::IsEmpty());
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
    // Launches the game on the first call only, then shows a new frame for that row. The scene
    // owns the frame, so the reference is good only until another scene takes its place.
    BareLevel& open(int row) {
        if (!launched) start();
        launched = true;
        // Marks the hint as already seen before the frame is built, so that it does not cover the
        // frame and tests can tap the buttons at once.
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
        // After the same 600 events row 6 has a score of 600 while row 5 has stopped at 90, though
        // both bars are full.
        for (int event = 0; event < 600; ++event) bare.fun_ProgressFill();
        EXPECT_EQ(game.Current_Level_Score, score) << row;
        EXPECT_EQ(bare.progress_bar->percentage(), 100) << row;
    }
}

// The clock goes from 20 to 23 and then to 26, and each bonus puts the label back at its starting
// height of 600 and at half size.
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
    // This is about 0.55 seconds after the second bonus and 0.85 after the first. The popup is
    // gone a tenth later, so it lasts about 0.6 seconds, and one that had not restarted would have
    // vanished before this check.
    wait(0.25);
    EXPECT_TRUE(showsText("+3\nSeconds"));
    EXPECT_FLOAT_EQ(bare.bonus_label->y(), 700);
    wait(0.1);
    EXPECT_FALSE(showsText("+3\nSeconds"));
}

TEST_F(Frame, OnlyABetterScoreAtTimeUpIsSaved) {
    // The rounds build on each other: 5 sets the best score, 3 leaves it at 5, and 6 raises it.
    for (auto [score, best] : {std::pair{5, 5}, {3, 5}, {6, 6}}) {
        open(5);
        game.Current_Level_Score = score;
        tap(kCentre);
        waitFor<CompleteScreen>();
        EXPECT_EQ(game.Current_Level_BestScore, best);
    }
    // A score of 50 in a level left by the back key does not count. The new launch reads the best
    // score back from storage, where it is still 6.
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
    for (int row : {5, 11, 15, 16, 18}) {
        SCOPED_TRACE(row);
        openLevel(row);
        const LevelFrame& frame = level();
        // Parts on the right move outwards by adding the margin and parts on the left by
        // subtracting it. Without a margin, 965 would land at 512 + 453 * 0.8 = 874.4. Heights are
        // not squeezed.
        EXPECT_THAT(centreOf(frame.pause_item), IsNear(onScreen(965 + kEdgeMargin), 700));
        EXPECT_THAT(centreOf(frame.help_item), IsNear(onScreen(865 + kEdgeMargin), 700));
        std::vector<const Node*> panel{frame.pause_item, frame.help_item};
        if (frame.time_panel) {
            EXPECT_THAT(centreOf(frame.time_panel), IsNear(onScreen(100 - kEdgeMargin), 700));
            const Label* prefix = nullptr;
            for (const Label* label : all<Label>()) prefix = label->text() == "00:" ? label : prefix;
            ASSERT_TRUE(prefix);
            // "00:" ends where the seconds begin, three points into them.
            const Label* seconds = frame.time_label;
            EXPECT_THAT(prefix->toScreen({prefix->size().width, prefix->size().height / 2}),
                        IsNear(onScreen(107 - kEdgeMargin), 696));
            EXPECT_THAT(seconds->toScreen({0, seconds->size().height / 2}),
                        IsNear(onScreen(104 - kEdgeMargin), 696));
            EXPECT_TRUE(isDrawnOver(prefix, frame.time_panel));
            EXPECT_TRUE(isDrawnOver(seconds, frame.time_panel));
            // Each part found is added to the panel list, which later keeps the panel from being
            // compared with itself.
            panel.insert(panel.end(), {frame.time_panel, prefix, seconds});
        }
        if (frame.progress_bar) {
            EXPECT_THAT(centreOf(frame.progress_bar), IsNear(onScreen(140 - kEdgeMargin), 640));
            const std::vector<Sprite*> back = sprites("mouse_Progress_Back.png");
            ASSERT_EQ(back.size(), 1u);
            EXPECT_THAT(centreOf(back[0]), IsNear(onScreen(140 - kEdgeMargin), 640));
            EXPECT_TRUE(isDrawnOver(frame.progress_bar, back[0]));
            panel.insert(panel.end(), {frame.progress_bar, back[0]});
        }
        // Whatever picture or text of the level's own the panel covers, it covers from above.
        std::vector<const Node*> level_parts;
        for (const Sprite* sprite : all<Sprite>()) level_parts.push_back(sprite);
        for (const Label* label : all<Label>()) level_parts.push_back(label);
        // What remains is the level's own visible pictures and texts; hidden ones cannot be
        // covered and would fail for nothing.
        std::erase_if(level_parts, [&](const Node* part) {
            return std::ranges::find(panel, part) != panel.end() || !isShown(part);
        });
        for (const Node* part : panel) {
            for (const Node* under : level_parts) {
                // Drawing order matters only where two boxes overlap on the screen.
                if (!boxOnScreen(part).intersects(boxOnScreen(under))) continue;
                const auto* picture = dynamic_cast<const Sprite*>(under);
                EXPECT_TRUE(isDrawnOver(part, under)) << (picture ? picture->file() : "a label");
            }
        }
    }
}

TEST_F(Frame, EveryRowPutsItsHintAndItsBonusWhereItBelongs) {
    struct Row {
        int row;
        float hint_y;
        float particle_y;
        /// Whether the burst is drawn over the bonus label, which it overlaps.
        bool burst_over_label;
    };
    const std::vector<Row> rows{
        {1, 475, 625, true},   {2, 475, 625, true},   {3, 475, 625, true},   {4, 475, 625, false},
        {5, 475, 625, true},   {6, 480, 625, false},  {7, 475, 625, false},  {8, 475, 625, true},
        {9, 475, 625, true},   {10, 475, 625, true},  {11, 475, 650, true},  {12, 475, 625, false},
        {13, 475, 625, false}, {14, 475, 625, false}, {15, 475, 625, false}, {16, 475, 625, false},
        {17, 475, 625, true},  {18, 475, 625, false},
    };
    for (const auto& [row, hint_y, particle_y, burst_over_label] : rows) {
        SCOPED_TRACE(row);
        BareLevel& bare = open(row);
        EXPECT_THAT(bare.bonus_particles->position(), IsNear(512, particle_y));
        // Both directions are checked, so that a helper answering the same either way cannot pass.
        EXPECT_EQ(isDrawnOver(bare.bonus_particles, bare.bonus_label), burst_over_label);
        EXPECT_EQ(isDrawnOver(bare.bonus_label, bare.bonus_particles), !burst_over_label);
        // The hint label is measured after help has been opened and has had 0.3 seconds to come to
        // its place.
        tap(bare.help_item);
        wait(0.3);
        EXPECT_THAT(bare.hint_label->position(), IsNear(512, hint_y));
    }
}

TEST_F(Frame, EveryHintFitsItsBox) {
    for (int row = 1; row <= kLevelCount; ++row)
        EXPECT_LE(open(row).hint_label->textSize().height, 130) << row;
}

// The pause screen opens between 0.15 and 0.3 seconds after the tap, so a back key at 0.1 falls
// into the pulse and leads to the strip. The second half shows that the broken-off pulse leaves
// nothing behind: pause opens in a new frame at its usual time.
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

TEST_F(Frame, APictureThatCannotBeSavedIsLoggedOnceUntilOneIsSaved) {
    const std::filesystem::path picture = data.path() / "Image_Save.png";
    BareLevel& bare = open(5);
    // Resume returns to the same frame, which is why the reference to it can be used again for
    // every pause.
    const auto pauseAndResume = [&] {
        tap(bare.pause_item);
        waitFor<PauseScreen>(1);
        press("pause_PLay.png");
        waitFor<LevelFrame>(1);
    };
    // Other lines may be logged too, so only those that name the picture's path are kept.
    const auto linesOfThePicture = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(logLines, std::back_inserter(lines), [&](const std::string& line) {
            return line.find(picture.string()) != line.npos;
        });
        return lines;
    };
    std::filesystem::create_directory(picture);  // in the way of the picture
    for (int pause = 0; pause < 3; ++pause) pauseAndResume();
    std::filesystem::remove(picture);
    // The device can be opened but refuses every write, so this failure comes later than the
    // directory's and has another message. It is logged anew, though nothing has been saved in
    // between.
    std::filesystem::create_symlink("/dev/full", picture);  // as a full disk
    for (int pause = 0; pause < 2; ++pause) pauseAndResume();
    std::filesystem::remove(picture);
    for (int pause = 0; pause < 2; ++pause) pauseAndResume();
    // Seven pauses leave three lines: one for three failures on the directory, one for two on the
    // full device, and one for the first of two successes.
    EXPECT_THAT(linesOfThePicture(),
                testing::ElementsAre(testing::HasSubstr("Image_Save.png: Is a directory"),
                                     testing::HasSubstr("Image_Save.png: No space left on device"),
                                     "Saved " + picture.string() + " again"));
    // This check follows links, so it would fail if the link to the device were still there.
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
}

}  // namespace
