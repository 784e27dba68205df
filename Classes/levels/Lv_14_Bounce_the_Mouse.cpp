#include "Classes/levels/Lv_14_Bounce_the_Mouse.h"

namespace {

constexpr float kFloor = 110;
/// Well above the screen, so that a strong kick takes the bubble out of sight for a moment.
constexpr float kCeiling = 1068;
constexpr float kShadowY = 115;
/// A tap this near the bubble's centre line, in metres, kicks straight up.
constexpr float kMiddle = 30 / PIXELS_PER_METRE;
constexpr const char* kBubblePicture = "L14_Bubbl.png";

}  // namespace

Lv_14_Bounce_the_Mouse::Lv_14_Bounce_the_Mouse() : Screen(14) {
    KivSound::stopAllEffects();
    debug_draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit |
                        b2Draw::e_centerOfMassBit);
    physics.world.SetDebugDraw(&debug_draw);
    addWalls();
    addBubble();
    addBackdrop(this, "L14_Ipad.png");
    left_border = addBorder(-4 - edgeMargin(), 5);
    right_border = addBorder(1028 + edgeMargin(), -5);
    fun_generate_Candy();
    setUpFrame();
    startUpdating();
}

void Lv_14_Bounce_the_Mouse::addWalls() {
    const float left = -edgeMargin();
    const float right = 1024 + edgeMargin();
    const b2FixtureDef springy = material(0.1f, 0.4f, 0.3f);
    physics.addWall({left, kFloor}, {right, kFloor}, springy);
    physics.addWall({left, kCeiling}, {right, kCeiling}, springy);
    physics.addWall({left, kCeiling}, {left, 0}, springy);
    physics.addWall({right, kCeiling}, {right, 0});  // the one wall with no spring of its own
}

void Lv_14_Bounce_the_Mouse::addBubble() {
    bubble = KivImage::imageAdd(this, kBubblePicture, kCentre.x, kCentre.y, 15);
    b2CircleShape circle;
    circle.m_radius = bubble->size().width / 2 / PIXELS_PER_METRE;
    bubble_fixture = physics.addBody(bubble, kCentre, circle, material(1, 0.05f, 0.5f, -1));
    bubble_body = bubble_fixture->GetBody();

    floor_shadow = KivImage::imageAdd(this, "L18_Ball_Shadow.png", kCentre.x, kShadowY, 14);
    floor_shadow->setScale(1.6f, 0.25f);
    pickup_box = KivImage::imageAdd(this, kBubblePicture, kCentre.x, kCentre.y, 14);
    pickup_box->setScale(0.85f);
    pickup_box->setVisible(false);

    // Behind the bubble's own picture, so that the mouse is seen through it and tumbles with it.
    Ch = Character::addTo(bubble, -1, {-3350, -2525}, 0, kGray, {0.11f, 0.11f});
    Ch->shadow->setVisible(false);
}

Lv_14_Bounce_the_Mouse::Border Lv_14_Bounce_the_Mouse::addBorder(float x, float push) {
    Sprite* sprite = KivImage::imageAdd(this, "L14_hr_border.png", x, kCentre.y, 2);
    sprite->setColour({255, 0, 0});
    return {sprite, push};
}

/// Of nine draws one is the clock, and two go to each of the four sweets.
void Lv_14_Bounce_the_Mouse::fun_generate_Candy() {
    const int sweet = (randomBelow(9) + 1) % 5;
    const Vec2 spot{randomBetween(35 - edgeMargin(), 990 + edgeMargin()), randomBetween(350, 580)};
    if (sweet == 0) clocks.spawn("L14_Time.png", spot, 14);
    else candies.spawn(numbered("L14_Candy_%d.png", sweet), spot, 14);
}

bool Lv_14_Bounce_the_Mouse::TouchesBegan(const Touch& touch) {
    fun_StartClock();
    const b2Vec2 finger = toMetres(toLocal(touch.location));
    if (!bubble_fixture->TestPoint(finger)) return true;
    KivSound::playEffect("bounce ratty bubble.mp3");
    left_border.hit = right_border.hit = false;
    squash();
    kick(finger.x - bubble_body->GetPosition().x);
    return true;
}

/// Adds to the motion that the bubble has, so a weak kick may only slow a fall.
void Lv_14_Bounce_the_Mouse::kick(float off_centre) {
    b2Vec2 velocity = bubble_body->GetLinearVelocity();
    if (std::abs(off_centre) > kMiddle) {
        velocity.x -= std::copysign(randomBetween(10, 30), off_centre);
        velocity.y += randomBetween(20, 40);
    } else {
        velocity.y += randomBetween(10, 30);
    }
    bubble_body->SetLinearVelocity(velocity);
}

void Lv_14_Bounce_the_Mouse::squash() {
    bubble->run(KivSequence::applySequence(KivScaleTo::applyScale(0.1f, 0.8f, 1),
                                           KivScaleTo::applyScale(0.2f, 1, 0.8f),
                                           KivScaleTo::applyScale(0.2f, 1)));
}

/// Borders and pickups are tested where the player last saw the bubble; only then does its picture move on.
void Lv_14_Bounce_the_Mouse::update(float seconds) {
    physics.step(seconds);
    floor_shadow->setX(bubble->x());
    pickup_box->setPosition(bubble->position());
    pushOff(left_border);
    pushOff(right_border);
    if (collect(candies)) fun_ProgressFill();
    if (collect(clocks)) fun_AddBonusSeconds();
    physics.syncSprites();
}

void Lv_14_Bounce_the_Mouse::pushOff(Border& border) {
    if (border.hit || !overlap(bubble, border.sprite)) return;
    Ch->Expression_sad();
    border.hit = true;
    squash();
    bubble_body->ApplyLinearImpulseToCenter({border.push, 0}, true);
}

bool Lv_14_Bounce_the_Mouse::collect(TagRange<>& pickups) {
    Sprite* reached = pickups.first([this](const Sprite* pickup) { return overlap(pickup, pickup_box); });
    if (!reached) return false;
    KivSound::playEffect("point.mp3");
    Ch->Expression_Happy();
    reached->removeFromParent();
    fun_generate_Candy();
    return true;
}

/// The backdrop covers these outlines. Hide it to see the bodies while tuning them.
void Lv_14_Bounce_the_Mouse::draw(engine::Renderer& renderer, const engine::Transform& toScreen, Colour) {
    debug_draw.drawWorld(physics.world, renderer, toScreen);
}
