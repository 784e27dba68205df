/*
 * Runs a level in which a mouse hops along a row of pads by one or two steps. The mouse only bobs
 * up and down: the pads and pickups slide left beneath it, and whatever lies at the `kUnderfoot` x
 * counts as being under it. `jump` locks the input and starts the slide, and a timer then calls
 * `fun_ShowMainFrog`, which either scores the landing and extends the row or sends the mouse into
 * the water. The sky stays put, while the river scrolls on its own timer and the background moves
 * only with each jump.
 */
#include "Classes/levels/FrogFun.h"

#include <span>
#include <utility>

namespace {

// One step is both the spacing of the pads and the distance that a single jump slides them.
constexpr float kStep = 200;
/// The pad that the mouse stands on.
constexpr Vec2 kUnderfoot{512, 250};

constexpr std::array kFallVoices{
    "frog_better luck next time.mp3",     "frog_come on you can do better.mp3",   "frog_oh.mp3",
    "frog_ops you fall in the water.mp3", "frog_you falled down under water.mp3",
};

/// The pads change their colour to show how far the mouse has come.
const char* padPicture(int pad_count) {
    // The first limit that fits wins: pad 50 still gets the first picture, pad 51 the green one,
    // and from 261 on the last one is used.
    if (pad_count <= 50) return "Lv2_Paddle.png";
    if (pad_count <= 110) return "froge_stand_Green.png";
    if (pad_count <= 180) return "froge_stand_White.png";
    if (pad_count <= 260) return "froge_stand_Red.png";
    return "froge_stand.png";
}

// Only x is compared, so a pickup above a pad passes the same test as the pad.
bool isUnderMouse(const Sprite* thing) { return isAt(thing->x(), kUnderfoot.x); }

/// Lays tiles side by side from the left edge of the screen.
void layTiles(Node* parent, std::span<Sprite*> tiles, const char* file, float y, float anchor_y, int depth) {
    float x = -edgeMargin();
    for (Sprite*& tile : tiles) {
        tile = KivImage::imageAdd(parent, file, x, y, depth);
        KivImage::applyAnchorPoint(tile, 0, anchor_y);
        x += tile->size().width;
    }
}

/// A tile that has left the screen joins the far end of the row first.
void scrollTiles(std::span<Sprite*> tiles, float seconds, float distance) {
    // Starting from the last tile closes the ring: the first tile wraps to behind the last, and
    // each later one to behind the tile before it, which may itself have just wrapped. The tile's
    // own width serves as the offset, so the tiles of a row must be equally wide.
    const Sprite* before = tiles.back();
    for (Sprite* tile : tiles) {
        const float width = tile->size().width;
        if (tile->x() <= -width - edgeMargin()) tile->setX(before->x() + width);
        tile->run(KivMoveBy::applyMove(seconds, -distance, 0));
        before = tile;
    }
}

}  // namespace

FrogFun::FrogFun() : Screen(2) {
    KivSound::stopAllEffects();
    KivImage::imageAdd(this, "Lv2_sKY.png", 512, 580, 4);
    layTiles(this, background_tiles, "LV2_Bg.png", 0, 0, 6);
    fun_setCloud();
    unsqueeze(addBackdrop(this, "Lv2_wATER.png", 4));
    fun_SetRiverAnimation();
    // The interval equals the length of each move, 64 points in 0.5 s, so the river flows without
    // a pause.
    KivTimer::KivSchedule(this, &FrogFun::fun_RiverMove, 0.5f);

    // Has to exist before `fun_GenerateStand`, which measures from the newest pad.
    pads.spawn(padPicture(++pad_count), kUnderfoot, 6);
    mouse = Character::addTo(this, 8, {510, 0}, 0, kGray, {0.15f, 0.15f});
    fun_GenerateStand();
    splash = KivImage::imageAdd(this, "Frog_Down_Water_Anim1.png", kParked.x, kParked.y, 7);
    ring = KivImage::imageAdd(this, "Water_Ring_Anim18.png", kUnderfoot.x, kUnderfoot.y, 5);

    jump1_item =
        addControl("Lv2_1Step.png", {125 - edgeMargin(), 180}, 30, [this] { fun_Jump1Action(); }).item;
    jump2_item =
        addControl("Lv2_2Step.png", {900 + edgeMargin(), 180}, 30, [this] { fun_Jump2Action(); }).item;
    KivTimer::KivScheduleOnce(this, &FrogFun::fun_StartSound, 0.5f);
    setUpFrame();
}

void FrogFun::fun_StartSound() { KivSound::playEffect("frog_hey collect the coins.mp3"); }

// Scenery

void FrogFun::fun_setCloud() {
    for (int i = 0; i < 5; ++i) {
        const Vec2 from{-500, randomBetween(619, 732)};
        const float seconds = randomBetween(30, 60);
        const Vec2 to{2000, randomBetween(619, 732)};
        // The random heights and time are drawn once for each cloud, so it repeats the same drift;
        // the move of zero seconds puts it back at the left.
        KivImage::imageAdd(this, "L13_Clouds.png", from.x, from.y, 5)
            ->run(loopOf(KivMoveTo::applyMove(0, from), KivMoveTo::applyMove(seconds, to)));
    }
}

void FrogFun::fun_SetRiverAnimation() {
    layTiles(this, river_strips, "Frog_river_animtion.png", 220, 0.5f, 5);
}

void FrogFun::fun_RiverMove() { scrollTiles(river_strips, 0.5f, 64); }

void FrogFun::fun_backGround_Move() { scrollTiles(background_tiles, 0.2f, 32); }

// Pads

/// A gap of one step, then one to five pads: so one of the two jumps is always safe.
void FrogFun::fun_GenerateStand() {
    // With the newest pad at 512, x starts at 712, which stays empty, and a batch of three lands
    // at 912, 1112 and 1312. Each landing adds at least two steps of course and a jump uses at
    // most two, so the row does not run out.
    float x = pads.newest()->x() + kStep;
    const int batch_size = randomBelow(5) + 1;
    for (int i = 0; i < batch_size; ++i) {
        x += kStep;
        pads.spawn(padPicture(++pad_count), {x, kUnderfoot.y}, 6);
        if (randomBelow(12) == 8) pickups.spawn("Lv2_tIMR.png", {x, 295}, 12);
    }
}

void FrogFun::fun_RemoveStand() {
    for (auto* things : {&pads, &pickups}) {
        // A fall slides the row back by only 200, so the pad it needs, one step behind the mouse,
        // is still far from this limit.
        things->removeIf([](const Sprite* thing) { return thing->x() < -500; });
    }
}

void FrogFun::slidePads(float delay, float seconds, float distance) {
    for (auto* things : {&pads, &pickups}) {
        for (Sprite* thing : things->alive()) {
            // Pickups get the same delay and distance as the pads, which keeps them above their
            // own pad.
            thing->run(KivSequence::applySequence(KivDelayTime::applyDelayTime(delay),
                                                  KivMoveBy::applyMove(seconds, distance, 0)));
        }
    }
}

// Jumping

void FrogFun::jump(int steps, Button* pressed) {
    // Reads and clears the flag in one go, so a second tap in mid-air does nothing until the input
    // is opened again.
    if (!std::exchange(input_ready, false)) return;
    // Kept for `fun_ShowMainFrog`, since a timer handler is given no argument.
    jump_kind = steps;
    mouse->Expression_Happy();
    runInstead(pressed, buttonPulse());
    KivSound::playEffect("ratty jumps front.mp3");
    fun_backGround_Move();
    fun_StartClock();

    const float seconds = 0.2f * steps;
    place(mouse, {0, 0});
    mouse->run(KivJumpBy::applyJump(seconds, 0, 0, 80, 1));
    mouse->hideShadowFor(seconds);
    KivTimer::KivScheduleOnce(this, &FrogFun::fun_ShowMainFrog, seconds);
    // One step moves 200 points in 0.1 s of a 0.2 s jump; two steps move 400 in 0.3 s of 0.4 s.
    slidePads(0, seconds - 0.1f, -kStep * steps);  // at rest before the mouse comes down
}

void FrogFun::fun_ShowMainFrog() {
    const int steps = std::exchange(jump_kind, 0);
    // A fall leaves here before any score is added or pads are laid, and with the input still
    // locked.
    if (!pads.first(isUnderMouse)) return fall();
    level_score += advanceBar(steps);
    mouse->Expression_Normal();
    input_ready = true;
    settleOnPad();
    fun_GenerateStand();
    fun_RemoveStand();
}

/// What the mouse's weight does, whether it has jumped onto the pad or climbed out of the water.
void FrogFun::settleOnPad() {
    runInstead(ring, KivFrameAnimation::applyFrame(0.05f, ring_frames));
    // The negative height makes the pad dip by 5 points and return, leaving its x alone.
    if (Sprite* pad = pads.first(isUnderMouse)) pad->run(KivJumpBy::applyJump(0.1f, 0, 0, -5, 1));
    if (Sprite* pickup = pickups.first(isUnderMouse)) collect(pickup);
}

/// The mouse stays under for two seconds, and comes up on the pad before the gap.
void FrogFun::fall() {
    mouse->Expression_sad();
    KivSound::playEffect("fall in water.mp3");
    place(splash, {512, 325});
    runInstead(splash, KivFrameAnimation::applyFrame(0.15f, splash_frames), parking());
    // Hidden for 2 s, then 0.2 s of rising from 100 points below: the 2.2 s for which the shadow
    // is hidden.
    runInstead(mouse, KivHide::create(), KivDelayTime::applyDelayTime(2), KivShow::create(),
               KivMoveTo::applyMove(0, 0, -100),
               KivSpawn::applySpawn(KivFadeIn::applyFadeIn(0.2f), KivJumpTo::applyJump(0.2f, 0, 0, 100, 1)),
               KivMoveTo::applyMove(0, 0, 0));
    mouse->hideShadowFor(2.2f);
    // Gaps are one step wide, so one step back brings up a pad whichever jump missed. It arrives
    // at 2.1 s, before the mouse is fully up at 2.2 s.
    slidePads(2, 0.1f, kStep);
    KivTimer::KivScheduleOnce(this, &FrogFun::fun_Frog_In_Water, 0.5f);
    KivTimer::KivScheduleOnce(this, &FrogFun::fun_Check_Back_Coin_Time, 2.3f);
    KivTimer::KivScheduleOnce(this, &FrogFun::fun_TapOn, 2.5f);
}

void FrogFun::fun_Frog_In_Water() { KivSound::playEffect(kFallVoices[randomBelow(kFallVoices.size())]); }

// Time

void FrogFun::collect(Sprite* pickup) {
    KivSound::playEffect("frog_time increase.mp3");
    // Once the clock has reached zero a pickup adds nothing, so a finished count cannot start
    // rising again.
    if (seconds_left > 0) seconds_left += config.bonus_seconds;
    pickup->setTag(kNoTag);  // the next jump must not drag it off its way to the clock
    runInstead(pickup, KivMoveTo::applyMove(0.3f, time_panel->position()),
               engine::call([pickup] { pickup->removeFromParent(); }));
    // The total has already grown, but the display catches up halfway through the pickup's 0.3 s
    // flight.
    KivTimer::KivScheduleOnce(this, &FrogFun::fun_ResertTimerParticle, 0.15f);
    raiseBonusLabel();
}

void FrogFun::fun_ResertTimerParticle() {
    // The run may have ended during the 0.15 s wait.
    if (game_over) return;
    showSeconds();
    restartBurst();
}

void FrogFun::timeUp() {
    game_over = true;
    // The score is stored before the base class takes over the end of the run.
    game.Current_Level_Score = level_score;
    LevelFrame::timeUp();
}
