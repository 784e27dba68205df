/*
 * Flies the ship of level 15 and checks how its course is laid, how the ship moves and what comes
 * of meeting each kind of thing. A Course copies the sprites it finds in the ship's parent node;
 * `check` then walks that record, taking obstacles by x and cheese by tag, and returns counts for
 * the tests to judge. The fixture's helpers bring a wanted thing to the ship instead of waiting
 * for a chance meeting. Tests that start from the strip close the hint first, which starts the
 * clock.
 */
#include "tests/support/GameTest.h"

namespace {

constexpr const char* kCheese = "Achievments_Cheese.png";
constexpr const char* kHurdle = "L10_Hurdle_3.png";
constexpr const char* kRock = "L4_Object1.png";
constexpr const char* kWatch = "Lv2_tIMR.png";
constexpr const char* kArrow = "L10_aRROW.png";

// Each piece's offset from the middle of its pattern, in the order the pieces are laid.
// clang-format off
const std::vector<std::vector<Vec2>> kShapes{
    {{0, 0}, {80, 80}, {160, 160}, {-80, -80}, {-160, -160}, {240, 80}, {320, 0}, {400, -80}, {480, -160}},
    {{0, 0}, {-80, 80}, {80, 80}, {-80, -80}, {80, -80}},
    {{0, 0}, {-80, 80}, {-160, 160}, {80, 80}, {160, 160}, {-80, -80}, {-160, -160}, {80, -80}, {160, -160}},
    {{0, 165}, {-110, 55}, {0, 55}, {110, 55}, {-110, -55}, {0, -55}, {110, -55}, {0, -165}},
    {{0, 0}, {-80, 80}, {-160, 160}, {-240, 80}, {-320, 0}, {-80, -80}, {-160, -160}, {-240, -80},
     {80, 80}, {160, 160}, {240, 80}, {310, 0}, {80, -80}, {160, -160}, {240, -80}},
    {{-170, 150}, {-170, 50}, {-170, -50}, {-170, -150}, {170, 150}, {170, 50}, {170, -50}, {170, -150},
     {-85, 100}, {-85, 0}, {-85, -100}, {85, 100}, {85, 0}, {85, -100},
     {0, 150}, {0, 50}, {0, -50}, {0, -150}},
    {{-50, 200}, {-150, 200}, {-250, 200}, {50, 200}, {150, 200}, {250, 200},
     {0, 110}, {-100, 110}, {-200, 110}, {-300, 110}, {100, 110}, {200, 110}, {300, 110},
     {-50, -110}, {-150, -110}, {-250, -110}, {50, -110}, {150, -110}, {250, -110},
     {-100, -200}, {-200, -200}, {100, -200}, {200, -200}, {0, -200}},
};
// clang-format on

/// What the course has laid out so far, each thing as it was when it appeared.
class Course {
public:
    struct Thing {
        std::string file;
        Vec2 at;
        float rotation;
    };
    /// What came of each kind, counted by `check`.
    struct Tally {
        int hurdles = 0, rocks = 0;
        std::array<int, 7> shapes_after_hurdles{};
        int high_watches = 0, low_watches = 0, arrows = 0;
    };

    // Takes in sprites tagged 10000 or more that are not yet recorded, so repeated calls on one
    // layer add just the newcomers. A thing keeps the place it had at its first look, so look
    // before a test moves anything.
    void look(const Node* world) {
        for (const Ref<Node>& child : world->children()) {
            if (child->tag() < 10000 || things.contains(child->tag())) continue;
            if (const auto* thing = dynamic_cast<const Sprite*>(child.get())) {
                things.emplace(thing->tag(), Thing{thing->file(), thing->position(), thing->rotation()});
            }
        }
    }

    /// Checks where each thing was laid.
    Tally check() const {
        using testing::AllOf, testing::Ge, testing::Le;
        Tally tally;
        std::vector<Thing> obstacles = of(kHurdle);
        std::ranges::copy(of(kRock), std::back_inserter(obstacles));
        // Hurdles and rocks come from two separate lists. Sorting by x restores the order in which
        // the ship reaches them, which the turn and spacing checks need.
        std::ranges::sort(obstacles, {}, [](const Thing& thing) { return thing.at.x; });
        const std::vector<Thing> cheese = of(kCheese);
        // Index of the first cheese not yet claimed by an obstacle. It moves on by a whole shape
        // at a time, so the check holds only if cheese was laid in the same order as the
        // obstacles.
        std::size_t next_piece = 0;
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            const auto& [file, at, rotation] = obstacles[i];
            const bool hurdle = file == kHurdle;
            SCOPED_TRACE(testing::Message() << (hurdle ? "the hurdle at " : "the rock at ") << at.x);
            EXPECT_EQ(hurdle, i % 2 == 0) << "they take turns, from a hurdle";
            if (i == 0) EXPECT_EQ(at.x, 600);
            else EXPECT_THAT(at.x - obstacles[i - 1].at.x, AllOf(Ge(800), Le(1100)));
            if (hurdle) {
                ++tally.hurdles;
                EXPECT_EQ(at.y, 210);
            } else {
                ++tally.rocks;
                EXPECT_THAT(at.y, AllOf(Ge(550), Le(700)));
                EXPECT_THAT(rotation, AllOf(Ge(0), Le(359)));
            }

            // The first hurdle, at 600, puts the middle at 1100, so a zigzag after it runs from
            // 940 to 1580.
            const Vec2 centre{at.x + 500, 510};
            const auto fits = [&](const std::vector<Vec2>& shape) {
                // Keeps the indexing below in range: with 4 pieces left nothing fits, as the
                // smallest shape has 5.
                if (next_piece + shape.size() > cheese.size()) return false;
                for (std::size_t j = 0; j < shape.size(); ++j) {
                    if (!isNear(cheese[next_piece + j].at, centre + shape[j])) return false;
                }
                return true;
            };
            // No shape begins with the whole of another, so the first that fits is the sole match.
            const auto shape = std::ranges::find_if(kShapes, fits);
            if (shape == kShapes.end()) {
                ADD_FAILURE() << "no shape of cheese follows, from piece " << next_piece;
                // Without a match the start of the next group is unknown, and going on would blame
                // the obstacles that follow. The tally is partial in that case.
                return tally;
            }
            next_piece += shape->size();
            if (hurdle) ++tally.shapes_after_hurdles[shape - kShapes.begin()];
            else EXPECT_EQ(shape, kShapes.begin()) << "a rock is always followed by the zigzag";
        }
        EXPECT_EQ(next_piece, cheese.size()) << "cheese without an obstacle";

        // Each pickup just after an obstacle of its own.
        const auto after = [&](const Thing& pickup, const char* kind, float least, float most) {
            // Obstacles are at least 800 apart, so these narrow windows cannot overlap: 1 means a
            // single owner, 0 a stray pickup. After a hurdle at 600, a watch belongs between 850
            // and 875.
            return std::ranges::count_if(obstacles, [&](const Thing& obstacle) {
                return obstacle.file == kind && pickup.at.x >= obstacle.at.x + least &&
                       pickup.at.x <= obstacle.at.x + most;
            });
        };
        for (const Thing& watch : of(kWatch)) {
            EXPECT_EQ(after(watch, kHurdle, 250, 275), 1) << "a watch at " << watch.at.x;
            tally.high_watches += watch.at.y >= 550 && watch.at.y <= 650;
            tally.low_watches += watch.at.y >= 350 && watch.at.y <= 450;
        }
        // The two height bands do not touch, so a watch counts at most once. A smaller sum means
        // one lies outside both, for example at 500.
        EXPECT_EQ(tally.high_watches + tally.low_watches, std::ssize(of(kWatch)));
        for (const Thing& arrow : of(kArrow)) {
            EXPECT_EQ(after(arrow, kRock, 300, 350), 1) << "an arrow at " << arrow.at.x;
            EXPECT_THAT(arrow.at.y, AllOf(Ge(480), Le(540)));
            ++tally.arrows;
        }
        return tally;
    }

private:
    /// In the order they were made.
    std::vector<Thing> of(const std::string& file) const {
        std::vector<Thing> found;
        for (const auto& [tag, thing] : things) {
            if (thing.file == file) found.push_back(thing);
        }
        return found;
    }

    /// By tag, which grows with each thing made.
    std::map<int, Thing> things;
};

class CheeseFlight : public GameTest {
protected:
    Sprite* ship() const { return sprites("L15_Ship_Part_1.png").at(0); }
    /// What the ship flies through.
    Node* world() const { return ship()->parent(); }
    int obstacles() const { return static_cast<int>(sprites(kHurdle).size() + sprites(kRock).size()); }
    void flap() { tap(kCentre); }
    // Measured in the world's own coordinates, where the ship's x grows although its place across
    // the screen stays the same.
    float distanceIn(double seconds) {
        const float before = ship()->x();
        wait(seconds);
        return ship()->x() - before;
    }
    /// Waits until the course has one of that kind ahead, with nothing else left for the ship to meet.
    Sprite* fetch(const char* kind) {
        // Keeps the level from ending during a wait of up to 200 s. A test that needs a certain
        // time must set it after this call.
        level().seconds_left = 500;
        const auto ready = [&] {
            // At the usual 900 a second, 3000 is more than three seconds away, so the ship cannot
            // reach the thing during the short wait below.
            return !sprites(kind).empty() && sprites(kind).back()->x() > ship()->x() + 3000;
        };
        EXPECT_TRUE(waitUntil(ready, 200));
        // The wanted thing is lifted out of reach as well; `meet` brings it back down.
        for (const char* other : {kCheese, kHurdle, kRock, kWatch, kArrow}) {
            for (Sprite* thing : sprites(other)) thing->setY(2000);
        }
        wait(0.5);
        // Drops what the wait recorded, so that the list starts with the test's own meeting.
        sounds.clear();
        return sprites(kind).back();
    }
    // Positions are relative to the parent, so the thing must share the ship's. A negative `ahead`
    // puts it behind the ship, and the one step lets the level notice the meeting.
    void meet(Sprite* thing, float ahead = 20) {
        thing->setPosition(ship()->position() + Vec2{ahead, 0});
        step();
    }
};

TEST_F(CheeseFlight, TheCourseStartsWithHurdleRockHurdleRockHurdleAndTheirCheese) {
    openLevel(15);
    Course course;
    course.look(world());
    const Course::Tally tally = course.check();
    EXPECT_EQ(tally.hurdles, 3);
    EXPECT_EQ(tally.rocks, 2);
}

TEST_F(CheeseFlight, TheCourseWaitsWhileTheWorldHoldsMoreThanAHundredThings) {
    openLevel(15);
    std::vector<Sprite*> fillers;
    while (world()->children().size() < 101) {
        ASSERT_LE(fillers.size(), 101u) << "what is added to the world does not stay there";
        fillers.push_back(KivImage::imageAdd(world(), "L10_Tyre.png", 0, -1000));
    }
    flap();
    wait(0.55);
    EXPECT_EQ(obstacles(), 5);
    // Down to 100, so one more stretch may come. The sixth obstacle is a rock, and with its nine
    // pieces of cheese it brings the count to 110, which halts the course again.
    fillers.back()->removeFromParent();
    wait(0.5);
    EXPECT_EQ(obstacles(), 6);
}

TEST_F(CheeseFlight, IsPlayedFromTheStripToThePopup) {
    openFromStrip(15);
    closeHint();
    // At most 200 rounds of 0.2 s, or 40 s: twice the opening time, which leaves room for seconds
    // won from watches.
    for (int taps = 0; taps < 200 && !isComplete(); ++taps) {
        if (ship()->y() < 480) flap();
        wait(0.2);
    }
    ASSERT_TRUE(isComplete());
    EXPECT_GT(timesPlayed("accident.mp3"), 0);
    EXPECT_GT(timesPlayed("coin collect.mp3"), 50);
    // One point for each coin sound, and one more for time up.
    EXPECT_EQ(saved("L15_Earn_Score"), timesPlayed("coin collect.mp3") + 1);
    EXPECT_EQ(distanceIn(1), 0);
    EXPECT_EQ(ship()->y(), 250);
}

TEST_F(CheeseFlight, ClosingTheHintStartsTheClockAndTimeUpGivesAPoint) {
    openFromStrip(15);
    closeHint();
    wait(1.1);
    EXPECT_TRUE(showsText("19"));
    // This is 20.9 s after the hint closed. The display reached 00 at 20 s, but the level ends a
    // second later, at 21 s.
    wait(19.8);
    EXPECT_TRUE(showsText("00"));
    EXPECT_FALSE(isComplete());
    wait(0.2);
    EXPECT_TRUE(isComplete());
    EXPECT_EQ(ship()->x(), 200);
    EXPECT_EQ(saved("L15_Earn_Score"), 1);
}

TEST_F(CheeseFlight, TapsLiftTheShipUntilOneAboveTheCeilingDropsIt) {
    openLevel(15);
    // The extra step lets each lift finish: the first tap ends at 300, the tenth at 750.
    for (int taps = 1; taps <= 10; ++taps) {
        flap();
        step(stepsIn(0.2) + 1);
        EXPECT_NEAR(ship()->y(), 250 + 50 * taps, 0.1);
        EXPECT_NEAR(centreOf(ship()).x, at({84.4f, 0}).x, 0.1);
    }
    // The eleventh tap, from 750, sends the ship to the bottom. The tap after it brings the ship
    // back to 250, not just 50 higher.
    flap();
    wait(1.4);
    EXPECT_NEAR(ship()->y(), 0, 0.1);
    flap();
    wait(1.6);
    EXPECT_NEAR(ship()->y(), 250, 0.1);
}

TEST_F(CheeseFlight, PickupsGiveTimeAndThreeSecondsOfSpeedAndOnlyAnObstacleAheadEndsABoostEarly) {
    openLevel(15);
    flap();
    Sprite* watch = fetch(kWatch);
    // Set after `fetch`, which puts the clock at 500. These 5 seconds and the watch's 6 make the
    // 11 shown.
    level().seconds_left = 5;
    meet(watch);
    EXPECT_TRUE(showsText("11"));
    wait(0.1);
    EXPECT_TRUE(showsText("+6\nSeconds"));
    EXPECT_EQ(timesPlayed("time collect.mp3"), 1);

    meet(fetch(kArrow));
    wait(0.4);
    // Ten behind the ship, the rock leaves the boost running: 750 in half a second is 1500 a
    // second, against 900 without a boost.
    meet(sprites(kRock).back(), -10);
    EXPECT_NEAR(distanceIn(0.5), 750, 2);
    meet(sprites(kHurdle).back(), 100);
    EXPECT_GT(timesPlayed("accident.mp3"), 0);
    wait(0.4);
    EXPECT_NEAR(distanceIn(0.5), 450, 2);

    wait(3);  // for the first boost's end, which a second arrow does not put off
    meet(fetch(kArrow));
    // The first measure runs from 2.4 to 2.9 s after the arrow, still within the boost; the next
    // starts at 3.3 s, beyond it.
    wait(2.4);
    EXPECT_NEAR(distanceIn(0.5), 750, 2);
    wait(0.4);
    EXPECT_NEAR(distanceIn(0.5), 450, 2) << "a boost ends after three seconds";
}

TEST_F(CheeseFlight, ACheeseIsPraisedOverTheSoundOfItsPoint) {
    openLevel(15);
    flap();
    meet(fetch(kCheese));
    EXPECT_THAT(sounds,
                testing::ElementsAre("point collect.mp3", testing::EndsWith(".mp3"), "coin collect.mp3"));
    // All three must still be playing, so none of them may cut another off.
    EXPECT_THAT(engine::audio().playingEffects(), testing::UnorderedElementsAreArray(sounds));
}

TEST_F(CheeseFlight, HelpHaltsTheFlightAndTheClock) {
    openLevel(15);
    flap();
    wait(1.3);
    flap();
    wait(0.2);
    press("mouse_Help_button.png");
    // Help opens 1.5 s into the flight, after a single tick, hence the 19 below.
    EXPECT_NEAR(distanceIn(3), 0, 0.1);
    EXPECT_EQ(level().seconds_left, 19);
    EXPECT_EQ(ship()->y(), 250);

    closeHint();
    EXPECT_GT(distanceIn(0.9), 500);
    EXPECT_EQ(level().seconds_left, 19) << "the next tick comes a whole second after the closing";

    level().seconds_left = 1;
    press("mouse_Help_button.png");
    closeHint();
    EXPECT_NEAR(distanceIn(2.1), 0, 0.1) << "too late to fly again";
    EXPECT_TRUE(isComplete());
}

TEST_F(CheeseFlight, ALongRunHasNoGapInSkyOrCourseLaysItsStretchesTrueAndTheScoreStopsAt500) {
    openLevel(15);
    level().seconds_left = 1000;
    const Sprite* flier = ship();
    const std::vector<Sprite*> skies = sprites("L15_Bg_ipad.png");
    const Node* course_layer = world();
    Course course;
    for (int frame = 0; frame < stepsIn(420); ++frame) {
        // At 60 frames a second this allows up to five taps a second, and holding back from 480
        // upwards keeps the ship away from the ceiling that would drop it.
        if (frame % 12 == 0 && flier->y() < 480) flap();
        step();
        // One call adds at most an obstacle, the largest shape of cheese and a pickup.
        ASSERT_LE(course_layer->children().size(), 100u + 1 + 24 + 1);
        // Either sky may be the left one, so the pair is sorted anew in each frame. Exactly one
        // picture width apart, they leave no seam, and together they must cover the screen from 0
        // to 1024.
        const auto [left, right] =
            std::minmax(skies[0], skies[1], [](auto* a, auto* b) { return a->x() < b->x(); });
        ASSERT_EQ(right->x() - left->x(), 2048);
        ASSERT_LE(left->toScreen({}).x, 0);
        ASSERT_GE(right->toScreen({2048, 0}).x, 1024);
        if (frame % 30 != 0) continue;
        // The layer never holds more than 126 children, yet the run lays over 150 hurdles, so
        // things leave it on the way and must be recorded before they go.
        course.look(course_layer);  // it lays things far ahead, seconds before the ship comes
        ASSERT_GT(centreOf(sprites(kCheese).back()).x, 1024)
            << "the course ran out after " << frame / 60 << " s";
    }
    EXPECT_EQ(game.Current_Level_Score, 500);

    course.look(course_layer);
    const auto [hurdles, rocks, shapes, high_watches, low_watches, arrows] = course.check();
    ASSERT_GT(hurdles, 150);
    EXPECT_NEAR(rocks, hurdles, 1);
    // Seven shapes with equal chances get a seventh each, and the bounds are half and twice that.
    // With 154 hurdles 22 are expected, and 12 to 43 pass.
    for (const int times : shapes) {
        EXPECT_THAT(times, testing::AllOf(testing::Gt(hurdles / 14), testing::Lt(hurdles * 2 / 7)));
    }
    // A watch follows 2 hurdles in 10, half of them high; an arrow 1 rock in 6.
    for (const int watches : {high_watches, low_watches}) {
        // Half to twice the expected share again: of 154 hurdles about 15 have a watch at this
        // height, and 8 to 29 pass.
        EXPECT_THAT(watches, testing::AllOf(testing::Gt(hurdles / 20), testing::Lt(hurdles / 5)));
    }
    EXPECT_THAT(arrows, testing::AllOf(testing::Gt(rocks / 12), testing::Lt(rocks / 3)));
}

}  // namespace
