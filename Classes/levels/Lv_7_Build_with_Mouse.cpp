/*
 * Runs a stacking game in which a tap drops a swinging row of boxes onto a tower. The tap clears
 * `ready`, and timers carry the turn on: the landing check after 0.1 s, the view's descent 0.2 s
 * after a check that found support, and the next floor 0.5 s after the tap. The check empties
 * `floor` and sets `floor_size`, so it has to come before the next floor is built. Hidden markers
 * hold the place of the tower's top while the boxes themselves sink.
 */
#include "Classes/levels/Lv_7_Build_with_Mouse.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kBoxWidth = 103;
constexpr float kStorey = 100;
constexpr float kLandingY = 275;
constexpr float kScreenTop = 768;
constexpr int kLandingsPerBonus = 2;
constexpr int kCloudCount = 10;

void sink(Node* node, float distance) { runInstead(node, KivMoveBy::applyMove(0.1f, 0, -distance)); }

// The end points are fixed before the loop starts, so repeated swings do not drift. Boxes given
// the same reach stay in step as one row.
void swing(Node* node, float reach) {
    const Vec2 start = node->position();
    node->stopActions();
    node->run(loopOf(KivMoveTo::applyMove(1, start.x + reach, start.y), KivMoveTo::applyMove(1, start)));
}

// Both times are drawn once per cloud, so each keeps its own rhythm. The move of zero seconds puts
// it back at the left edge, unseen, before it crosses again.
void addCloud(Node* sky, float y) {
    const float pause = randomBetween(5, 10);
    const float crossing = randomBetween(10, 25);
    KivImage::imageAdd(sky, "L13_Clouds.png", -300, y, 3)
        ->run(loopOf(KivDelayTime::applyDelayTime(pause), KivMoveTo::applyMove(0, -300, y),
                     KivMoveTo::applyMove(crossing, 1300, y)));
}

}  // namespace

Lv_7_Build_with_Mouse::Lv_7_Build_with_Mouse() : Screen(7) {
    addScenery();
    for (Sprite*& marker : markers) {
        marker = KivImage::imageAdd(this, "L7_Box_1.png", kParked.x, kParked.y, 10);
        marker->setScaleX(0.8f);  // a box that only grazes a corner does not hold
        marker->setVisible(false);
    }
    markTop(addFloor({kCentre.x, 170}));
    hanger = KivImage::imageAdd(this, "L7_Hanger.png", 0, 720, 10);
    fun_Create_Cheeze();
    setUpFrame();
}

void Lv_7_Build_with_Mouse::addScenery() {
    background = addBackdrop(this, "L7_Bg.png");
    // Anchored at its top edge, so `y` is the height of that edge: a `y` equal to the picture's
    // height puts its bottom at 0.
    background->setAnchor({0.5f, 1});
    background->setY(background->size().height);
    world_layer = KivLayer::layerAdd(this, 1);
    for (int i = 0; i < kCloudCount; ++i) addCloud(world_layer, static_cast<float>(500 + 1536 * i));
    wood = KivImage::imageAdd(world_layer, "L13_wood.png", 512, 123, 5);
    KivImage::imageAdd(world_layer, "L7_Shadow.png", 512, 130, 5);
}

/// `floor_size` boxes in a row. Pictures 1 and 2 alternate with 3 and 4, so that neighbours never look alike.
std::vector<Sprite*> Lv_7_Build_with_Mouse::addFloor(Vec2 middle) {
    const int first_pair_on_even = randomBelow(2);
    std::vector<Sprite*> row;
    // Centre of the leftmost box: eight boxes begin 51.5 * 7 = 360.5 to the left of the middle.
    Vec2 spot{middle.x - kBoxWidth / 2 * static_cast<float>(floor_size - 1), middle.y};
    for (int i = 0; i < floor_size; ++i, spot.x += kBoxWidth) {
        const int picture = (i % 2 != first_pair_on_even ? 1 : 3) + randomBelow(2);
        row.push_back(boxes.spawn(numbered("L7_Box_%d.png", picture), spot, 5));
    }
    return row;
}

// Parking the spare markers takes away the support of lost columns. `top` never outgrows the
// array, since a floor starts at the widest and only shrinks.
void Lv_7_Build_with_Mouse::markTop(const std::vector<Sprite*>& top) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        markers[i]->setPosition(i < top.size() ? top[i]->position() : kParked);
    }
}

bool Lv_7_Build_with_Mouse::isOverTower(const Sprite* box) const {
    return std::ranges::any_of(markers, [box](const Sprite* marker) { return overlap(box, marker); });
}

/// The next floor swings in from either edge of the screen.
void Lv_7_Build_with_Mouse::fun_Create_Cheeze() {
    ready = true;
    side = randomBelow(2) == 0 ? Side::left : Side::right;
    hanger->setPosition({side == Side::left ? -edgeMargin() : 1024 + edgeMargin(), 720});
    floor = addFloor({hanger->x(), 625});
    fun_Cheeze_Move_Action();
}

void Lv_7_Build_with_Mouse::fun_Cheeze_Move_Action() {
    pulley_sound = KivSound::playEffect("pully movement.mp3", true);
    const auto span = static_cast<float>(game.I5_Width * 5 + 1024);
    const float reach = side == Side::left ? span : -span;
    swing(hanger, reach);
    for (Sprite* box : floor) swing(box, reach);
}

/// The clicks of help and pause have silenced the swing.
void Lv_7_Build_with_Mouse::playGoesOn() {
    if (ready) pulley_sound = KivSound::playEffect("pully movement.mp3", true);
}

bool Lv_7_Build_with_Mouse::TouchesBegan(const Touch&) {
    // Reads and clears the flag in one step, so further taps do nothing until the next floor
    // hangs.
    if (!std::exchange(ready, false)) return true;
    KivSound::stopEffect(pulley_sound);
    KivSound::playEffect("cheese drop.mp3");
    park(hanger);
    for (Sprite* box : floor) runInstead(box, KivMoveTo::applyMove(0.1f, box->x(), kLandingY));
    KivTimer::KivScheduleOnce(this, &Lv_7_Build_with_Mouse::fun_Check_Cheeze_intersect, 0.1f);
    if (fun_StartClock()) KivTimer::KivSchedule(this, &Lv_7_Build_with_Mouse::fun_removeCheeze, 3);
    // The check (0.1 s), the wait (0.2 s) and the descent (0.1 s) are over by 0.4 s. A floor made
    // sooner would be among the boxes that sink, and would lose its swing.
    KivTimer::KivScheduleOnce(this, &Lv_7_Build_with_Mouse::fun_Create_Cheeze, 0.5f);
    return true;
}

void Lv_7_Build_with_Mouse::fun_Check_Cheeze_intersect() {
    std::vector<Sprite*> landed;
    for (Sprite* box : std::exchange(floor, {})) {
        if (isOverTower(box)) {
            landed.push_back(box);
        } else {
            // Ends below the -150 limit of `fun_removeCheeze`, which then deletes the box.
            runInstead(box, KivMoveTo::applyMove(0.2f, box->x(), -250));
            KivSound::playEffect("cheese break.mp3");
        }
    }
    // After a complete miss the markers and `floor_size` stay as they are, so the next floor is
    // just as wide and meets the same top.
    if (landed.empty()) {
        in_a_row = 0;
        return;
    }
    if (++in_a_row == kLandingsPerBonus) {
        in_a_row = 0;
        fun_AddBonusSeconds();
    }
    // Must happen before the view moves down: the markers need the height at which the boxes
    // landed, not the one 100 lower.
    markTop(landed);
    progress_count = floor_size = static_cast<int>(landed.size());
    fun_ProgressFill();
    KivTimer::KivScheduleOnce(this, &Lv_7_Build_with_Mouse::fun_Move_View_Down, 0.2f);
}

/// The farther away a thing is, the less it sinks. The sky stops when its top has come into view.
void Lv_7_Build_with_Mouse::fun_Move_View_Down() {
    sink(world_layer, 50);
    if (background->y() > kScreenTop) sink(background, 32);
    else background->setY(kScreenTop);
    sink(wood, kStorey);
    for (Sprite* box : boxes.alive()) sink(box, kStorey);
}

void Lv_7_Build_with_Mouse::fun_removeCheeze() {
    // A box that landed at 275 sinks 100 per landing, so it passes the limit on the fifth descent,
    // at -225.
    boxes.removeIf([](const Sprite* box) { return box->y() < -150; });
}
