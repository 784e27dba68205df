// What the rocket flies past: the meadow, four pictures of sky, and two star tiles that leapfrog for ever.

#include "Classes/levels/Lv_4_Rocket.h"

namespace {

constexpr float kSkyScale = 1.25f;
/// Of a sky picture or a star tile, as shown.
constexpr float kTileHeight = 2560;
// The four sky pictures start at 0, 2560, 5120 and 7680, so deep space begins at 10240.
constexpr float kSkyTop = 4 * kTileHeight;

// The loop adds the same turn again every 30 seconds, so it runs on without a jump at any angle.
ActionPtr turning(float degrees) { return loopOf(engine::rotateBy(30, degrees)); }
ActionPtr rocking(float degrees) { return loopOf(engine::rotateTo(2, degrees), engine::rotateTo(2, 0)); }

/// Crosses the sky from where it stands, rests out of sight, and does the same again.
void commute(Sprite* craft, Vec2 to, float least_seconds, float most_seconds) {
    // Both the crossing time and the rest are drawn once, when the loop is built, so a craft
    // repeats the same lap for good. Its starting point is read here too, so the craft must
    // already be in place.
    const float seconds = randomBetween(least_seconds, most_seconds);
    craft->run(loopOf(KivMoveTo::applyMove(0, craft->position()), KivMoveTo::applyMove(seconds, to),
                      KivDelayTime::applyDelayTime(randomBetween(2, 7))));
}

struct Sight {
    const char* picture;
    ActionPtr (*motion)(float degrees);
    float degrees;
};

/// What a star tile shows in its two slots.
struct Kind {
    // The first goes into the slot above the tile's middle, the second into the one below.
    Sight planet, shuttle;
};

constexpr Sight kShuttle{"L4_Shuttle.png", rocking, -10};
constexpr Sight kRock{"L4_Object1.png", turning, 360};
constexpr std::array<Kind, 4> kKinds{{
    {{"L4_Planet1.png", turning, -360}, kShuttle},
    {{"L4_Space_shee.png", rocking, -5}, kRock},
    {{"L4_Object1.png", turning, -360}, kRock},
    {kShuttle, kRock},
}};
/// For the second tile, once it has leapt.
constexpr std::array<Kind, 4> kLaterKinds{{
    kKinds[0],
    kKinds[1],
    {kRock, {"L4_Planet2.png", turning, -360}},
    {kShuttle, {"L4_Planet2.png", turning, 360}},
}};

void present(Sprite* slot, const Sight& sight) {
    // A slot is used again for another sight, whose endless motion would otherwise run on beside
    // the new one. The angle it had reached is cleared below for the same reason.
    slot->stopActions();
    slot->setImage(sight.picture);  // with its size: the sights differ in shape
    slot->setRotation(0);
    slot->run(sight.motion(sight.degrees));
}

void deal(const Kind& kind, float tile_y, Sprite* planet_slot, Sprite* shuttle_slot) {
    // tile_y is the middle of the tile. An offset of at most 775 is well within the half height of
    // 1280, so the centre of each sight stays inside its own tile, and the two are at least 1100
    // apart.
    planet_slot->setY(tile_y + randomBetween(550, 775));
    shuttle_slot->setY(tile_y - randomBetween(550, 775));
    present(planet_slot, kind.planet);
    present(shuttle_slot, kind.shuttle);
}

}  // namespace

void Lv_4_Rocket::addSky() {
    for (int i = 0; i < 4; ++i) {
        Sprite* sky =
            KivImage::imageAdd(world_layer, numbered("L4_Background%d.png", i + 1), 512, kTileHeight * i, 1);
        // Anchored at the bottom edge, picture i fills the stretch from 2560 * i up to the next.
        sky->setAnchor({0.5f, 0});
        sky->setScale(kSkyScale);
        // The lowest picture gets no stars, the second faint ones and the upper two full ones, so
        // they come out as the rocket climbs.
        if (i == 0) continue;
        const Vec2 middle = sky->size().centre();
        KivImage::imageAdd(sky, "L4_Stars.png", middle.x, middle.y)->setOpacity(i == 1 ? 130 : 255);
    }
    KivImage::imageAdd(world_layer, "L4_HomeIpad.png", 512, 0, 2)->setAnchor({0.5f, 0});
    KivImage::imageAdd(world_layer, "L4_Tree_single.png", -50 - edgeMargin(), 600, 3)->setRotation(40);
}

void Lv_4_Rocket::addTraffic() {
    Sprite* heli = KivImage::imageAdd(world_layer, "L4_heli.png", 1300, randomBetween(1000, 1100), 3);
    heli->run(rocking(-10));
    // Rocking changes only the angle and commuting only the position, so both loops can run on one
    // craft at once.
    commute(heli, {-500, heli->y()}, 10, 20);

    Sprite* balloon =
        KivImage::imageAdd(world_layer, "L4_Air_Ballon.png", 1400, randomBetween(1900, 2000), 3);
    balloon->run(rocking(-5));
    commute(balloon, {-500, balloon->y() + 500}, 35, 50);

    Sprite* little_rocket =
        KivImage::imageAdd(world_layer, "L4_Rocket.png", -500, randomBetween(2800, 2900), 3);
    little_rocket->setRotation(-50);
    commute(little_rocket, {1500, little_rocket->y() + 1000}, 20, 30);

    // Both planets hang in the third sky picture, which starts at 5120: one at 5520, the other at
    // 5820.
    KivImage::imageAdd(world_layer, "L4_Planet1.png", 200, 2 * kTileHeight + 400, 3)->run(turning(360));
    KivImage::imageAdd(world_layer, "L4_Planet2.png", 800, 2 * kTileHeight + 700, 3)->run(turning(-360));
}

void Lv_4_Rocket::addDeepSpace() {
    auto gradient = std::make_shared<engine::GradientLayer>(engine::Size{1280, kTileHeight},
                                                            Colour{7, 15, 21}, engine::kBlack);
    world_layer->add(gradient, 1)->setPosition({-edgeMargin(), kSkyTop});

    // The star tiles are placed by their middles: the first at 11520, the second at 14080.
    float y = kSkyTop + kTileHeight / 2;
    for (auto& [stars, planet_slot, shuttle_slot] : star_tiles) {
        stars = KivImage::imageAdd(world_layer, "L4_Stars.png", 640, y, 1);
        stars->setScale(kSkyScale);
        // Height 0 and the picture are only placeholders here; deal() sets both for each slot, and
        // keeps the x drawn now.
        planet_slot = KivImage::imageAdd(world_layer, "L4_Planet1.png", randomBetween(200, 300), 0, 3);
        shuttle_slot = KivImage::imageAdd(world_layer, "L4_Shuttle.png", randomBetween(750, 900), 0, 3);
        deal(kKinds[randomBelow(kKinds.size())], y, planet_slot, shuttle_slot);
        y += kTileHeight;
    }
}

void Lv_4_Rocket::fun_Set_Cloud() {
    for (int i = 0; i < 10; ++i) {
        Sprite* cloud = KivImage::imageAdd(world_layer, "L13_Clouds.png", -500, randomBetween(800, 2048), 2);
        // This move is not looped: a cloud crosses once and then stays at x 1200.
        cloud->run(KivMoveTo::applyMove(randomBetween(20, 35), 1200, cloud->y()));
    }
}

void Lv_4_Rocket::leapfrogStars() {
    // At -12800 the top of the first tile, 10240 + 2560, reaches the bottom of the screen. At most
    // one tile leaps per call, which is enough because a press lowers the world by only 150.
    if (world_layer->y() >= leap_threshold) return;
    leap_threshold -= kTileHeight;
    const int lower = star_tiles[0].stars->y() < star_tiles[1].stars->y() ? 0 : 1;
    const auto& [stars, planet_slot, shuttle_slot] = star_tiles[lower];
    // Two tile heights put the lower tile right on top of the other: from 11520 to 16640, one tile
    // above 14080. The other is then the lower one, so the two take turns.
    stars->setY(stars->y() + 2 * kTileHeight);
    const auto& kinds = lower == 0 ? kKinds : kLaterKinds;
    deal(kinds[randomBelow(kinds.size())], stars->y(), planet_slot, shuttle_slot);
}
