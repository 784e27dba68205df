#include "Classes/levels/FlappyFruit.h"

namespace {

/// The height that the ship sinks back to.
constexpr float kCruiseY = 250;
/// A tap above this height sends the ship all the way down.
constexpr float kCeilingY = 720;
constexpr float kSinkSeconds = 1.3f;
// Points per frame.
constexpr float kCruiseStep = 15;
constexpr float kBoostStep = 25;

}  // namespace

// Building

FlappyFruit::FlappyFruit() : Screen(15) {
    scroll_layer->setX(-edgeMargin());
    camera_target = KivImage::imageAdd(scroll_layer, "L10_Tyre.png", kCentre.x + edgeMargin(), kCentre.y, 5);
    camera_target->setVisible(false);
    addShip();
    fun_SetToppanel();
    addBackgrounds();
    for (int i = 0; i < 5; ++i) Create_Wall();
    fun_SetBonusLabel();
    finishBuild();
}

void FlappyFruit::addShip() {
    ship = KivImage::imageAdd(scroll_layer, "L15_Ship_Part_1.png", 200, kCruiseY, 5);
    ch1 = Character::addTo(ship, -1, {-2925, -2250}, 0, kGray, {0.1f, 0.1f});
    ch1->setTag(1);
    // The launch pad stays behind when the ship leaves.
    KivImage::imageAdd(scroll_layer, "L15_Ship_Part_2.png", ship->size().width / 2, 150, -1);
    KivImage::imageAdd(scroll_layer, "L15_Ship_Part_3.png", 200, 135, 4);

    const auto addHitBox = [this](float degrees, Vec2 scale) {
        Sprite* box = KivImage::imageAdd(scroll_layer, "L9_Full_Stand.png", 0, 0, 5);
        box->setRotation(degrees);
        box->setScale(scale.x, scale.y);
        box->setVisible(false);
        return box;
    };
    ship_hitbox_a = addHitBox(90, {1, 0.3f});
    ship_hitbox_b = addHitBox(240, {0.8f, 1});
    placeHitBoxes();
}

void FlappyFruit::addBackgrounds() {
    float x = -1;  // the edge margin falls a hair short of the screen's edge
    for (Sprite*& background : backgrounds) {
        background = KivImage::imageAdd(scroll_layer, "L15_Bg_ipad.png", x, 0);
        background->setAnchor({0, 0});
        x += background->size().width;
    }
}

// Flying

bool FlappyFruit::TouchesBegan(const Touch&) {
    if (game_over) return false;
    if (flight_state == FlightState::waiting) takeOff();
    playAlongside("bounce ratty.mp3");
    // Only the heights of these moves count: each frame puts the ship back beside the camera.
    if (ship->y() > kCeilingY) {
        runInstead(ship, KivMoveTo::applyMove(kSinkSeconds, ship->x(), 0));
        return false;
    }
    runInstead(ship, KivMoveBy::applyMove(0.2f, 0, 50),
               KivMoveTo::applyMove(kSinkSeconds, ship->x(), kCruiseY));
    return true;
}

void FlappyFruit::takeOff() {
    KivTimer::KivSchedule(this, &FlappyFruit::Timer, 1);
    KivTimer::KivSchedule(this, &FlappyFruit::Create_Wall, 0.5f);
    KivTimer::KivSchedule(this, &FlappyFruit::fun_Remove_Fruit, 0.6f);
    startUpdating();
    flight_state = FlightState::flying;
}

void FlappyFruit::update(float) {
    // Each step is spread over the next 0.3 s and the steps add up, so every change of speed is eased.
    const float step = speed == Speed::boost ? kBoostStep : kCruiseStep;
    if (!help_paused) camera_target->run(KivMoveBy::applyMove(0.3f, step, 0));
    ship->setX(shipX());
    placeHitBoxes();
    scroll_layer->setPosition(kCentre - camera_target->position());

    hitObstacles();
    collectCheese();
    if (collect(time_pickups)) {
        KivSound::playEffect("time collect.mp3");
        fun_AddBonusSeconds();
    }
    if (collect(speed_pickups)) {
        speed = Speed::boost;
        KivTimer::KivScheduleOnce(this, &FlappyFruit::changeSpeed, 3);
    }
    leapfrogBackgrounds();
}

float FlappyFruit::shipX() const { return camera_target->x() - 300 - edgeMargin(); }

void FlappyFruit::placeHitBoxes() {
    ship_hitbox_a->setPosition(ship->position());
    ship_hitbox_b->setPosition(ship->position() + Vec2{35, -5});
}

void FlappyFruit::leapfrogBackgrounds() {
    const auto [first, second] = backgrounds;
    for (auto [background, other] : {std::pair{first, second}, {second, first}}) {
        if (scroll_layer->toScreen(background->position()).x < -2048) {
            background->setX(other->x() + other->size().width);
        }
    }
}

// What the ship meets

/// The ship shoves aside only what lies ahead of its middle, and shoves again each frame until it is clear.
void FlappyFruit::hitObstacles() {
    for (TagRange<>* kind : {&hurdles, &rocks}) {
        for (Sprite* obstacle : kind->alive()) {
            const bool touches = overlap(obstacle, ship_hitbox_a) || overlap(obstacle, ship_hitbox_b);
            if (!touches || obstacle->x() <= ship_hitbox_a->x()) continue;
            KivSound::playEffect("accident.mp3");
            ch1->Expression_sad();
            speed = Speed::cruise;
            obstacle->run(KivSequence::applySequence(KivMoveBy::applyMove(0.5f, 1000, 0), leavingBehind()));
        }
    }
}

void FlappyFruit::collectCheese() {
    Sprite* cheese = cheeses.first(
        [this](const Sprite* piece) { return piece->isVisible() && overlap(piece, ship_hitbox_a); });
    if (!cheese) return;
    ch1->Expression_Happy();
    cheese->setVisible(false);
    // The point's sound stops every other effect, so it goes first and the praise is heard over it.
    fun_ProgressFill();
    playAlongside(kCheeseVoices[randomBelow(kCheeseVoices.size())]);
    playAlongside("coin collect.mp3");
}

bool FlappyFruit::collect(TagRange<>& pickups) {
    Sprite* pickup = pickups.first([this](const Sprite* thing) { return overlap(thing, ship_hitbox_a); });
    if (!pickup) return false;
    pickup->setPosition(kLeftBehind);
    ch1->Expression_Happy();
    return true;
}

void FlappyFruit::fun_ProgressFill() {
    KivSound::playEffect("point collect.mp3");
    LevelFrame::fun_ProgressFill();
}

// Clock and help

/// Counts, then shows: "00" stays for a second before the run ends.
void FlappyFruit::Timer() {
    if (seconds_left < 1) return timeUp();
    --seconds_left;
    showSeconds();
}

void FlappyFruit::timeUp() {
    stopPlay();
    fun_ProgressFill();  // a parting point, so that nobody ends with nothing
    place(ship, {ship->x(), kCruiseY});
    camera_target->stopActions();
    game_over = true;
    finishRun();
}

/// The layer is not paused: the ship glides down behind the hint, and the back key still works.
void FlappyFruit::fun_HelpAction() {
    stopUpdating();
    camera_target->stopActions();
    runInstead(ship, KivMoveTo::applyMove(1, shipX(), kCruiseY));
    help_paused = true;
    KivTimer::KivUnschedule(this, &FlappyFruit::Timer);
    showHelp();
}

/// Starts the clock even before the first tap.
void FlappyFruit::fun_Hint_BlackAction() {
    if (flight_state == FlightState::flying && seconds_left > 1) startUpdating();
    closeHint();
    help_paused = false;
    KivTimer::KivSchedule(this, &FlappyFruit::Timer, 1);
}
