#include "Classes/levels/Lv_10.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kLaneCount = 3;
constexpr float kLaneWidth = 150;
/// The road moves, and hits are looked for, in beats of this many seconds.
constexpr float kBeat = 0.1f;
constexpr float kFirstHurdleX = 2024;
constexpr float kHurdleGap = 1400;
/// Hurdles are made faster than an unboosted car uses them up; this bounds the queue.
constexpr std::size_t kMostChildren = 100;

constexpr float hurdleY(int lane) { return 340 + kLaneWidth * static_cast<float>(lane - 1); }
constexpr float pickupY(int lane) { return hurdleY(lane) - 35; }

/// The screen's left edge, which the margin alone misses by a fraction of a point.
float roadStart() { return -std::ceil(edgeMargin()); }

int randomLane() { return kLaneCount - randomBelow(kLaneCount); }

/// In any lane, well clear of this hurdle and the next.
Vec2 pickupSpotAfter(float hurdle_x) {
    const float x = hurdle_x + randomBetween(200, 800);
    return {x, pickupY(randomLane())};
}

/// It takes over from any other effect, and any other effect ends it until the next lane change.
void playDrivingSound() { KivSound::playEffect("new_driving.mp3", /*loop=*/true); }

/// Removes the oldest of that kind which has left the screen, if there is one.
bool removePassed(TagRange<>& kind) {
    Sprite* passed = kind.first([](const Sprite* thing) { return thing->x() <= -120 - edgeMargin(); });
    if (passed) passed->removeFromParent();
    return passed != nullptr;
}

}  // namespace

// Building

Lv_10::Lv_10() : Screen(10) {
    addRoad();
    fun_Set_Character();
    addCar();
    up_item = addControl("L10_Up.png", {135 - edgeMargin(), 150}, 30, [this] { fun_btn_UpAction(); }).item;
    down_item =
        addControl("L10_Down.png", {890 + edgeMargin(), 150}, 30, [this] { fun_btn_DownAction(); }).item;
    addHurdle({kFirstHurdleX, hurdleY(1)});
    setUpFrame();
}

void Lv_10::addRoad() {
    Layer* road_layer = KivLayer::layerAdd(this, 1);
    float x = roadStart();
    for (Sprite*& segment : road_segment) {
        segment = KivImage::imageAdd(road_layer, "L10_IPad.png", x, 0, 6);
        segment->setAnchor({0, 0});
        x += segment->size().width;
    }
}

void Lv_10::fun_Set_Character() {
    driver_mouse = Character::addTo(this, 5, {2600, 1900}, 0, kGray, {-0.1f, 0.1f});
}

void Lv_10::addCar() {
    car = KivImage::imageAdd(this, "L10_Car.png", 300, 525, 10);
    front_tyre = KivImage::imageAdd(this, "L10_Tyre.png", car->x() + 67, car->y() - 64, 10);
    rear_tyre = KivImage::imageAdd(this, "L10_Tyre.png", car->x() - 67, car->y() - 64, 9);
    car_shadow = KivImage::imageAdd(this, "L10_Shadow.png", car->x() - 65, car->y() - 50, 8);
    for (Sprite* part : {car, front_tyre, rear_tyre}) part->setScale(0.85f);
}

// Driving

bool Lv_10::TouchesBegan(const Touch&) {
    fun_Start_game();
    return true;
}

/// Only the first call does anything.
void Lv_10::fun_Start_game() {
    if (std::exchange(game_started, true)) return;
    playDrivingSound();
    KivTimer::KivSchedule(this, &Lv_10::fun_backGround_Move, kBeat);
    KivTimer::KivSchedule(this, &Lv_10::fun_Generate_Pattern, 1);
    KivTimer::KivSchedule(this, &Lv_10::fun_Check_InterSect, kBeat);
    KivTimer::KivSchedule(this, &Lv_10::fun_ProgressFill);
    fun_StartClock();
    KivTimer::KivSchedule(this, &Lv_10::fun_RemoveObjects);
    spinTyres();
}

void Lv_10::spinTyres() {
    for (Sprite* tyre : {front_tyre, rear_tyre}) tyre->run(loopOf(engine::rotateBy(kBeat, 90)));
}

void Lv_10::changeLane(Button* item, int way) {
    fun_Start_game();
    if (lane + way < 1 || lane + way > kLaneCount) return;
    KivSound::playEffect(kClickSound);
    playDrivingSound();
    runInstead(item, buttonPulse());
    for (Node* part : std::array<Node*, 5>{car, front_tyre, rear_tyre, car_shadow, driver_mouse}) {
        place(part, part->position() + Vec2{0, kLaneWidth * static_cast<float>(way)});
    }
    spinTyres();
    lane += way;
}

void Lv_10::fun_backGround_Move() { scroll(75); }

/// On top of the normal scroll, which goes on through a boost.
void Lv_10::fun_SpeedAction() {
    scroll(150);
    for (Sprite* tyre : {front_tyre, rear_tyre}) tyre->run(engine::rotateBy(kBeat, 180));
}

void Lv_10::fun_Reset_Speed() {
    KivTimer::KivUnschedule(this, &Lv_10::fun_SpeedAction);
    KivTimer::KivUnschedule(this, &Lv_10::fun_Reset_Speed);
}

void Lv_10::scroll(float distance) {
    const auto slide = [distance](Sprite* thing) { thing->run(KivMoveBy::applyMove(kBeat, -distance, 0)); };
    const Sprite* before = road_segment.back();
    for (Sprite* segment : road_segment) {
        const float width = segment->size().width;
        if (segment->x() <= roadStart() - width) segment->setX(before->x() + width);
        slide(segment);
        before = segment;
    }
    for (TagRange<>* kind : {&hurdles, &watches, &arrows}) std::ranges::for_each(kind->alive(), slide);
}

// What comes along the road

void Lv_10::fun_Generate_Pattern() {
    if (children().size() > kMostChildren) return;
    const Sprite* newest = hurdles.newest();  // a long boost can use up the whole queue
    const float x = newest ? newest->x() + kHurdleGap : kFirstHurdleX;
    addHurdle({x, hurdleY(randomLane())});
    if (randomBelow(6) == 2) watches.spawn("L10_Watch.png", pickupSpotAfter(x), 3)->setScale(0.5f);
    const int draw = randomBelow(8);
    if (draw == 2 || draw == 5) arrows.spawn("L10_aRROW.png", pickupSpotAfter(x), 3);
}

void Lv_10::addHurdle(Vec2 position) {
    hurdles.spawn(numbered("L10_Hurdle_%d.png", randomBelow(3) + 1), position, 3)->setScale(0.7f);
}

void Lv_10::fun_RemoveObjects() {
    if (removePassed(hurdles)) ++game.Current_Level_Score;
    removePassed(watches);
    removePassed(arrows);
}

// Hits

void Lv_10::fun_Check_InterSect() {
    if (Sprite* hurdle = strike(hurdles, hurdleY(lane))) knockOver(hurdle);
    if (Sprite* watch = strike(watches, pickupY(lane))) collectWatch(watch);
    if (Sprite* arrow = strike(arrows, pickupY(lane))) startBoost(arrow);
}

/// The car's picture reaches into the lane above, so the boxes alone do not make a hit.
Sprite* Lv_10::strike(TagRange<>& kind, float y) {
    Sprite* struck = kind.first([&](const Sprite* thing) { return thing->y() == y && overlap(thing, car); });
    if (!struck) return nullptr;
    struck->stopActions();
    struck->setDepth(15);
    return struck;
}

/// It lands between the lanes, where it cannot be hit again.
void Lv_10::knockOver(Sprite* hurdle) {
    KivSound::playEffect("accident.mp3");
    driver_mouse->Expression_sad();
    hurdle->run(KivSpawn::applySpawn(engine::rotateTo(0.5f, 180), KivMoveBy::applyMove(0.1f, 0, -100)));
    fun_Reset_Speed();
}

void Lv_10::collectWatch(Sprite* watch) {
    KivSound::playEffect("time collect.mp3");
    driver_mouse->Expression_Happy();
    watch->run(leavingBehind());
    seconds_left += config.bonus_seconds;
    showSeconds();
    bonus_particles->setPosition(watch->position());
    restartBurst();
    raiseBonusLabel(watch->position(), watch->position() + Vec2{0, 100});
}

/// A second arrow starts the five seconds afresh.
void Lv_10::startBoost(Sprite* arrow) {
    driver_mouse->Expression_Happy();
    arrow->run(leavingBehind());
    KivTimer::KivSchedule(this, &Lv_10::fun_SpeedAction, kBeat);
    KivTimer::KivUnschedule(this, &Lv_10::fun_Reset_Speed);
    KivTimer::KivScheduleOnce(this, &Lv_10::fun_Reset_Speed, 5);
}
