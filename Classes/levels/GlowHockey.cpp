/*
 * Each update steps the physics, tests the puck against both goal lines, then places the mice and
 * the puck's shadow from where the bodies ended up. Touches never move a mouse directly: they
 * create, retarget or destroy the joint that pulls a paddle. A goal stops the updates and hands
 * control to timed actions on the "GOAL" label, which end in a table reset and fresh updates, or
 * leave the table still once a side has enough goals to win.
 */
#include "Classes/levels/GlowHockey.h"

#include "Classes/bridge/demoClass.h"

namespace {

constexpr const char* kPondPicture = "Lv_18_bg.png";
constexpr float kMouseScale = 0.12f;
constexpr int kGoalsToWin = 3;
/// More than this in one event is a hand laid on the glass.
constexpr std::size_t kMostFingers = 2;

}  // namespace

// Building

GlowHockey::GlowHockey() : Screen(18) {
    addScenery();
    addScoreLabel(gray, kCentreLineX + 60, {75, 80, 90});
    addScoreLabel(red, kCentreLineX - 60, {240, 35, 65});
    addWalls();
    puck_shadow = KivImage::imageAdd(this, "L18_Ball_Shadow.png", 0, 0, 1);
    puck_shadow->setScale(0.96f);
    Ch2 = Character::addTo(this, 0, {2470, 0}, 1, kGray, {kMouseScale, kMouseScale});
    addPaddle(gray, 1);
    Ch1 = Character::addTo(this, 0, {2440, 0}, 1, kRed, {-kMouseScale, kMouseScale});
    addPaddle(red, 5);
    addPuck();
    // Needs both mice, both paddles, the puck and its shadow, so it comes after all of them; it
    // puts them in place before the first update.
    followBodies();
    fun_Create_win_Screen(kPondPicture, 24);
    startUpdating();
    setUpFrame();
    listen(engine::MultiTouchListener{
        .began = [this](const Touches& touches) { TouchesBegan(touches); },
        .moved = [this](const Touches& touches) { TouchesMoved(touches); },
        .ended = [this](const Touches& touches) { TouchesEnded(touches); },
        .cancelled = [this](const Touches& touches) { TouchesEnded(touches); },
    });
    demoClass::setMultiTouchOn(true);
}

void GlowHockey::addScenery() {
    addBackdrop(this, kPondPicture, -1);
    for (bool right : {false, true}) {
        const auto addAtEnd = [&](const char* file, float x, float y) {
            const float left_x = x - edgeMargin();
            // Positions are given for the left end and reflected for the right: with a margin of
            // 0, x = 35 becomes 989.
            KivImage::imageAdd(this, file, right ? 1024 - left_x : left_x, y, -1)->setMirrored(right);
        };
        addAtEnd("Lv_18_goalnet.png", 35, 425);
        addAtEnd("Lv_18_goalline.png", 100, 350);
    }
    KivImage::imageAdd(this, "Playarea_box.png", kCentreLineX, 730);
}

void GlowHockey::addScoreLabel(Side& side, float x, Colour colour) {
    side.score_label = addLabel(this, "0", kMainFont, 40, {x, 725}, 0);
    side.score_label->setTextColour(colour);
    side.score_label->setOutline(engine::kWhite, 2);
}

// Dragging

void GlowHockey::TouchesBegan(const Touches& touches) {
    if (touches.size() > kMostFingers) return;
    for (const Touch& touch : touches) {
        const b2Vec2 finger = toMetres(toLocal(touch.location));
        for (Side* side : {&gray, &red}) {
            // A paddle already held ignores further fingers, so a second touch cannot replace its
            // joint.
            if (!side->joint && side->paddle_fixture->TestPoint(finger)) startDrag(*side, finger, touch.id);
        }
    }
}

void GlowHockey::TouchesMoved(const Touches& touches) {
    if (touches.size() > kMostFingers) return;
    for (const Touch& touch : touches) {
        for (Side* side : {&gray, &red}) {
            if (side->joint && side->touch_id == touch.id) {
                side->joint->SetTarget(toMetres(toLocal(touch.location)));
            }
        }
    }
}

/// However a finger goes, and however many go with it: a paddle that stayed held could never be taken again.
void GlowHockey::TouchesEnded(const Touches& touches) {
    for (const Touch& touch : touches) {
        for (Side* side : {&gray, &red}) {
            // The id outlives the drag, so it may match a paddle that is no longer held; endDrag
            // does nothing without a joint.
            if (side->touch_id == touch.id) endDrag(*side);
        }
    }
    // This halts both paddles, but one still held is pulled on by its joint at the next step.
    stopPaddles();
}

// Each frame

void GlowHockey::update(float seconds) {
    stepTable(seconds);
    // Red defends the left end, so a puck past the right line scores for red. With a margin of 0
    // the lines are x = 994 and x = 30.
    if (puck->x() >= 994 + edgeMargin()) playerScore(red);
    else if (puck->x() <= 30 - edgeMargin()) playerScore(gray);
    followBodies();
    if (isPuckBeingStruck()) playAlongside("football movement.mp3");
}

void GlowHockey::followBodies() {
    // A mouse stands far from its own layer's origin.
    Ch1->setPosition(toPixels(red.paddle_body->GetPosition()) - Vec2{280, 365});
    Ch2->setPosition(toPixels(gray.paddle_body->GetPosition()) - Vec2{750, 365});
    puck_shadow->setPosition(puck->position() - Vec2{0, 5});
}

// Goals

void GlowHockey::playerScore(Side& scorer) {
    // The puck stays beyond the line until the table is reset, so further updates would count the
    // same goal again.
    stopUpdating();
    scorer.score_label->setText(std::to_string(++scorer.goals));
    if (scorer.goals == kGoalsToWin) {
        announce(scorer.victory, 0.5f);
        Character* winner = &scorer == &red ? Ch1 : Ch2;
        winner->setDepth(win_layer->depth() + 1);
        // The update that called this goes on to followBodies, which carries the winning mouse to
        // the paddle's new place.
        putAtRest(scorer.paddle_body, {kCentreLineX, 475});
        enableMenus(kHelpMenu, false);
        showWinLayer();
    }
    Goal_Animation();
}

void GlowHockey::Goal_Animation() {
    enableMenus(kPauseMenu, false);
    playAlongside("wow i did a goal.m4a");
    endDrag(red);
    endDrag(gray);

    Label* goal = addLabel(this, "GOAL", "impact_3.ttf", 200, {950, 384}, 20);
    goal->setOutline({59, 42, 53}, 6);  // white alone would be lost on the ice
    goal->setScale(0);
    goal->run(KivSpawn::applySpawn(KivScaleTo::applyScale(0.3f, 1), KivMoveTo::applyMove(0.3f, kCentre)));
    // The reset comes 1.3 seconds after the goal: 0.3 for the turn, which runs alongside the
    // growth and the move, and 1 of waiting.
    goal->run(KivSequence::applySequence(engine::rotateBy(0.3f, 360), KivDelayTime::applyDelayTime(1),
                                         parking(), engine::call([this] { gameReset(); })));
    // Praise follows at 2.2 seconds, about 0.9 after play has resumed.
    run(KivSequence::applySequence(KivDelayTime::applyDelayTime(2.2f),
                                   engine::call([this] { PlayAppreciation(); })));
}

void GlowHockey::gameReset() {
    // After the winning goal the updates stay stopped and the pause menu stays disabled.
    if (red.goals == kGoalsToWin || gray.goals == kGoalsToWin) return;
    enableMenus(kPauseMenu, true);
    resetTable();
    startUpdating();
}

void GlowHockey::PlayAppreciation() { playAlongside(kHockeyPraise[randomBelow(kHockeyPraise.size())]); }

// The win layer

void GlowHockey::fun_replayAction() { leaveBy(replay_button.item, &GlowHockey::fun_reply); }

void GlowHockey::fun_menuAction() { leaveBy(menu_button.item, &GlowHockey::fun_menu); }

void GlowHockey::leaveBy(Button* pressed, Handler leave) {
    runInstead(pressed, buttonPulse());
    KivTimer::KivScheduleOnce(this, leave, 0.2f);
}

void GlowHockey::fun_reply() { KivNavigation::presentView(scene()); }
