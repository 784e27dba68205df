/*
 * Renders small scenes and checks the pixels that come out. The fixture writes its own pictures
 * into the data folder, so the expected colours follow from known geometry. Tests put nodes into
 * the shared scene and read it back in one of two ways: `pixel` samples the stretched view, while
 * `extentOf` measures a snapshot in design points. The two batching tests also render into a
 * Renderer of their own and compare its counts of quads and draw calls. Time passes only through
 * explicit steps and waits, so a transition or a particle jet is measured at a known moment.
 */
#include <fstream>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};

// Blending rounds its results, so each channel may be off by up to 5.
MATCHER_P3(IsAbout, red, green, blue, "") {
    return std::abs(arg.red - red) < 6 && std::abs(arg.green - green) < 6 && std::abs(arg.blue - blue) < 6;
}

class Drawing : public EngineTest {
protected:
    Drawing() {
        // Rows count from the top: red is top left, green top right, and blue fills the lower
        // half. No quarter turn or mirroring maps this picture onto itself, so a sampled point can
        // reveal either.
        paint("flag.png", [](int x, int row) { return row >= 50 ? kBlue : x < 50 ? kRed : kGreen; });
        paint("white.png", [](int, int) { return kWhite; });
    }

    /// Writes a picture of 100 x 100.
    void paint(const std::string& file, const std::function<Colour(int x, int row)>& colourAt) {
        Image image{100, 100, {}};
        // Pixels are stored row by row: i = 150 is x 50 in row 1.
        for (int i = 0; i < 100 * 100; ++i) image.pixels.push_back(colourAt(i % 100, i / 100));
        image.savePng(data.path() / file);
    }

    /// Centred on (200, 200).
    template <class T = Sprite, class... Arguments>
    T* show(Arguments... arguments) {
        // The scene takes over the shared pointer, so the plain pointer returned here must not be
        // used once the node has left the scene and been released.
        T* node = scene->add(std::make_shared<T>(arguments...));
        node->setPosition({200, 200});
        return node;
    }

    static void fill(Scene& target, Colour colour) {
        target.add(std::make_shared<GradientLayer>(designSize(), colour, colour));
    }

    /// In the view, which is wider than the design area.
    Colour pixel(int x, int y) { return screenshot().at(x * 1280 / 1024, 767 - y); }

    /// The box round the pixels of that colour, in design points.
    Rect extentOf(Colour colour) {
        const Image image = running.snapshot(*scene);
        // The box starts inside out so that the first match sets all four sides. If no pixel
        // matches, it stays that way and its width is negative, which the label test uses to
        // recognise empty text.
        Rect box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (int i = 0; i < image.width * image.height; ++i) {
            // The match is exact, so blended edge pixels do not count towards the box.
            if (image.pixels[i] != colour) continue;
            const float x = i % image.width;
            const float y = image.height - 1 - i / image.width;
            // The far sides take x + 1 and y + 1 because a pixel is one point wide: columns 150 to
            // 199 give a box from 150 to 200.
            box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x + 1),
                   std::max(box.top, y + 1)};
        }
        return box;
    }
};

TEST_F(Drawing, ASpriteIsUprightAndCanBeMirroredTurnedTintedAndFaded) {
    Sprite* flag = show("flag.png");
    EXPECT_THAT(extentOf(kRed), testing::FieldsAre(150, 200, 200, 250));
    EXPECT_EQ(pixel(175, 225), kRed);
    flag->setMirrored(true);
    EXPECT_EQ(pixel(175, 225), kGreen);
    // The turn is clockwise: it carries the blue lower half to the left. Turned the other way, the
    // mirrored flag would show red at this point.
    flag->setRotation(90);
    EXPECT_EQ(pixel(175, 225), kBlue);

    Sprite* veil = show("white.png");
    veil->setColour(kRed);
    // An opacity of 64 out of 255 leaves 191 parts of the blue beneath, hence (64, 0, 191).
    veil->setOpacity(64);
    EXPECT_THAT(pixel(175, 225), IsAbout(64, 0, 191));
}

TEST_F(Drawing, DepthDecidesAndANegativeOneGoesBehindTheParent) {
    Sprite* parent = show("flag.png");
    // The child sits at the parent's lower left corner, (150, 150), and covers 100 to 200 both
    // ways. So (175, 175) lies in both pictures and (125, 125) in the child alone.
    Sprite* child = parent->add(std::make_shared<Sprite>("white.png"), -1);
    EXPECT_EQ(pixel(175, 175), kBlue);
    EXPECT_EQ(pixel(125, 125), kWhite);
    child->setDepth(0);
    EXPECT_EQ(pixel(175, 175), kWhite);
    // Hiding the parent hides the child with it, so nothing is left but the black background.
    parent->setVisible(false);
    EXPECT_EQ(pixel(175, 175), kBlack);
}

TEST_F(Drawing, AMuchReducedPictureIsSmooth) {
    paint("stripes.png", [](int x, int) { return x % 4 < 2 ? kWhite : kBlack; });
    // The picture shrinks to 9 points, so one point covers about 11 source pixels, nearly three
    // periods of the stripes. Sampling without averaging would give values near 0 or 255 instead
    // of a middle grey.
    show("stripes.png")->setScale(0.09f);
    for (int x = 198; x < 203; ++x) EXPECT_NEAR(pixel(x, 200).red, 128, 40) << x;
}

TEST_F(Drawing, SoftEdgesOfPicturesAndTextLeaveNoDarkFringe) {
    fill(*scene, kWhite);
    show("L13_Clouds.png")->setScale(1.7f);
    show<Label>("Fringe", "debussy.ttf", 40.f)->setOutline(kWhite, 2);
    // White, blue's full value, lies under everything, so an edge that blended in black from
    // transparent pixels would pull the lowest blue on the screen down.
    EXPECT_GE(std::ranges::min(screenshot().pixels, {}, &Colour::blue).blue, 245);
}

TEST_F(Drawing, QuadsOfOnePictureShareADrawCallAndThoseOffScreenAreDropped) {
    // Ten of the thirty flags stand at x = -51 and reach only to -1, just off the screen. The
    // twenty others and the white sprite make 21 quads, in one draw call for each of the two
    // pictures.
    for (int i = 0; i < 30; ++i) show("flag.png")->setX(i % 3 ? 500 : -51);
    show("white.png");
    Renderer renderer;
    renderer.fit(designSize(), {64, 48});
    renderer.capture({64, 48}, [&](Renderer& onto) { scene->render(onto); });
    EXPECT_THAT(renderer.counts(), testing::FieldsAre(21, 2));
}

TEST_F(Drawing, AQuadJoinsAnEarlierDrawCallOnlyIfItStaysOnTop) {
    // Each white sprite overlaps its own flag but not the neighbouring pairs, 200 points away. The
    // three flags can therefore share one call and the three white sprites a second.
    for (float x : {200.f, 400.f, 600.f}) {
        show("flag.png")->setX(x);
        show("white.png")->setPosition({x, 250});
    }
    // This flag covers the upper half of the middle white sprite. Joining the first call would put
    // it underneath, so it needs a third call although its picture was used before.
    show("flag.png")->setPosition({400, 300});
    Renderer renderer;
    renderer.fit(designSize(), {64, 48});
    renderer.capture({64, 48}, [&](Renderer& onto) { scene->render(onto); });
    EXPECT_THAT(renderer.counts(), testing::FieldsAre(7, 3));
    EXPECT_EQ(pixel(600, 225), kWhite);
    EXPECT_EQ(pixel(400, 275), kBlue);
}

TEST_F(Drawing, AGradientRunsUpwardAndABarIsUncoveredFromTheLeft) {
    scene->add(std::make_shared<GradientLayer>(designSize(), kBlack, kBlue));
    // 576 is three quarters of the height of 768, and three quarters of 255 is 191.
    EXPECT_THAT(pixel(600, 576), IsAbout(0, 0, 191));

    ProgressBar* bar = show<ProgressBar>("flag.png");
    // 70 percent uncovers the flag from 150 to 220, which cuts its green part, 200 to 250, down to
    // 20 points.
    bar->setPercentage(70);
    EXPECT_THAT(extentOf(kGreen), testing::FieldsAre(200, 200, 220, 250));
    bar->setPercentage(170);
    EXPECT_EQ(bar->percentage(), 100);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(Drawing, TransitionsGoThroughBlackOrStraightAcross) {
    const auto blue = std::make_shared<Scene>();
    fill(*scene, kRed);
    fill(*blue, kBlue);
    scenes().replace(blue, Transition::fade(1));
    // The first step counts as zero, so 16 steps are 0.25 s: halfway through the first half of the
    // fade, where red sinks to black. Another 0.5 s lands halfway through the second half, where
    // blue rises.
    step(16);
    EXPECT_THAT(pixel(9, 9), IsAbout(128, 0, 0));
    wait(0.5);
    EXPECT_THAT(pixel(9, 9), IsAbout(0, 0, 128));
    wait(0.5);

    // Left at the origin, the sprite covers (9, 9) but not (9, 700). A quarter of the way across,
    // blue has become (64, 0, 191) and white (255, 191, 191), with no darkening in between.
    blue->add(std::make_shared<Sprite>("white.png"));
    scenes().replace(scene, Transition::crossFade(1));
    step(16);
    EXPECT_THAT(pixel(9, 700), IsAbout(64, 0, 191));
    EXPECT_THAT(pixel(9, 9), IsAbout(255, 191, 191));
}

TEST_F(Drawing, ASnapshotIsSavedAsItWasDrawn) {
    show("flag.png");
    const Image drawn = running.snapshot(*scene);
    drawn.savePng(data.path() / "shot.png");
    // Comparing inside EXPECT_TRUE keeps a failure from printing both lists of pixels.
    EXPECT_TRUE(PendingImage::load(data.path() / "shot.png").image.get().pixels == drawn.pixels);
    EXPECT_THAT([&] { drawn.savePng(data.path() / "no folder" / "shot.png"); },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr("No such file")));
}

TEST_F(Drawing, ALabelHasItsColourInsideItsOutlineAndFollowsItsText) {
    Label* label = show<Label>("HH", "debussy.ttf", 60.f);
    label->setTextColour(kRed);
    label->setOutline(kGreen, 4);
    const Rect letters = extentOf(kRed);
    const Rect outline = extentOf(kGreen);
    EXPECT_NEAR(letters.left - outline.left, 4, 1);
    EXPECT_NEAR(outline.top - letters.top, 4, 1);
    EXPECT_NEAR((letters.left + letters.right) / 2, 200, 3);
    label->setText("HHHH");
    // Twice the letters must give nearly twice the width, so the picture of the old text may not
    // be reused.
    EXPECT_GT(extentOf(kRed).width(), 1.9 * letters.width());
    label->setText("");
    EXPECT_LT(extentOf(kRed).width(), 0);
}

TEST_F(Drawing, ABoxWrapsTextWhichHangsFromItsTopAndIsAlignedInIt) {
    Label* label = show<Label>("one two three four", "debussy.ttf", 40.f);
    const float line = label->size().height;
    label->setBox({230, 300});
    EXPECT_EQ(label->textSize().height, 2 * line);
    // The box is centred on (200, 200), so its top is at 350 and its left side at 85. Letters do
    // not fill their line to the top, hence the tolerance of half a line.
    EXPECT_NEAR(extentOf(kWhite).top, 350, line / 2);
    EXPECT_NEAR(extentOf(kWhite).left, 85, 4);
    label->setAlignment(Alignment::Centre);
    const Rect centred = extentOf(kWhite);
    EXPECT_NEAR((centred.left + centred.right) / 2, 200, 3);
}

TEST_F(Drawing, TextStaysSharpInADenseViewAndAnUnknownSystemFontFallsBack) {
    show<Label>("H", "No Such Font", 40.f);
    // The share of lit pixels that are neither dark nor fully white. If the fallback font drew
    // nothing, this would be 0 / 0, and the comparison below would fail.
    const auto softShare = [&] {
        const Image image = screenshot();
        const auto between = [&](int low, int high) {
            return std::ranges::count_if(image.pixels, [=](Colour c) { return low < c.red && c.red < high; });
        };
        return static_cast<double>(between(30, 225)) / between(30, 256);
    };
    const double small = softShare();
    // The letter now covers about three times as many pixels each way. Its edges grow threefold
    // but its area about ninefold, so the soft share falls to roughly a third; a magnified picture
    // of the letter would keep its share.
    running.setDesignSize({320, 256});
    EXPECT_LT(softShare(), small / 2) << "edges stay about a pixel wide while the letter grows";
}

TEST_F(Drawing, EmptyingTheCacheSparesWhatNodesStillUse) {
    show("flag.png");
    show("white.png")->removeFromParent();
    step();
    textures().purge();
    EXPECT_FALSE(textures().holds("white.png"));
    EXPECT_TRUE(textures().holds("flag.png"));
    EXPECT_EQ(pixel(175, 225), kRed);
}

TEST_F(Drawing, ParticlesAreThrownAsTheirFileSays) {
    std::ofstream(data.path() / "jet.plist") << R"(<plist><dict>
        <key>pictures</key><array><string>white.png</string></array>
        <key>colours</key><array><string>#00ff00</string></array>
        <key>count</key><integer>60</integer> <key>duration</key><real>1</real> <key>life</key><real>2</real>
        <key>speed</key><integer>100</integer> <key>angle</key><integer>-90</integer>
        <key>startSize</key><integer>10</integer> <key>endSize</key><integer>10</integer>
    </dict></plist>)";
    Particles* jet = show<Particles>("jet.plist");
    // 60 particles in 1 s make 30 in half a second. Each lives 2 s, so stopping the jet ends the
    // supply but removes none yet.
    wait(0.5);
    EXPECT_NEAR(jet->aliveCount(), 30, 1);
    jet->stop();
    wait(0.5);
    EXPECT_NEAR(jet->aliveCount(), 30, 1);
    // The oldest particle has fallen for 1 s at 100 points a second, from 200 to 100, and half its
    // size of 10 reaches 5 lower.
    EXPECT_NEAR(extentOf(kGreen).bottom, 95, 4);
    // The last particle was thrown at 0.5 s and ends at 2.5 s; this wait goes to 2.6 s.
    wait(1.6);
    EXPECT_EQ(jet->aliveCount(), 0u);
    jet->restart();
    wait(1.1);
    EXPECT_EQ(jet->aliveCount(), 60u);
}

TEST_F(Drawing, MissingAndDamagedAssetsAreLoggedOnceByNameAndDrawNothing) {
    expectedMissing = {"gone.png", "gone.ttf", "gone.plist", "bad.png", "bad.ttf", "bad.plist"};
    std::filesystem::copy_file(data.path() / "flag.png", data.path() / "bad.png");
    // 70 bytes keep the PNG signature and header, 33 bytes together, but cut the file short after
    // them.
    std::filesystem::resize_file(data.path() / "bad.png", 70);
    std::ofstream(data.path() / "bad.ttf") << "not a font";
    std::ofstream(data.path() / "bad.plist") << "<plist><dict><key>count";
    // Each name comes round twice, and the purge at the end of a round drops unused textures, so a
    // repeated request must still not log a second time.
    for (const std::string name : {"gone", "bad", "gone", "bad"}) {
        show(name + ".png")->run(flipThrough(0.1f, {name + ".png"}));
        show<ProgressBar>(name + ".png")->setPercentage(50);
        // The font size grows with the log, so the second round asks for the same bad font at
        // another size.
        show<Label>("text", name + ".ttf", 20.f + logLines.size())->setBox({100, 100});
        show<Particles>(name + ".plist");
        wait(0.2);
        EXPECT_EQ(pixel(200, 200), kBlack);
        textures().purge();
    }
    for (const std::string& name : expectedMissing) {
        EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr(name)).Times(1));
    }
}

}  // namespace
}  // namespace engine
