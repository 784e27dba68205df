/*
 * Builds single mice and drives them by taps, held fingers and direct calls for a face, then reads
 * the result from the file names, positions and rotations of their sprites. Most of the tests are
 * about timing: a wait that must see nothing is followed by one that must see the change, and
 * together they bracket the moment. Eyes are measured from the body point, so that the mouse's own
 * movement does not count.
 */
#include "Classes/app/Screen.h"
#include "tests/support/GameTest.h"

namespace {

/// One mouse alone in a scene, at half size, as a level of that number would build it.
class Puppet : public GameTest {
protected:
    /// One launch serves all the mice of a test: each one takes the place of the last.
    void build(int level_number, int tag = 0, int colour = kGray) {
        // The pointer is still null only on a test's first build. The level number and score are
        // set before the mouse is made, so that it is built for that level. The scene owns the
        // mouse: after another build, pointers to the old one or its parts must not be used.
        const bool first = !mouse;
        if (first) start();
        game.Current_Level = level_number;
        game.Current_Level_Score = 0;
        auto scene = std::make_shared<Scene>();
        mouse = Character::addTo(scene.get(), 0, kCentre - Character::body_offset, tag, colour, {0.5f, 0.5f});
        if (first) KivNavigation::pushView(scene);
        else engine::scenes().replace(scene);
        step();
    }

    // Hidden sprites are found too, such as the shut lids of an open-eyed mouse. A part that is
    // absent throws and so fails the test, instead of giving a bad pointer.
    const Sprite* part(const std::string& file, int index = 0) const { return sprites(file).at(index); }
    std::string mouth() const { return part("mouse_lip_")->file(); }
    bool eyesAreShut() const { return shown("mouse_eye_close_").size() == 2; }
    /// From the body point.
    Vec2 rightEye() const { return part("mouse_eyeball_", 0)->position() - mouse->body_menu->position(); }
    Vec2 leftEye() const { return part("mouse_eyeball_", 1)->position() - mouse->body_menu->position(); }

    Character* mouse = nullptr;
};

TEST_F(Puppet, ItsTagChoosesItsHeadgear) {
    // The tags stand at the edges of the ranges: 19999 is still bare, 20000 and 29999 wear a cap,
    // and 30000 a helmet.
    for (auto [tag, caps, helmets] :
         {std::tuple{-111, 0u, 0u}, {19999, 0, 0}, {20000, 1, 0}, {29999, 1, 0}, {30000, 0, 1}}) {
        build(1, tag);
        EXPECT_EQ(shown("mouse_Cap1.png").size(), caps) << tag;
        EXPECT_EQ(shown("Helmet1.png").size(), helmets) << tag;
    }
}

TEST_F(Puppet, ItsPartsStandAboutItsBodyPoint) {
    build(5);
    // Offsets are in the mouse's own units, so its half size does not change them.
    for (const auto& [file, offset] : {std::pair{"L18_Ball_Shadow.png", Vec2{-25, -745}},
                                       {"Lv1_Particles0.png", {-25, -155}},
                                       {"L3_Splatter_White.png", {-25, -155}},
                                       {"mouse_ear_L1.png", {-260, 370}},
                                       {"mouse_ear_R1.png", {265, 342}},
                                       {"mouse_leg_L1.png", {-155, -583}},
                                       {"mouse_leg_R1.png", {122, -637}},
                                       {"mouse_eye_whitepart_R1.png", {145, 290}},
                                       {"mouse_eye_whitepart_L1.png", {-184, 302}},
                                       {"mouse_eye_close_R1.png", {143, 290}},
                                       {"mouse_eye_close_L1.png", {-185, 303}},
                                       {"mouse_Eyebrow1.png", {-28, 413}},
                                       {"mouse_lip_normal1.png", {-15, 85}},
                                       {"mouse_nose1.png", {-38, 167}},
                                       {"mouse_hand_L1.png", {-148, -73}},
                                       {"mouse_hand_R1.png", {141, -73}}}) {
        EXPECT_EQ(part(file)->position() - mouse->body_menu->position(), offset) << file;
    }
    EXPECT_THAT(rightEye(), IsNear(143, 270));
    EXPECT_THAT(leftEye(), IsNear(-181, 276));
}

TEST_F(Puppet, OnlyItsFurTakesTheTint) {
    build(16, 0, kBlue);
    // These are beginnings of file names. "mouse_eye_close" takes in the lids but leaves out the
    // eyeballs and the whites, which must stay untinted.
    const std::vector<std::string> fur{"mouse_body", "mouse_face", "mouse_ear",
                                       "mouse_leg",  "mouse_hand", "mouse_eye_close"};
    for (const Sprite* sprite : all<Sprite>()) {
        const bool furry =
            std::ranges::any_of(fur, [&](auto& name) { return sprite->file().starts_with(name); });
        EXPECT_EQ(sprite->colour(), furry ? Colour(65, 205, 230) : engine::kWhite) << sprite->file();
    }
}

TEST_F(Puppet, AHelmetCracksThenBreaksAndThenTheMousePops) {
    build(1, 30000);
    tap(mouse);
    EXPECT_EQ(shown("Helmet2.png").size(), 1u);
    // Taken before the second tap, because that tap starts the shaking; the body must later come
    // back to exactly this place.
    const Vec2 rest = mouse->mouse_body->position();
    tap(mouse);
    EXPECT_EQ(shown("Helmet3.png").size(), 1u);
    EXPECT_TRUE(waitUntil([&] { return mouse->mouse_body->position() != rest; }, 0.1)) << "it shakes";
    wait(0.25);
    EXPECT_TRUE(shown("Helmet").empty());
    wait(0.4);
    EXPECT_EQ(mouse->mouse_body->position(), rest);
    EXPECT_EQ(game.Current_Level_Score, 0);
    // The first of these two taps pops the bare mouse and the second finds it gone, so the score
    // rises by one, not two.
    tap(mouse);
    tap(mouse);
    EXPECT_EQ(game.Current_Level_Score, 1);
    EXPECT_EQ(timesPlayed("tap on helmet ratty.mp3"), 2);
    // Eleven seconds outlast the waits for a blink and for an idle face, so a timer that outlived
    // the pop would show a part here.
    EXPECT_FALSE(waitUntil([&] { return !shown("mouse_").empty(); }, 11)) << "not even a blink shows";
}

TEST_F(Puppet, EachKindLosesItsHeadgearTapByTapAndItsPopLeavesOnlyTheBurst) {
    // What a mouse wears a moment after each of the taps before the one that pops it.
    for (const auto& [tag, wears] :
         {std::pair{0, std::vector<std::string>{}}, {20000, {""}}, {30000, {"Helmet2.png", ""}}}) {
        build(1, tag);
        for (const std::string& headgear : wears) {
            tap(mouse);
            wait(0.25);
            std::string worn;
            for (const Sprite* sprite : shown("")) {
                if (sprite->file().starts_with("Helmet") || sprite->file().starts_with("mouse_Cap"))
                    worn = sprite->file();
            }
            EXPECT_EQ(worn, headgear) << tag;
        }
        // Drops the sounds of the headgear taps, so that the pop's own must be the only one.
        sounds.clear();
        tap(mouse);
        step();
        EXPECT_EQ(game.Current_Level_Score, 1) << tag;
        EXPECT_THAT(sounds, testing::ElementsAre("tap on Ratty.mp3"));
        const Sprite* burst = part("Lv1_Particles");
        // Compares the sprites themselves, so any other one left showing fails, whatever its file.
        for (const Sprite* sprite : shown("")) EXPECT_EQ(sprite, burst) << tag << " shows " << sprite->file();
        wait(0.3);
        // The burst reaches its last picture between 0.3 and 0.36 seconds after the pop, give or
        // take a step, and is still shown then.
        EXPECT_NE(burst->file(), "Lv1_Particles17.png") << tag;
        wait(0.06);
        EXPECT_EQ(burst->file(), "Lv1_Particles17.png") << tag;
    }
}

TEST_F(Puppet, ItBlinksAndBreathesAndBlinksAgainAfterAFace) {
    build(5);
    // Read right after the build, before a breath has lifted the body.
    const float restY = centreOf(mouse->mouse_body).y;
    EXPECT_FALSE(waitUntil([&] { return eyesAreShut(); }, 1.9));
    EXPECT_TRUE(waitUntil([&] { return eyesAreShut(); }, 2.2));
    // The face puts the next blink off. The first comes between 1.9 and 4.1 seconds after the
    // build; after the face nothing may shut the eyes for 2.4 seconds, and then a blink must come
    // within 2.2 more.
    mouse->Expression_Happy();
    EXPECT_FALSE(waitUntil([&] { return eyesAreShut(); }, 2.4));
    EXPECT_TRUE(waitUntil([&] { return eyesAreShut(); }, 2.2));
    wait(0.15);
    EXPECT_FALSE(eyesAreShut());
    float highest = restY;
    for (int breath = stepsIn(3.8); breath > 0; --breath) {
        step();
        highest = std::max(highest, centreOf(mouse->mouse_body).y);
    }
    EXPECT_GT(highest, restY + 0.9f);
    EXPECT_LE(highest, restY + 1.01f) << "at half size it rises one point";
}

TEST_F(Puppet, ItsEyesFollowAFingerWithinTheirHolesAndGlideBack) {
    build(5);
    // At a twentieth of full size, 100 points of screen are 2000 of the mouse's own units, so a
    // finger is far off and pushes the eyes to the edge of their holes.
    mouse->setScale(0.05f);
    touchDown(kCentre);
    EXPECT_THAT(leftEye(), IsNear(-185, 294));
    touchMove({0, 484});
    EXPECT_THAT(leftEye(), IsNear(-191, 312));
    EXPECT_THAT(rightEye(), IsNear(133, 303));
    touchMove({1024, 384});
    // The holes are lopsided: from rest at -181 the left eye goes 65 to the right here, but only
    // 10 to the left above. The right eye moves by the same amounts from 143.
    EXPECT_THAT(leftEye(), IsNear(-116, 294));
    EXPECT_THAT(rightEye(), IsNear(208, 285));
    touchUp();
    wait(0.25);
    EXPECT_THAT(leftEye(), IsNear(-181, 276));
    EXPECT_THAT(rightEye(), IsNear(143, 270));
}

TEST_F(Puppet, ItsEyesGoWithItWhenItJumpsToAFreeSpot) {
    openLevel(17);
    tap(mice().at(0));
    step(2);
    // Fetched again after the first tap, in case that tap changed which mouse comes first.
    mouse = mice().at(0);
    tap(mouse);
    wait(0.25);
    // Measured from the body point in its new place. Eyes that still glided home to the old spot
    // would be far from this offset.
    EXPECT_THAT(leftEye(), IsNear(-181, 276));
    touchDown(kCentre);
    EXPECT_THAT(leftEye(), IsNear(-185, 294));
}

TEST_F(Puppet, QuickFacesShareTheFirstOnesResetAndLeaveNoDrift) {
    build(5);
    mouse->Expression_Happy();
    wait(0.3);
    EXPECT_EQ(mouth(), "mouse_lip_eat3.png");
    EXPECT_EQ(part("mouse_hand_L")->rotation(), 20);
    // The second face comes 0.3 seconds into the first and does not restart the clock. It still
    // shows at 0.45 and is gone by 0.55, so it lasts less than 0.25 seconds itself.
    mouse->Expression_sad();
    wait(0.15);
    EXPECT_EQ(mouth(), "mouse_lip_sad1.png");
    EXPECT_EQ(shown("mouse_EyebrowCounfused1.png").size(), 1u);
    wait(0.1);
    EXPECT_EQ(mouth(), "mouse_lip_normal1.png");

    // Each bite starts before the last one is over. Scales and rotations must still end at their
    // rest values, which they would miss if each bite took the half-moved pose as its start.
    for (int bite = 0; bite < 3; ++bite) {
        mouse->Expression_Eat();
        wait(0.05);
        EXPECT_EQ(mouth(), "mouse_lip_eat1.png");
    }
    wait(1);
    EXPECT_EQ(timesPlayed("ratty eat.mp3"), 3);
    EXPECT_EQ(mouth(), "mouse_lip_normal1.png");
    EXPECT_FLOAT_EQ(part("mouse_ear_L")->scaleY(), 1);
    EXPECT_EQ(part("mouse_hand_R")->rotation(), 0);
    EXPECT_THAT(leftEye(), IsNear(-181, 276));
}

TEST_F(Puppet, ThePadHopperKeepsItsFaceAndTheBalloonHolderItsHand) {
    build(2);
    mouse->Expression_sad();
    // Two seconds is far longer than a face lasts elsewhere, so the sad mouth here has no reset.
    wait(2);
    EXPECT_EQ(mouth(), "mouse_lip_sad1.png");

    build(16);
    // The same mouse is used for both winners, and the second face begins while the hand is still
    // turned. It must reach 20 degrees, not 20 more than before.
    for (auto [winner, degrees] : {std::pair{0, 25}, {1, 20}}) {
        game.L16_Winner = winner;
        mouse->Expression_Happy();
        wait(0.3);
        EXPECT_FLOAT_EQ(part("mouse_hand_L")->rotation(), degrees);
    }
}

TEST_F(Puppet, ItPullsFacesOnlyInLevels1And3AndOnlyWhileLeftAlone) {
    const auto pullsAFaceWithin = [&](double seconds) {
        return waitUntil([&] { return mouth() != "mouse_lip_normal1.png"; }, seconds);
    };
    for (int level_number : {1, 3, 12}) {
        build(level_number);
        // The finger is down in a corner, away from the mouse, and still holds back the faces.
        // Lifting it starts the wait afresh: nothing for 4.9 seconds, then in levels 1 and 3 a
        // face by 10.1.
        touchDown({20, 20});
        EXPECT_FALSE(pullsAFaceWithin(11));
        touchUp();
        EXPECT_FALSE(pullsAFaceWithin(4.9));
        EXPECT_EQ(pullsAFaceWithin(5.2), level_number != 12);
    }
}

TEST_F(Puppet, AFingerHeldAcrossTimeUpLeavesTheMiceAliveUnderThePopup) {
    openLevel(1);
    mouse = all<Character>().at(0);
    // This finger is not lifted again. Time running out must do what a lift does: the eyes glide
    // home and the wait for a face starts, though in play a held finger would prevent both.
    touchDown({20, 20});
    ASSERT_TRUE(waitUntil([&] { return isComplete(); }, 22));
    wait(0.25);
    EXPECT_THAT(leftEye(), IsNear(-181, 276));
    EXPECT_THAT(rightEye(), IsNear(143, 270));
    EXPECT_TRUE(waitUntil([&] { return mouth() != "mouse_lip_normal1.png"; }, 10.2));
}

}  // namespace
