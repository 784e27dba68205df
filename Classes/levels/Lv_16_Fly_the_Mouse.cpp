/*
 * Races two pumps: a tap on a pump grows that side's balloon, and the first tap on a pump whose
 * balloon is full ends the race. game.L16_Winner carries the result: 0 while the race is on, then
 * the winner's number, which stops the pumps and steers addMouse and fun_WinningAction. Both sides
 * run the same code, with their differences kept in kLeft and kRight. The win screen follows 4
 * seconds after the release.
 */
#include "Classes/levels/Lv_16_Fly_the_Mouse.h"

struct Lv_16_Fly_the_Mouse::Side {
    /// For `L16_Winner`.
    int number;
    const char* victory;
    int colour;
    bool mirrored;
    Vec2 build_point;
    /// Seconds between the sad faces of a mouse whose player has not yet pumped.
    float patience;
    // The left and right values add up to 1025, as 70 + 955 does, except for the balloons, at
    // 1029. Heights are the same for both sides and stand in addRig.
    float pump_x, stand_rope_x, cord_x, balloon_x, knot_x;
    const char* balloon_picture;
    const char* knot_picture;
};

// clang-format off
const Lv_16_Fly_the_Mouse::Side Lv_16_Fly_the_Mouse::kLeft{
    .number = 1, .victory = "Orange Wins!", .colour = kOrange, .mirrored = true,
    .build_point = {1475, -300}, .patience = 7,
    .pump_x = 70, .stand_rope_x = 241, .cord_x = 395, .balloon_x = 413, .knot_x = 413,
    .balloon_picture = "Lv16_Balloon_Big_green.png", .knot_picture = "Lv16_Balloon_Part_green.png"};
const Lv_16_Fly_the_Mouse::Side Lv_16_Fly_the_Mouse::kRight{
    .number = 2, .victory = "Blue Wins!", .colour = kBlue, .mirrored = false,
    .build_point = {1480, -300}, .patience = 9,
    .pump_x = 955, .stand_rope_x = 784, .cord_x = 630, .balloon_x = 616, .knot_x = 612,
    .balloon_picture = "Lv16_Balloon_Big.png", .knot_picture = "Lv16_Balloon_Part.png"};
// clang-format on

namespace {

constexpr const char* kGardenPicture = "Lv16_Bg_ipad.png";
constexpr const char* kPumpUp = "Lv16_pump_1.png";
constexpr const char* kPumpDown = "Lv16_pump_2.png";
constexpr float kMouseScale = 0.17f;

void floatAway(Node* node, float sway_degrees) {
    // Goes first because it replaces what the node was doing; after the sway it would end that
    // too. In the 4 seconds before the win screen the node climbs about 819 of the 1024.
    runInstead(node, KivMoveBy::applyMove(5, 0, 1024));
    if (sway_degrees != 0) node->run(loopOf(engine::rotateTo(1, sway_degrees), engine::rotateTo(1, 0)));
}

}  // namespace

Lv_16_Fly_the_Mouse::Lv_16_Fly_the_Mouse() : Screen(16) {
    game.L16_Winner = 0;  // before the mice are built: it makes them hold out a hand for the cord
    addBackdrop(this, kGardenPicture);
    fun_Set_Character();
    fun_Set_Character2();
    for (Racer* racer : {&left, &right}) {
        racer->mouse->Expression_Happy();
        KivTimer::KivSchedule(racer->mouse, &Character::Expression_sad, racer->side.patience);
        addRig(*racer);
    }
    fun_SetToppanel();
    finishBuild();
}

/// Beside its pump; or, once it has won and flown off, afresh in the middle of the win layer.
void Lv_16_Fly_the_Mouse::addMouse(Racer& racer) {
    const Side& side = racer.side;
    const Vec2 scale{side.mirrored ? -kMouseScale : kMouseScale, kMouseScale};
    // At the build L16_Winner is 0, which is neither side's number, so both mice go to the level.
    // After a win the new mouse takes the place of the flown one in racer.mouse.
    racer.mouse = game.L16_Winner == side.number
                      ? Character::addTo(win_layer, 5, {512, -100}, 0, side.colour, scale)
                      : Character::addTo(this, 5, side.build_point, 0, side.colour, scale);
}

void Lv_16_Fly_the_Mouse::addRig(Racer& racer) {
    const Side& side = racer.side;
    racer.pump = KivImage::imageAdd(this, kPumpUp, side.pump_x, 190, 6);
    Sprite* stand_rope = KivImage::imageAdd(this, "Lv16_Stand_Rope.png", side.stand_rope_x, 150, 7);
    racer.cord = KivImage::imageAdd(this, "Lv16_Cut.png", side.cord_x, 270, 7);
    for (Sprite* part : {racer.pump, stand_rope, racer.cord}) part->setMirrored(side.mirrored);
    racer.balloon = KivImage::imageAdd(this, side.balloon_picture, side.balloon_x, 400, 8);
    // Anchored at its foot, so that it swells upwards and stays on the knot.
    racer.balloon->setAnchor({0.5f, 0});
    racer.balloon->setScale(0.3f);
    racer.balloon_part = KivImage::imageAdd(this, side.knot_picture, side.knot_x, 390, 7);
}

bool Lv_16_Fly_the_Mouse::TouchesBegan(const Touch& touch) {
    if (game.L16_Winner != 0) return true;
    for (auto [racer, rival] : {std::pair{&left, &right}, {&right, &left}}) {
        if (!racer->pump->boundingBox().contains(toLocal(touch.location))) continue;
        // The scale starts at 0.3 and gains 0.05 a puff, so fourteen finished puffs fill the
        // balloon and the fifteenth tap lets it go.
        if (racer->balloon->scaleX() < 1) inflate(*racer);
        else release(*racer, *rival);
        break;
    }
    return true;
}

void Lv_16_Fly_the_Mouse::inflate(Racer& racer) {
    KivSound::playEffect("fill air.mp3");
    racer.mouse->Expression_Happy();
    KivTimer::KivUnschedule(racer.mouse, &Character::Expression_sad);
    // Each puff puts the sad face off by a fresh 8 seconds, in place of the patience set at the
    // start.
    KivTimer::KivSchedule(racer.mouse, &Character::Expression_sad, 8);
    racer.pump->run(KivFrameAnimation::applyFrame(0.01f, {kPumpDown, kPumpUp}));
    // Each puff grows the balloon from the size it has now, so a hasty one wastes the rest of the last.
    racer.balloon->run(KivScaleTo::applyScale(0.5f, static_cast<float>(racer.balloon->scaleX() + 0.05)));
}

void Lv_16_Fly_the_Mouse::release(Racer& winner, Racer& loser) {
    KivSound::playEffect("ballon release.mp3");
    winner.mouse->Expression_Happy();
    loser.mouse->Expression_sad();
    // From here on TouchesBegan ignores the pumps, so the rival cannot release a balloon as well.
    game.L16_Winner = winner.side.number;
    enableMenus(kHelpMenu | kPauseMenu, false);
    winner.mouse->shadow->setVisible(false);
    floatAway(winner.mouse, 1);
    floatAway(winner.cord, 0);
    floatAway(winner.balloon, 10);
    floatAway(winner.balloon_part, 10);
    KivTimer::KivScheduleOnce(this, &Lv_16_Fly_the_Mouse::fun_WinningAction, 4);
}

void Lv_16_Fly_the_Mouse::fun_WinningAction() {
    // Has to come before addMouse, which points the winner's racer at a new mouse: the timer on
    // the old one could then no longer be reached through it.
    for (Racer* racer : {&left, &right}) KivTimer::KivUnschedule(racer->mouse, &Character::Expression_sad);
    fun_Create_win_Screen(kGardenPicture, 100);
    showWinLayer();
    fun_SetBonusLabel();
    Racer& winner = game.L16_Winner == kLeft.number ? left : right;
    // The win layer must exist by now, as it becomes the parent of this mouse.
    addMouse(winner);
    winner.mouse->Expression_Normal();
    announce(winner.side.victory, 0.5f);
}

void Lv_16_Fly_the_Mouse::fun_replayAction() { KivNavigation::presentView(scene()); }

void Lv_16_Fly_the_Mouse::fun_menuAction() {
    KivTimer::KivScheduleOnce(this, &Lv_16_Fly_the_Mouse::fun_menu, 0.1f);
}
