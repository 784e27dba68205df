/*
 * Runs three throwers that each send one sweet off the left machine, and lets the player move a
 * trampoline to catch it. The first touch or button press starts the round through game_Start,
 * which puts the throwers, the clock and the catch check on timers. A catch replaces the sweet's
 * fall with a jump into the mouse's mouth, and the next throw takes it back from there. The unseen
 * hit_box does the catching, so it has to move along with the paddle.
 */
#include "Classes/levels/Lv_13_catch_Candy.h"

#include "Classes/levels/TagRange.h"

namespace {

constexpr float kPaddleStep = 70;
constexpr float kLeftEnd = 310;
constexpr float kRightEnd = 710;
/// From this near an end, a press goes to the end itself.
constexpr float kEndReach = 50;
constexpr Vec2 kMouth{865, 415};
constexpr const char* kCandyPictures = "L13_Candy_%d.png";

void Sound_Candy_Bounce() { KivSound::playEffect("bounce candy.mp3"); }
void Sound_ratty_eat() { KivSound::playEffect("ratty eat.mp3"); }

/// In place of whatever the sweet was doing: what is left of an earlier flight would push it off course.
void spinAfresh(Sprite* candy) {
    candy->stopActions();
    // 45 degrees in 0.2 seconds makes a full turn in 1.6 seconds.
    candy->run(KivRepeatForever::applyRepeatForever(engine::rotateBy(0.2f, 45)));
}

float cloudHeight() { return randomBetween(360, 670); }

}  // namespace

Lv_13_catch_Candy::Lv_13_catch_Candy() : Screen(13) {
    addBackdrop(this, "L13_Background_Ipad.png");
    fun_CloudAction();
    KivImage::imageAdd(this, "L13_wood.png", 512, 123, 1);
    addMachines();
    left_item = addControl("L13_Left.png", {120, 250}, 10, [this] { fun_btn_LeftAction(); }).item;
    right_item = addControl("L13_Right.png", {904, 250}, 10, [this] { fun_btn_RightAction(); }).item;
    addPaddle();
    fun_Set_Character();
    int number = 1;
    for (Candy& candy : candies) {
        candy.sprite = KivImage::imageAdd(this, numbered(kCandyPictures, number++), kParked.x, kParked.y, 15);
    }
    clock = KivImage::imageAdd(this, "L13_Time.png", kParked.x, kParked.y, 15);
    clock->setAnchor({0.5f, 0.8f});  // it rocks about its crown
    setUpFrame();
}

void Lv_13_catch_Candy::fun_CloudAction() {
    for (int i = 0; i < 3; ++i) {
        Sprite* cloud = KivImage::imageAdd(this, "L13_Clouds.png", -500, cloudHeight(), 1);
        // Rolled once for each cloud, so a cloud repeats its own path and pace while the three
        // differ. The move that takes 0 seconds puts it back beyond the left edge, out of sight,
        // after its rest.
        const float rest = randomBetween(3, 10);
        const float entry_y = cloudHeight();
        const float crossing = randomBetween(15, 30);
        const float exit_y = cloudHeight();
        cloud->run(loopOf(KivDelayTime::applyDelayTime(rest), KivMoveTo::applyMove(0, -200, entry_y),
                          KivMoveTo::applyMove(crossing, 1300, exit_y)));
    }
}

/// Sweets bounce off the left one, and the mouse stands on the right one.
void Lv_13_catch_Candy::addMachines() {
    KivImage::imageAdd(this, "L13_Candy_Dropping.png", 110, 270, 3);
    KivImage::imageAdd(this, "L13_Candy_Dropping1.png", 160, 150, 2);
    KivImage::imageAdd(this, "L13_Candy_Dropping2.png", 55, 150, 2)->setMirrored(true);

    KivImage::imageAdd(this, "L13_Candy_Dropping.png", 914, 270, 3);
    KivImage::imageAdd(this, "L13_Candy_Dropping2.png", 969, 150, 2);
    KivImage::imageAdd(this, "L13_Candy_Dropping3.png", 864, 150, 2);
}

void Lv_13_catch_Candy::addPaddle() {
    paddle_frames = numbered("L13_Paddle_%d.png", 1, 7);
    // The animation ends on the first picture again, which leaves the paddle in its resting shape.
    paddle_frames.push_back(paddle_frames.front());
    paddle = KivImage::imageAdd(this, paddle_frames.front(), 512, 190, 5);
    // Starts at the same x as the paddle. stepPaddle moves both by the same step, so they would
    // stay apart by whatever gap they had here.
    hit_box = KivImage::imageAdd(this, "L13_Candy_1.png", 512, 220, 6);
    hit_box->setScale(0.5f, 0.25f);
    hit_box->setVisible(false);
}

void Lv_13_catch_Candy::fun_Set_Character() {
    mouse = Character::addTo(this, 5, {3700, 450}, 0, kGray, {0.125f, 0.125f});
}

bool Lv_13_catch_Candy::TouchesBegan(const Touch&) {
    // fun_StartClock tells whether the round has still to be started. stepPaddle asks it too, so a
    // press on a button can open the round as well.
    if (fun_StartClock()) game_Start();
    return true;
}

/// Each thrower keeps a beat of its own for the whole run, so the sweets come in ever new groups.
void Lv_13_catch_Candy::game_Start() {
    fun_CandyAction();
    // A missed sweet is down after at most 0.1 + 0.7 + 0.8 = 1.6 seconds, within the shortest beat
    // of 1.7. Slower flights or a quicker beat would cut falls short.
    KivTimer::KivSchedule(this, &Lv_13_catch_Candy::fun_CandyAction, randomBetween(1.7f, 2));
    every(randomBetween(2.7f, 3), &Lv_13_catch_Candy::fun_CandyAction2, 0.5f);
    every(randomBetween(3.7f, 4.1f), &Lv_13_catch_Candy::fun_CandyAction3, 1);
    KivTimer::KivSchedule(this, &Lv_13_catch_Candy::fun_Check_intersect);
    // The longest fall takes 6 seconds, so a clock is down before the next one is dropped.
    KivTimer::KivSchedule(this, &Lv_13_catch_Candy::fun_ClockAction, 7);
}

void Lv_13_catch_Candy::stepPaddle(Button* item, float way) {
    KivSound::playEffect(kClickSound);
    if (fun_StartClock()) game_Start();
    runInstead(item, KivSpawn::applySpawn(KivScaleTo::applyScale(0.1f, 0.95f), engine::rotateTo(0.1f, way)),
               KivSpawn::applySpawn(KivScaleTo::applyScale(0.1f, 1), engine::rotateTo(0.1f, 0)));

    const float end = way < 0 ? kLeftEnd : kRightEnd;
    // Going right from 652, 58 is left, which is more than 50, so the paddle takes a full step to
    // 722. The next press finds -12 and takes it to 710.
    const bool has_room = (end - paddle->x()) * way > kEndReach;
    for (Sprite* part : {paddle, hit_box}) {
        part->run(KivMoveTo::applyMove(0.1f, has_room ? part->x() + way * kPaddleStep : end, part->y()));
    }
}

/// Only from above: what has already slipped past the rim falls on.
bool Lv_13_catch_Candy::landsOnPaddle(const Sprite* falling) const {
    // The hit box stands at 220, so the sweet or clock must have its y above 270.
    return overlap(falling, hit_box) && falling->y() > hit_box->y() + 50;
}

void Lv_13_catch_Candy::throwCandy(Candy& candy) {
    candy.caught = false;
    KivImage::imageChange(candy.sprite, numbered(kCandyPictures, randomBelow(6) + 1));
    spinAfresh(candy.sprite);
    candy.sprite->setPosition({-200, 500});

    const float arrival = randomBetween(0.4f, 0.7f);
    const float bounce_x = randomBetween(65, 165);
    const float fall = randomBetween(0.5f, 0.8f);
    const float landing_x = randomBetween(400, 750);
    const float height = randomBetween(100, 200);
    // The sweet has to be shown again, since a catch ends by hiding it. It comes in from beyond
    // the left edge, bounces off the machine at 385 and ends at -50, below the screen.
    candy.sprite->run(KivSequence::applySequence(KivDelayTime::applyDelayTime(0.1f), KivShow::create(),
                                                 KivJumpTo::applyJump(arrival, bounce_x, 385, 100, 1),
                                                 engine::call(Sound_Candy_Bounce),
                                                 KivJumpTo::applyJump(fall, landing_x, -50, height, 1)));
}

void Lv_13_catch_Candy::fun_Check_intersect() {
    for (Candy& candy : candies) {
        if (!candy.caught && landsOnPaddle(candy.sprite)) return feedMouse(candy);
    }
}

void Lv_13_catch_Candy::feedMouse(Candy& candy) {
    Sound_Candy_Bounce();
    // Without this the next check could catch the same sweet again while it is still rising from
    // the paddle.
    candy.caught = true;
    fun_ProgressFill();
    spinAfresh(candy.sprite);
    // At least 0.3, so the wait before the mouth opens, 0.1 shorter, stays above zero.
    const float flight = randomBetween(0.3f, 0.6f);
    // The mouth opens just in time.
    KivTimer::KivScheduleOnce(mouse, &Character::Expression_Eat, flight - 0.1f);
    candy.sprite->run(KivSequence::applySequence(KivJumpTo::applyJump(flight, kMouth.x, kMouth.y, 50, 1),
                                                 engine::call(Sound_ratty_eat), KivHide::create()));
    paddle->run(KivFrameAnimation::applyFrame(0.01f, paddle_frames));
}

void Lv_13_catch_Candy::fun_ClockAction() {
    place(clock, {randomBetween(300, 725), 1000});
    clock->run(loopOf(engine::rotateTo(0.5f, 10), engine::rotateTo(0.5f, -10)));
    const float fall = randomBetween(4, 6);
    clock->run(KivSequence::applySequence(KivShow::create(),
                                          KivMoveTo::applyMove(fall, randomBetween(310, 720), -200)));
    KivTimer::KivSchedule(this, &Lv_13_catch_Candy::fun_Check_Clock_Intersect);
}

void Lv_13_catch_Candy::fun_Check_Clock_Intersect() {
    if (!landsOnPaddle(clock)) return;
    Sound_Candy_Bounce();
    mouse->Expression_Happy();
    // One catch gives one bonus: the check stays off until fun_ClockAction drops the next clock
    // and schedules it again.
    KivTimer::KivUnschedule(this, &Lv_13_catch_Candy::fun_Check_Clock_Intersect);
    fun_AddBonusSeconds();
    park(clock);
    clock->setVisible(false);
}
