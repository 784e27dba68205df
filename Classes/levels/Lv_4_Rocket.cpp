#include "Classes/levels/Lv_4_Rocket.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kSideStep = 100;
constexpr float kClimb = 150;

/// Five trails of bubbles, each a screen high, in the order in which the rocket meets them.
// clang-format off
constexpr Vec2 bubble_points[5][10]{
    {{409.2109f, 30.561115f}, {471.14377f, 125.40595f}, {543.9392f, 209.22609f}, {439.20456f, 276.10385f},
     {356.19507f, 351.97974f}, {439.04242f, 436.8537f}, {543.9392f, 500.73212f},
     {658.72577f, 543.6149f}, {751.62506f, 623.544f}, {836.41797f, 698.366f}},
    {{373.50983f, 15.564281f}, {270.42938f, 33.560482f}, {238.49019f, 135.37682f}, {252.43318f, 241.1653f},
     {373.2185f, 240.19252f}, {479.08804f, 184.25839f}, {603.9265f, 225.1957f},
     {649.8087f, 339.98227f}, {667.80493f, 459.7948f}, {571.8252f, 525.6998f}},
    {{795.56177f, 55.44775f}, {677.8569f, 99.38442f}, {542.96643f, 135.37682f}, {409.2109f, 146.32045f},
     {439.20456f, 257.1349f}, {309.3401f, 271.0779f}, {217.41356f, 346.95377f},
     {293.28943f, 436.8537f}, {336.25333f, 544.66876f}, {269.2945f, 634.4877f}},
    {{791.67065f, 51.475616f}, {108.62571f, 78.46992f}, {213.52248f, 172.26093f}, {311.2856f, 249.19063f},
     {342.25204f, 357.97845f}, {247.40723f, 415.85812f}, {265.4034f, 521.6466f},
     {196.49905f, 613.49207f}, {851.4959f, 564.61053f}, {783.5643f, 655.4832f}},
    {{357.32996f, 52.52945f}, {448.12158f, 122.406586f}, {537.9405f, 203.22736f}, {559.0171f, 313.06903f},
     {624.84106f, 419.83026f}, {521.88983f, 475.7644f}, {415.0475f, 534.69794f},
     {310.31287f, 593.55035f}, {367.21976f, 689.368f}, {485.8974f, 730.30524f}},
};
// clang-format on
constexpr float kTrailHeight = 768;
constexpr float kFieldHeight = 5 * kTrailHeight;

float leftStop() { return 65 - edgeMargin(); }
float rightStop() { return 960 + edgeMargin(); }

/// The last step to either side ends at the stop, by the edge of the screen.
float stepFrom(float x, float direction) {
    if (direction < 0) return x > 200 - edgeMargin() ? x - kSideStep : leftStop();
    return x < 825 + edgeMargin() ? x + kSideStep : rightStop();
}

}  // namespace

Lv_4_Rocket::Lv_4_Rocket() : Screen(4) {
    world_layer = KivLayer::layerAdd(this, 1);
    addSky();
    addTraffic();
    addDeepSpace();
    fun_Set_Cloud();

    rocket = KivImage::imageAdd(this, "L4_Main_Rocket.png", rest_x, 350, 10);
    rocket->setScale(0.375f);
    flame = KivImage::imageAdd(rocket, "Flame_Animation13.png", rocket->size().width / 2, 0, -1);
    flame->setScale(4.5f);
    fun_Set_Character();
    fun_Create_Cheeze();

    left_item =
        addControl("L4_left.png", {125 - edgeMargin(), 180}, 30, [this] { fun_btn_LeftAction(); }).item;
    right_item =
        addControl("L4_Right.png", {900 + edgeMargin(), 180}, 30, [this] { fun_btn_RightAction(); }).item;
    setUpFrame();
}

/// Behind the hull, with its face at the porthole.
void Lv_4_Rocket::fun_Set_Character() {
    mouse = Character::addTo(rocket, -1, {-270, rocket->size().height / 2}, 0, kGray, {0.29f, 0.29f});
}

void Lv_4_Rocket::fun_Create_Cheeze() {
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const bool gives_time = i + 1 == bubbles.size();
        const std::size_t trail = i / 10;
        const Vec2 point = bubble_points[trail][i % 10];
        bubbles[i] = KivImage::imageAdd(world_layer, gives_time ? "Lv2_tIMR.png" : "Achievments_Cheese.png",
                                        point.x, point.y + kTrailHeight * (trail + 1), 4);
        bubbles[i]->setScale(gives_time ? 1 : 0.5f);
    }
}

// Flying

void Lv_4_Rocket::steer(float direction, Button* pressed) {
    fireEngine();
    if (!std::exchange(started, true)) fun_StartGame();
    stepRocket(direction);
    runInstead(pressed, buttonPulse());
    world_layer->run(KivMoveBy::applyMove(1, 0, -kClimb));
    CheckNrepositon();
}

/// The steps of quick presses add up, so each is cut short where their sum would pass a stop.
void Lv_4_Rocket::stepRocket(float direction) {
    const float wanted = stepFrom(rocket->x(), direction) - rocket->x();
    const float step = std::clamp(wanted, leftStop() - rest_x, rightStop() - rest_x);
    rest_x += step;
    rocket->run(KivSequence::applySequence(
        KivSpawn::applySpawn(KivMoveBy::applyMove(0.2f, step, 0), engine::rotateTo(0.1f, 5 * direction)),
        engine::rotateTo(0.1f, 0)));
}

void Lv_4_Rocket::fireEngine() {
    if (!std::exchange(engine_loop_on, true)) engine_sound_id = KivSound::playEffect("space ship.mp3", true);
    KivTimer::KivUnschedule(this, &Lv_4_Rocket::fun_Stop_Rocket_Sound);
    KivTimer::KivScheduleOnce(this, &Lv_4_Rocket::fun_Stop_Rocket_Sound, 2);
    runInstead(flame, KivFrameAnimation::applyFrame(0.1f, flame_frames));
}

void Lv_4_Rocket::fun_Stop_Rocket_Sound() {
    KivSound::stopEffect(engine_sound_id);
    engine_loop_on = false;
}

void Lv_4_Rocket::fun_StartGame() {
    KivTimer::KivSchedule(this, &Lv_4_Rocket::fun_Check_Cheeze_Intersect);
    fun_StartClock();
    mouse->Expression_Happy();
}

// Bubbles

/// One bubble a frame at most. Box and bubble are both taken in this layer's space, where the squeeze
/// cannot come between them.
void Lv_4_Rocket::fun_Check_Cheeze_Intersect() {
    const Rect hull = rocket->boundingBox();
    for (Sprite* bubble : bubbles) {
        const Vec2 spot = world_layer->position() + bubble->position();
        if (bubble->isVisible() && hull.contains(spot)) return collect(bubble);
    }
}

void Lv_4_Rocket::collect(Sprite* bubble) {
    bubble->setVisible(false);
    if (bubble == bubbles.back()) {
        KivSound::playEffect("time collect.mp3");
        fun_AddBonusSeconds();
        bubble->setX(randomBetween(100, 925));
    } else {
        KivSound::playEffect("point collect.mp3");
        fun_ProgressFill();
    }
    mouse->Expression_Happy();
}

/// What has sunk out of sight goes back up, so the flight never ends and the scene never grows.
void Lv_4_Rocket::CheckNrepositon() {
    leapfrogStars();
    for (Sprite* bubble : bubbles) {
        if (world_layer->y() + bubble->y() >= -100) continue;
        bubble->setY(bubble->y() + kFieldHeight);
        bubble->setVisible(true);
    }
}
