// The mouse's faces and idle life. Every target is absolute, so expressions may interrupt one another
// without the parts drifting.

#include <algorithm>

#include "Classes/app/Screen.h"
#include "Classes/character/Character.h"

namespace {

constexpr const char* kNormalMouth = "mouse_lip_normal1.png";
constexpr const char* kOpenSmile = "mouse_lip_eat3.png";
constexpr const char* kNormalBrows = "mouse_Eyebrow1.png";

void swing(Sprite* hand, float degrees, float seconds, float holdSeconds) {
    // Out, hold and back to upright: with 0.2 and 0.5 seconds the whole swing lasts 0.9.
    runInstead(hand, engine::rotateTo(seconds, degrees), KivDelayTime::applyDelayTime(holdSeconds),
               engine::rotateTo(seconds, 0));
}

/// In the pad hopper a face lasts for the whole jump or fall, and the level ends it.
bool faceResetsItself() { return game.Current_Level != 2; }

}  // namespace

void Character::Expression_Happy() {
    lip->setImage(kOpenSmile);
    eyebrow->setImage(kNormalBrows);
    twitchEars(0.05f, 0);
    // This also stops the blinking, which endExpressionAfter must start again.
    openEyes();
    shiftFeatures(0.2f, 2, 2);
    swingHands(20, -20);
    endExpressionAfter(0.5f, faceResetsItself());
}

void Character::Expression_sad() {
    lip->setImage("mouse_lip_sad1.png");
    eyebrow->setImage("mouse_EyebrowCounfused1.png");
    twitchEars(-0.05f, 0.2f);
    openEyes();
    shiftFeatures(0.2f, -8, -2);
    swingHands(-10, 20);
    endExpressionAfter(0.5f, faceResetsItself());
}

void Character::Expression_Eat() {
    KivSound::playEffect("ratty eat.mp3");
    // Six pictures of 0.1 seconds each fill the 0.6 seconds after which the expression ends.
    runInstead(lip, KivFrameAnimation::applyFrame(0.1f, {"mouse_lip_eat1.png", kOpenSmile, kOpenSmile,
                                                         kNormalMouth, "mouse_lip_eat4.png", kNormalMouth}));
    // A bite may interrupt the last one while the body is still swollen. twitchEars takes the
    // body's scale as the ears' resting scale, so the body must be back at 1 before it is called.
    mouse_body->setScale(1);
    runInstead(mouse_body, KivScaleTo::applyScale(0.2f, 1.02f, 1), KivScaleTo::applyScale(0.1f, 1));
    twitchEars(0.1f, 0);
    openEyes();
    shiftFeatures(0.1f, 2, 2);
    swing(hand_L, 20, 0.1f, 0);
    swing(hand_R, -20, 0.1f, 0);
    // Eating resets the face in every level, level 2 included.
    endExpressionAfter(0.6f, true);
}

void Character::Expression_Normal() {
    lip->setImage(kNormalMouth);
    eyebrow->setImage(kNormalBrows);
    openEyes();
    shiftFeatures(0.2f, 0, 0);
}

void Character::endExpressionAfter(float seconds, bool resetsFace) {
    // Both callbacks fall due together, and the face is scheduled first: Expression_Normal opens
    // the eyes, which would stop a blinking loop already begun. Without a face reset the blinking
    // still resumes.
    if (resetsFace) KivTimer::KivScheduleOnce(this, &Character::Expression_Normal, seconds);
    KivTimer::KivScheduleOnce(this, &Character::Expression_Eye_Close_reset, seconds);
}

// A positive stretch lengthens the ears and a negative one shortens them: -0.05 takes a height
// scale of 1 to 0.95, holds it, and returns to 1.
void Character::twitchEars(float stretch, float holdSeconds) {
    const float x = KivButtonImage::fetchScaleX(mouse_body);
    const float y = KivButtonImage::fetchScaleY(mouse_body);
    for (Sprite* ear : {ear_L, ear_R}) {
        ear->setScale(x, y);
        runInstead(ear, KivScaleTo::applyScale(0.1f, x, y + stretch),
                   KivDelayTime::applyDelayTime(holdSeconds), KivScaleTo::applyScale(0.1f, x, y));
    }
}

void Character::shiftFeatures(float seconds, float eyesUp, float noseUp) {
    for (const Eye& eye : {eye_L, eye_R})
        runInstead(eye.ball, KivMoveTo::applyMove(seconds, eye.rest + Vec2{0, eyesUp}));
    runInstead(nose, KivMoveTo::applyMove(seconds, nose_rest + Vec2{0, noseUp}));
}

void Character::swingHands(float leftDegrees, float rightDegrees) {
    // While the balloon is held, the left hand keeps the 25 degrees that m_setCharacter gave it; a
    // swing would end at 0.
    if (!holdsBalloon()) swing(hand_L, leftDegrees, 0.2f, 0.5f);
    swing(hand_R, rightDegrees, 0.2f, 0.5f);
}

bool Character::holdsBalloon() { return game.Current_Level == 16 && game.L16_Winner == 0; }

void Character::openEyes() {
    for (Sprite* lid : {eye_R.lid, eye_L.lid}) {
        // The blinking loop would show the lid again, so it has to be stopped before the lid is
        // hidden.
        lid->stopActions();
        KivImage::applyHidden(lid, true);
    }
}

void Character::startBlinking(float closedSeconds) {
    // Drawn once for both lids, so that they close together. Each new start draws again, which
    // keeps a crowd of mice from blinking in unison.
    const float openSeconds = randomBetween(2, 4);
    for (Sprite* lid : {eye_R.lid, eye_L.lid}) {
        runInstead(lid, loopOf(KivDelayTime::applyDelayTime(openSeconds), KivShow::create(),
                               KivDelayTime::applyDelayTime(closedSeconds), KivHide::create()));
    }
}

void Character::Expression_Eye_Close_reset() { startBlinking(0.1f); }

void Character::Expression_Breath() {
    // One breath takes 3.75 seconds: 1.5 at rest, 0.75 rising two units and 1.5 sinking back. It
    // moves the whole inner layer, so it does not disturb the moves of single parts.
    runInstead(inner_layer, loopOf(KivDelayTime::applyDelayTime(1.5f), KivMoveTo::applyMove(0.75f, 0, 2),
                                   KivMoveTo::applyMove(1.5f, 0, 0)));
}

/// Where a crowd of mice only stands and waits, they pull faces while nobody touches the screen.
void Character::scheduleRandomExpression() {
    if (game.Current_Level != 1 && game.Current_Level != 3) return;
    // The interval is drawn when scheduling and then repeats; the next touch ends it, and lifting
    // the finger draws a new one.
    KivTimer::KivSchedule(this, &Character::fun_Random_Expression, randomBetween(5, 10));
}

void Character::fun_Random_Expression() {
    if (randomBelow(2) == 0) Expression_Happy();
    else Expression_sad();
}

void Character::fun_EyeRotateStart() {
    // The balls move by 0.009 of the finger's distance from the centre, so 1000 units give a
    // glance of 9.
    const Vec2 glance = (touch_point - kCentre) * 0.009f;
    const auto aim = [&](const Eye& eye, float leftmost, float rightmost) {
        const Vec2 target = eye.aim_centre + glance;
        // Only x is limited, to keep the balls within the eyes. With a glance of -9 the left ball
        // would go to -194 from the body and stops at -191, while the right one reaches 134,
        // inside its limit of 133. The limits are taken from the body's position, so they still
        // hold after a jump in level 17.
        eye.ball->setPosition(
            {std::clamp(target.x, body_menu->x() + leftmost, body_menu->x() + rightmost), target.y});
    };
    aim(eye_L, -191, -116);
    aim(eye_R, 133, 208);
}

void Character::fun_EyeRotateStop() {
    // Back to the resting points, which lie a little below the points the gaze turns about.
    for (const Eye& eye : {eye_L, eye_R}) runInstead(eye.ball, KivMoveTo::applyMove(0.2f, eye.rest));
}
