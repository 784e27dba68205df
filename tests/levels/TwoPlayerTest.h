#pragma once

#include <numeric>

#include "Classes/app/LevelScreen.h"
#include "tests/support/WaysOutTest.h"

/// A test of one of the levels that end on a win layer.
class TwoPlayerTest : public WaysOutTest {
protected:
    Character* mouseOf(int colour) const {
        for (Character* mouse : mice()) {
            if (mouse->colour_index == colour) return mouse;
        }
        return nullptr;
    }
    /// In the level's layer. Throws where that mouse does not show, which fails this test alone.
    Vec2 bodyOf(int colour) const {
        const Character* mouse = mouseOf(colour);
        if (!mouse) throw std::runtime_error("no mouse of colour " + std::to_string(colour) + " shows");
        return mouse->bodyPointIn(&level());
    }
    bool showsWinLayer() const { return !shown("pause_Replay.png").empty(); }
    /// Whether that mouse's mouth is the picture `lip`.
    bool wears(int colour, const std::string& lip) const {
        return std::ranges::any_of(shown(lip),
                                   [&](const Node* mouth) { return isPartOf(mouth, mouseOf(colour)); });
    }
    bool looksSad(int colour) const { return wears(colour, "mouse_lip_sad1.png"); }
    /// The result stands risen at (512, `top`), over the whole of the win layer's `cover`.
    void expectAnnounced(const std::string& result, float top, const std::string& cover) const {
        const std::vector<Label*> labels = all<Label>();
        const auto label = std::ranges::find_if(
            labels, [&](const Label* shown) { return shown->text() == result && isShown(shown); });
        ASSERT_NE(label, labels.end()) << result;
        EXPECT_THAT((*label)->position(), IsNear(512, top));
        EXPECT_FLOAT_EQ((*label)->scaleX(), 1);
        EXPECT_TRUE(isDrawnOver(*label, shown(cover).back()));
    }

    /// A Replay that switches at once, or cross-fades for `cross_fade` seconds.
    void pressReplay(double cross_fade = 0) {
        // A picture of the screen costs more than many steps, so it is taken only to be compared.
        const double before = cross_fade > 0 ? brightness() : 0;
        press("pause_Replay.png");
        if (cross_fade > 0) {
            wait(cross_fade / 2);
            EXPECT_TRUE(engine::scenes().isChanging());
            EXPECT_GT(brightness(), before / 2) << "a cross-fade never darkens";
        }
        EXPECT_TRUE(waitUntil([&] { return !showsWinLayer(); }, 0.3));
        settle();
    }
    /// Menu switches to the strip at once, `delay` seconds after its press.
    void expectMenuLeadsToTheStrip(double delay) {
        press("pause_Menu.png");
        wait(delay - 0.05);
        EXPECT_FALSE(find<LevelScreen>());
        waitFor<LevelScreen>(0.1);
    }

private:
    double brightness() {
        const engine::Image picture = screenshot();
        return std::accumulate(
                   picture.pixels.begin(), picture.pixels.end(), 0.0,
                   [](double sum, Colour pixel) { return sum + pixel.red + pixel.green + pixel.blue; }) /
               static_cast<double>(picture.pixels.size());
    }
};
