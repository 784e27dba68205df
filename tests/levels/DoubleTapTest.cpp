/*
 * Plays level 12, where two mice of one colour pop when the second is touched while the first is
 * held. The fixture sorts the mice by colour and builds pairs from a held finger and a tap;
 * `clearStage` repeats that for all four colours and waits for the next stage to be dealt. The
 * tests then cover wrong pairs, cancelled and interrupted touches, the two buttons of a computer
 * mouse, and the full round of 17 stages with its score limit.
 */
#include <SDL_events.h>

#include "tests/levels/MouseStages.h"

namespace {

// clang-format off
/// Where the mice of each grid stand, in the order they are dealt.
const std::array<std::vector<Vec2>, 7> kGrids{{
    {{-70, 80}, {-70, -80}, {70, 80}, {70, -80}},
    {{0, 80}, {0, -80}, {-120, 80}, {-120, -80}, {120, 80}, {120, -80}},
    {{-70, 80}, {-70, -80}, {70, 80}, {70, -80}, {-200, 80}, {-200, -80}, {200, 80}, {200, -80}},
    {{0, 80}, {0, -80}, {-120, 80}, {-120, -80}, {120, 80}, {120, -80}, {-240, 80}, {-240, -80}, {240, 80},
     {240, -80}},
    {{-70, 0}, {70, 0}, {-200, 0}, {200, 0}, {-70, 160}, {70, 160}, {-200, 160}, {200, 160}, {-70, -160},
     {70, -160}, {-200, -160}, {200, -160}},
    {{0, -80}, {-120, -80}, {-240, -80}, {-360, -80}, {120, -80}, {240, -80}, {360, -80},
     {0, 80}, {-120, 80}, {-240, 80}, {-360, 80}, {120, 80}, {240, 80}, {360, 80}},
    {{-60, 0}, {-180, 0}, {-300, 0}, {-420, 0}, {60, 0}, {180, 0}, {300, 0}, {420, 0}},
}};
// clang-format on
constexpr std::array kGridOfStage{0, 1, 2, 1, 3, 4, 5, 5, 6, 0, 1, 2, 2, 3, 4, 5, 5};

class DoubleTap : public MouseStageTest {
protected:
    // Keeps the order of `mice()`, so an index into the result names the same mouse as long as
    // none has popped.
    std::vector<Character*> miceOf(int colour) const {
        std::vector<Character*> found = mice();
        std::erase_if(found, [&](const Character* mouse) { return mouse->colour_index != colour; });
        return found;
    }

    void hold(const Character* mouse, int finger = 0) { touchDown(centreOf(mouse->mouse_body), finger); }

    void popAll(int colour) {
        // Taken once, before the first pop, because popped mice drop out of `mice()`. The count
        // must be even: with an odd one `at` throws for the missing partner.
        const std::vector<Character*> alike = miceOf(colour);
        for (std::size_t i = 0; i < alike.size(); i += 2) {
            hold(alike[i]);
            tap(alike.at(i + 1));
            touchUp();
        }
    }

    void clearStage() {
        // A stage has two of these colours; for the other two the list is empty and nothing is
        // touched.
        for (int colour : {kViolet, kGreen, kPink, kRed}) popAll(colour);
        // The stage is still empty 0.25 s after its last pop and the next one stands at 0.35 s.
        wait(0.35);
    }

    /// The two bursts' pictures.
    std::vector<std::string> bursts() const {
        std::vector<std::string> files;
        for (const Sprite* burst : sprites("Lv1_Particles")) {
            // Sprites of the same name that hang elsewhere in the scene are left out.
            if (burst->parent() == &level()) files.push_back(burst->file());
        }
        return files;
    }

    void click(Uint8 button, const Character* mouse) {
        const Vec2 point = centreOf(mouse->mouse_body);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = button;
            // SDL counts y from the top and the stage from the bottom, hence the flip. A mouse at
            // (512, 300) is clicked at (640, 468).
            event.button.x = static_cast<int>(point.x * 1.25f);
            event.button.y = static_cast<int>(768 - point.y);
            host().handle(event);
        }
    }
};

TEST_F(DoubleTap, IsPlayedFromTheStripToThePopup) {
    openFromStrip(12);
    EXPECT_TRUE(showsText("Pop the same colored mouse, two at a time!"));
    closeHint();
    const Vec2 first = centreOf(miceOf(kViolet).at(0)->mouse_body);
    popAll(kViolet);
    EXPECT_EQ(timesPlayed("ratty jumps left.mp3"), 1);
    const auto isOnFirst = [&](const Sprite* burst) { return isNear(centreOf(burst), first); };
    EXPECT_TRUE(std::ranges::any_of(shown("Lv1_Particles"), isOnFirst));
    EXPECT_EQ(game.Current_Level_Score, 0) << "only a whole stage scores";
    // Ten steps at 60 a second make 0.167 s, just short of the 0.17 s that 17 frames take; the
    // eleventh makes 0.183 s.
    step(10);
    EXPECT_THAT(bursts(), testing::Not(testing::Each("Lv1_Particles17.png")));
    step();
    EXPECT_THAT(bursts(), testing::Each("Lv1_Particles17.png")) << "17 frames of a hundredth of a second";

    popAll(kGreen);
    wait(0.25);
    EXPECT_TRUE(mice().empty());
    EXPECT_TRUE(showsText("+1\nSecond"));
    wait(0.1);
    EXPECT_EQ(mice().size(), 6u);

    // About half a second has passed since the hint closed, so the two checks fall near 21.9 and
    // 22.2 s, on either side of the end. The second won by the first stage is included.
    wait(21.4);
    EXPECT_FALSE(isComplete());
    wait(0.3);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(saved("L12_Earn_Score"), 4);
}

TEST_F(DoubleTap, OnlyTwoMiceOfOneColourHeldTogetherPop) {
    openLevel(12);
    const std::vector<Character*> violet = miceOf(kViolet), green = miceOf(kGreen);
    tap(violet[0]);
    tap(violet[1]);
    // As the second touch: the held mouse itself, one of another colour, and a spot without a
    // mouse.
    for (Vec2 second : {centreOf(violet[0]->mouse_body), centreOf(green[0]->mouse_body), Vec2{100, 300}}) {
        hold(violet[0]);
        tap(second);
        touchUp();
    }
    EXPECT_EQ(mice().size(), 4u);

    clearStage();
    const std::vector<Character*> red = miceOf(kRed);
    // The third touch pairs red[2] with red[0], so red[1] is left although a finger is still on
    // it.
    for (int finger : {0, 1, 2}) hold(red.at(finger), finger);
    for (int finger : {0, 1, 2}) touchUp(finger);
    EXPECT_THAT(miceOf(kRed), testing::ElementsAre(red[1], red[3])) << "a third finger replaces the second";
}

TEST_F(DoubleTap, EachFaceShowsItsTintAndFingersChangeNothingOnIt) {
    openLevel(12);
    const std::map<int, Colour> tints{{kViolet, {145, 85, 250}}, {kGreen, {135, 255, 100}}};
    const std::vector<Character*> crowd = mice();
    std::vector<std::tuple<const Sprite*, const Sprite*, Colour>> faces;
    for (const Character* mouse : crowd) {
        faces.emplace_back(partOf(mouse, "mouse_face"), partOf(mouse, "mouse_lip_"),
                           tints.at(mouse->colour_index));
    }
    const auto aFaceChanges = [&] {
        return std::ranges::any_of(faces, [](const auto& face) {
            const auto [skin, mouth, tint] = face;
            return skin->colour() != tint || mouth->file() != "mouse_lip_normal1.png";
        });
    };
    EXPECT_FALSE(aFaceChanges());
    EXPECT_FALSE(waitUntil(aFaceChanges, 11)) << "left alone, these mice pull no faces";
    hold(miceOf(kViolet).at(0), 0);
    EXPECT_FALSE(waitUntil(aFaceChanges, 0.5));
    // The two held mice differ in colour, so they stay and their faces can be watched under both
    // fingers.
    hold(miceOf(kGreen).at(0), 1);
    EXPECT_FALSE(waitUntil(aFaceChanges, 0.5));
    touchUp(0);
    touchUp(1);
    EXPECT_FALSE(waitUntil(aFaceChanges, 11));
    EXPECT_EQ(mice(), crowd);
    EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(DoubleTap, ACancelledPairPopsNothing) {
    openLevel(12);
    for (int finger : {0, 1}) hold(miceOf(kViolet).at(finger), finger);
    touchCancel(0);
    touchUp(1);
    EXPECT_EQ(mice().size(), 4u);
    // The same two must still pop, which shows that the cancelled touch left neither of them
    // stuck.
    popAll(kViolet);
    EXPECT_EQ(mice().size(), 2u);
}

TEST_F(DoubleTap, AMouseLetGoUnderHelpOrPauseIsForgottenAndTakesTouchesAgain) {
    for (bool help : {true, false}) {
        SCOPED_TRACE(help ? "help" : "pause");
        openLevel(12);
        hold(miceOf(kViolet).at(0));
        tap(help ? level().help_item : level().pause_item);
        step(2);
        touchUp();
        help ? closeHint() : pressBack();
        wait(0.3);
        // Were the first mouse still remembered as held, this lone tap would complete the pair and
        // leave two mice.
        tap(miceOf(kViolet).at(1));
        EXPECT_EQ(mice().size(), 4u);
        popAll(kViolet);
        EXPECT_EQ(mice().size(), 2u);
    }
}

TEST_F(DoubleTap, AMouseAloneHoldsWithItsRightButtonAndPopsWithItsLeft) {
    openLevel(12);
    for (int colour : {kViolet, kGreen}) {
        const std::vector<Character*> pair = miceOf(colour);
        // The button is already up again when the left click comes half a second later, so the
        // hold has to outlast the release.
        click(SDL_BUTTON_RIGHT, pair.at(0));
        wait(0.5);
        click(SDL_BUTTON_LEFT, pair.at(1));
    }
    EXPECT_EQ(game.Current_Level_Score, 4);
}

TEST_F(DoubleTap, TheStagesGoRoundAndTheScoreStopsAt402) {
    const std::vector<std::size_t> firsts{2, 2, 4, 2, 4, 6, 6, 6, 4, 2, 2, 4, 4, 6, 6, 6, 6};
    openLevel(12);
    for (int played = 0; played < 46; ++played) {
        // Colours follow the stage within its round, not the running count: stages 16 and 0 are
        // both violet and green, though one comes right after the other.
        const int stage = played % 17;
        EXPECT_EQ(level().progress_bar->percentage() == 100, played >= 44) << played;
        EXPECT_THAT(placesOf(mice()), testing::ElementsAreArray(kGrids.at(kGridOfStage[stage]))) << played;
        EXPECT_EQ(miceOf(stage % 2 ? kPink : kViolet).size(), firsts[stage]) << played;
        clearStage();
    }
    // A stage scores its number of mice. A round gives 158, so two rounds and ten more stages make
    // 158 + 158 + 86 = 402 after 44; the last two add nothing.
    EXPECT_EQ(game.Current_Level_Score, 402);
}

}  // namespace
