// What a finger on a mouse does, in the four levels that are played by tapping mice.

#include <utility>

#include "Classes/app/GameState.h"
#include "Classes/character/Character.h"

namespace {

constexpr const char* kHeadgearSound = "tap on helmet ratty.mp3";

// Swaps 1 with 2, 3 with 4 and 5 with 6. The colour must be one of these: kGray would give -1,
// which is no row of the tint table.
int otherOfPair(int colour) { return colour % 2 == 1 ? colour + 1 : colour - 1; }

void stopAndHide(Node* part) {
    part->stopActions();
    part->setVisible(false);
}

}  // namespace

void Character::fun_bodyAction(Button& button) {
    // In the other levels a tap on the body does nothing here.
    switch (game.Current_Level) {
        case 1: return hit(button.tag());
        case 3: return repaint();
        case 12: return joinPair(button.tag());
        case 17: return jumpToFreeSpot();
    }
}

void Character::hit(int tag) {
    game.Lv1_First_Tap = 1;
    // `hit_count` starts at 1 and is the number of the tap now being handled. With a helmet, tap 1
    // changes its picture, tap 2 knocks it off and tap 3 pops the mouse; a cap goes at tap 1 and
    // the mouse at tap 2. A bare mouse pops at once, so the code below can count on `headgear`.
    const int tapsToPop = tag >= kFirstHelmetTag ? 3 : tag >= kFirstCapTag ? 2 : 1;
    if (hit_count == tapsToPop) return pop(tag);

    KivSound::playEffect(kHeadgearSound);
    if (tag < kFirstHelmetTag) {
        knockHeadgearOff(KivScaleTo::applyScale(0.2f, 1.2f));
    } else if (hit_count == 1) {
        KivImage::imageChange(headgear, "Helmet2.png");
    } else {
        KivImage::imageChange(headgear, "Helmet3.png");
        knockHeadgearOff(KivMoveBy::applyMove(0.2f, 0, -20));
        for (Node* part : figure()) KivActionEffects::KivEntryAction(part, Shake);
    }
    ++hit_count;
}

void Character::knockHeadgearOff(ActionPtr flight) {
    // The flights passed in last 0.2 seconds, as the fade does, so the headgear is hidden when
    // both are over.
    runInstead(headgear, KivSpawn::applySpawn(std::move(flight), KivFadeOut::applyFadeOut(0.2f)),
               KivHide::create());
}

void Character::pop(int tag) {
    KivSound::playEffect("tap on Ratty.mp3");
    ++game.Current_Level_Score;
    game.Lv1_Char_Tap_Tag = tag;
    // A pending expression would otherwise start the blinking again and show the lids of a mouse
    // that is gone.
    KivTimer::KivUnscheduleAllSelectors(this);

    if (headgear) stopAndHide(headgear);
    for (Node* part : figure()) stopAndHide(part);
    stopAndHide(shadow);
    // The burst is a child of this layer and runs for 17 * 0.02 = 0.34 seconds, so the layer is
    // parked only after it has finished. This also replaces the breathing.
    runInstead(inner_layer, KivDelayTime::applyDelayTime(0.5f), parking());
    KivImage::applyAction(pop_burst, popBurst(0.02f));

    ++game.Lv1_Char_No_Of_Tap;
    if (stage_check) KivTimer::KivSchedule(parent(), *stage_check, 0.4f);
}

void Character::repaint() {
    KivSound::playEffect("splash on ratty.mp3");
    // paint stores the new colour in `colour_index`, so the splash below takes the colour the
    // mouse has just become.
    paint(otherOfPair(colour_index));
    splatter->setColour(tintOf(colour_index));
    KivImage::applyScale(splatter, kSplashScale);
    runInstead(splatter, KivShow::create(), KivScaleTo::applyScale(0.05f, 1.2f * kSplashScale),
               KivScaleTo::applyScale(0.1f, kSplashScale), KivDelayTime::applyDelayTime(0.1f),
               KivHide::create());

    KivTimer::KivResumeSchedulerAndActions(parent());  // a child who is painting is done with the help
    if (stage_check) KivTimer::KivScheduleOnce(parent(), *stage_check, 0.1f);
}

void Character::joinPair(int tag) {
    // Zero means that no mouse is held, so a mouse in this level must not be kGray. The first tap
    // holds a mouse, a second on the same colour completes the pair, and one on another colour
    // lets go of the held mouse without taking the new one. Tapping the held mouse again also
    // fills the second place, with the same tag.
    if (game.L12_Touch1 == 0) {
        game.L12_Touch1 = colour_index;
        game.L12_Touch1_tag = tag;
    } else if (game.L12_Touch1 == colour_index) {
        game.L12_Touch2 = colour_index;
        game.L12_Touch2_tag = tag;
    } else {
        game.clearHeldPair();
    }
}

void Character::jumpToFreeSpot() {
    KivSound::playEffect("bounce ratty bubble.mp3");
    // Undoes the sum in m_setCharacter to get back to a build point, the form in which the empty
    // spot is kept. With the mouse at (512, 384) and the gap at (900, 384), the jump is (388, 0)
    // and the gap moves to (512, 384).
    const Vec2 vacated = body_menu->position() - game.L17_Offset - body_offset;
    slot_position = std::exchange(game.L17_Empty_Position, vacated);

    const Vec2 jump = slot_position - vacated;
    for (const Ref<Node>& part : inner_layer->children()) part->setPosition(part->position() + jump);
    // These points are stored as positions in the layer, so they must make the same jump;
    // otherwise the next expression would pull the eyes and nose back to the old spot.
    for (Vec2* point : {&eye_L.rest, &eye_R.rest, &eye_L.aim_centre, &eye_R.aim_centre, &nose_rest}) {
        *point = *point + jump;
    }
    if (stage_check) KivTimer::KivScheduleOnce(parent(), *stage_check, 0);
}
