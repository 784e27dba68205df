/*
 * Runs the belt as a queue: a press is compared with the colour at the front, and a match takes
 * that fruit off, flies it to the mouse and moves the rest up. Short timers then add a fruit at
 * the back and give the buttons back. A wrong press leaves the belt and the bonus count as they
 * are and only makes the mouse sad.
 */
#include "Classes/levels/Lv_6_Candy.h"

#include <functional>
#include <utility>

namespace {

struct FruitKind {
    const char* button;
    const char* picture;
    float button_x;
};

constexpr std::array<FruitKind, 5> kFruits{{
    {"Lv6_thumb_Red_Candy.png", "Lv6_candy_Red.png", 230},
    {"Lv6_thumb_Purple_Candy.png", "Lv6_candy_Purple.png", 380},
    {"Lv6_thumb_Green_Candy.png", "Lv6_candy_Green.png", 530},
    {"Lv6_thumb_Blue_Candy.png", "Lv6_candy_Blues.png", 680},
    {"Lv6_thumb_Orange_Candy.png", "Lv6_candy_orange.png", 830},
}};

constexpr int kFruitsOnBelt = 4;
// Both the gap at which a fruit joins and the distance the belt moves per feeding, so the places
// on the belt stay the same.
constexpr float kFruitSpacing = 162;
constexpr int kPressesPerBonus = 10;
constexpr Vec2 kMouth{155, 435};

/// The button is squashed onto the worktop and wobbles up again.
void squash(Button* button) {
    runInstead(button, KivScaleTo::applyScale(0.1f, 1.2f, 0.5f),
               KivRepeat::applyRepeat(
                   KivEaseElasticOut::applyEaseElasticOut(KivScaleTo::applyScale(0.5f, 1), 1), 3));
}

void flyToMouth(Sprite* fruit) {
    // The fruit has left the belt by the time this flight plays, so its last step removes it from
    // the scene; nothing else would.
    runInstead(fruit, KivMoveTo::applyMove(0.1f, 445, 535),
               KivSpawn::applySpawn(KivMoveTo::applyMove(0.2f, kMouth), KivScaleTo::applyScale(0.2f, 0.5f),
                                    engine::rotateBy(0.2f, 360)),
               engine::call([fruit] { fruit->removeFromParent(); }));
}

}  // namespace

Lv_6_Candy::Lv_6_Candy() : Screen(6) {
    addBackdrop(this, "Lv6_Ipad.png");
    addColourButton(kRedFruit, &Lv_6_Candy::fun_Thumb_RedAction);
    addColourButton(kPurpleFruit, &Lv_6_Candy::fun_Thumb_PurpleAction);
    addColourButton(kGreenFruit, &Lv_6_Candy::fun_Thumb_greenAction);
    addColourButton(kBlueFruit, &Lv_6_Candy::fun_Thumb_BlueAction);
    addColourButton(kOrangeFruit, &Lv_6_Candy::fun_Thumb_OrangeAction);
    // The fruit rides between the belt's front and its stand.
    KivImage::imageAdd(this, "Lv6_candy_Table.png", 793 + edgeMargin(), 498.5f, 4);
    KivImage::imageAdd(this, "Lv6_candy_Table_Back.png", 704 + edgeMargin(), 433, 2);
    fun_Create_Charater();
    for (int i = 0; i < kFruitsOnBelt; ++i) fun_Generate_Buttons();
    fun_SetToppanel();
    fun_SetBonusLabel();
    finishBuild();
}

void Lv_6_Candy::addColourButton(FruitColour colour, void (Lv_6_Candy::*pressed)()) {
    const FruitKind& kind = kFruits[colour];
    buttons[colour] = addControl(kind.button, {kind.button_x, 225}, 5, std::bind_front(pressed, this)).item;
    // Anchored at the bottom edge, a button keeps its foot on the worktop while squash() changes
    // its height.
    buttons[colour]->setAnchor({0.5f, 0});
}

void Lv_6_Candy::fun_Create_Charater() {
    // The negative x scale mirrors the mouse.
    mouse = Character::addTo(this, 2, {2500, 350}, 0, kGray, {-0.18f, 0.18f});
}

/// A new fruit joins at the back of the belt.
void Lv_6_Candy::fun_Generate_Buttons() {
    const int colour = randomBelow(kColourCount);
    // Apart from the margin, the first four stand at 575, 737, 899 and 1061. The place is measured
    // from the last fruit as it stands now, so the belt must not be moving when this is called.
    const float x = belt.empty() ? 575 + edgeMargin() : belt.back().sprite->x() + kFruitSpacing;
    belt.push_back({KivImage::imageAdd(this, kFruits[colour].picture, x, 542, 3), colour});
}

void Lv_6_Candy::pressColour(FruitColour colour) {
    fun_StartClock();
    // The test for an empty belt must come first, as front() is undefined on an empty deque.
    if (!belt.empty() && belt.front().colour == colour) feed();
    else lookSad();
}

void Lv_6_Candy::feed() {
    KivSound::playEffect("candy fire.mp3");
    // The tenth right press pays the bonus and sets the count back to 0, so the next comes after
    // ten more.
    if (++press_count == kPressesPerBonus) {
        seconds_left += config.bonus_seconds;
        showSeconds();
        fun_3SecPlusAction();
        press_count = 0;
    }
    fun_ProgressFill();

    // Button and sprite are taken from the front before the pop, after which front() is the next
    // fruit. The shift comes last, so it moves only the fruits that remain.
    squash(buttons[belt.front().colour]);
    flyToMouth(belt.front().sprite);
    belt.pop_front();
    fun_Shift_Candy();

    // The buttons rest until the belt has moved up and is full again.
    KivTimer::KivScheduleOnce(this, &Lv_6_Candy::fun_Generate_Buttons, 0.1f);
    // The order of the times matters: the belt moves for 0.05 seconds, the new fruit joins at 0.1,
    // when the last one is at rest, and the buttons return at 0.12.
    fun_Disable_Buttons();
    KivTimer::KivScheduleOnce(this, &Lv_6_Candy::fun_Enable_Buttons, 0.12f);
    // Eating starts halfway through the fruit's flight of 0.3 seconds.
    KivTimer::KivScheduleOnce(mouse, &Character::Expression_Eat, 0.15f);
}

/// At most once a second, however fast the wrong buttons are pressed.
void Lv_6_Candy::lookSad() {
    // Reads the lock and sets it in one step; only the timer below opens it again.
    if (std::exchange(sad_lock, true)) return;
    mouse->Expression_sad();
    KivTimer::KivScheduleOnce(this, &Lv_6_Candy::fun_Sad_Exp_on, 1);
}

void Lv_6_Candy::fun_Shift_Candy() {
    for (const Fruit& fruit : belt) fruit.sprite->run(KivMoveBy::applyMove(0.05f, -kFruitSpacing, 0));
}
