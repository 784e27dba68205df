#include "Classes/levels/Lv_11_Fight.h"

#include "Classes/levels/TagRange.h"

namespace {

constexpr const char* kRingPicture = "L11_Ipad.png";
constexpr float kMouseScale = 0.15f;
constexpr float kStep = 20;
constexpr float kStepSeconds = 0.1f;
constexpr float kBoxY = 425;
/// Steps forward and back that overlap in time do not quite cancel.
constexpr float kRoundingSlack = 0.01f;

}  // namespace

Lv_11_Fight::Lv_11_Fight() : Screen(11) {
    addBackdrop(this, kRingPicture);
    fun_Set_Character();
    fun_Set_Character2();
    fun_Create_win_Screen(kRingPicture, 35);  // under the mice, who stay to take their bow
    setUpFrame();
}

void Lv_11_Fight::addWrestler(Wrestler& wrestler, Vec2 build_point, int tag, int colour,
                              void (Lv_11_Fight::*tapped)()) {
    wrestler.mouse =
        Character::addTo(this, 40, build_point, tag, colour, {-wrestler.forward * kMouseScale, kMouseScale});
    wrestler.mouse->mouse_body->setCallback([this, tapped](Button&) { (this->*tapped)(); });
    wrestler.box =
        KivImage::imageAdd(this, "L9_Full_Stand.png", wrestler.mouse->bodyPointIn(this).x, kBoxY, 50);
    wrestler.box->setRotation(-90 * wrestler.forward);
    wrestler.box->setVisible(false);
}

void Lv_11_Fight::charge(Wrestler& tapped, Wrestler& opponent) {
    KivSound::playEffect(tapped.squeak);
    fun_StartClock();
    tapped.mouse->Expression_Happy();
    shift(tapped, tapped.forward * kStep);
    const float width = -tapped.forward * kMouseScale;
    tapped.mouse->run(KivSequence::applySequence(KivScaleTo::applyScale(kStepSeconds, width, 0.145f),
                                                 KivScaleTo::applyScale(kStepSeconds, width, kMouseScale)));

    // Both tests see the mice where this tap found them: its moves begin with the next frame.
    if (!overlap(red.box, gray.box)) return;
    opponent.mouse->Expression_sad();
    shift(opponent, tapped.forward * kStep);
    if (opponent.advance() < -kRoundingSlack) pushOut(tapped, opponent);
}

/// The mouse's moves add up, so that no quick tap is lost. Its box sets out afresh from where the mouse is.
void Lv_11_Fight::shift(Wrestler& wrestler, float distance) {
    place(wrestler.box, {wrestler.mouse->bodyPointIn(this).x, kBoxY});
    for (Node* node : std::array<Node*, 2>{wrestler.box, wrestler.mouse}) {
        node->run(KivMoveBy::applyMove(kStepSeconds, distance, 0));
    }
}

void Lv_11_Fight::pushOut(Wrestler& winner, Wrestler& loser) {
    KivSound::playEffect("fall.mp3");
    KivTimer::KivUnschedule(this, &Lv_11_Fight::fun_Timer);
    fun_Touch_Off();
    enableMenus(kHelpMenu | kPauseMenu, false);
    loser.mouse->run(
        KivSpawn::applySpawn(KivMoveTo::applyMove(1, loser.mouse->x() + winner.forward * kStep, -500),
                             engine::rotateTo(1, winner.forward * 90)));
    winner.mouse->setX(winner.winner_x);
    runInstead(win_layer, KivDelayTime::applyDelayTime(1), KivMoveTo::applyMove(0, 0, 0));
    announce(winner.victory, 1.1f);
}

void Lv_11_Fight::timeUp() {
    stopPlay();
    fun_Touch_Off();
    showWinLayer();
    if (isAt(red.advance(), gray.advance())) {
        for (Wrestler* wrestler : {&red, &gray}) wrestler->mouse->setX(wrestler->draw_x);
        announce("Draw!", 0.5f);
        return;
    }
    const auto [winner, loser] = red.advance() > gray.advance() ? std::pair{red, gray} : std::pair{gray, red};
    winner.mouse->setX(winner.winner_x);
    park(loser.mouse);
    announce(winner.victory, 0.5f);
}

/// Both stop where they are, and take no more taps.
void Lv_11_Fight::fun_Touch_Off() {
    for (Wrestler* wrestler : {&red, &gray}) {
        wrestler->mouse->body_menu->setEnabled(false);
        wrestler->mouse->stopActions();
        wrestler->box->stopActions();
    }
}

void Lv_11_Fight::fun_replayAction() { KivNavigation::presentView(scene(), CrossBlend, 0.2f); }

void Lv_11_Fight::fun_menuAction() { KivTimer::KivScheduleOnce(this, &Lv_11_Fight::fun_menu, 0.2f); }
