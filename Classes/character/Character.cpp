/*
 * A mouse is assembled here from separate pictures, tinted, and hooked up to touches and timers.
 * The body menu's position is the origin for the layout: parts are placed relative to it inside
 * `inner_layer`, so the body must be built first. Building also records the resting points of the
 * eyes and nose, to which expressions later return. Touches only steer the gaze and hold back the
 * random faces; taps on the body go through its button to fun_bodyAction.
 */
#include "Classes/character/Character.h"

#include "Classes/app/GameState.h"
#include "Classes/kit/KivBeganMenu2.h"

namespace {

constexpr std::array<Colour, 7> kTints{{
    {255, 255, 255},
    {145, 85, 250},
    {135, 255, 100},
    {255, 80, 205},
    {255, 40, 70},
    {230, 170, 110},
    {65, 205, 230},
}};

}  // namespace

Character::Character() {
    // The random delay keeps mice that are created together from breathing in step. The callback
    // moves `inner_layer`, which m_setCharacter must have created by then.
    KivTimer::KivScheduleOnce(this, &Character::Expression_Breath, randomBetween(1, 2.5f));
    scheduleRandomExpression();
    listen(engine::TouchListener{
        .began = [this](const Touch& touch) { return TouchesBegan(touch); },
        .moved = [this](const Touch& touch) { TouchesMoved(touch); },
        .ended = [this](const Touch& touch) { TouchesEnded(touch); },
        // Time-up and a pause take the finger away; the mouse must not stay staring at where it was.
        .cancelled = [this](const Touch& touch) { TouchesEnded(touch); },
    });
}

// The parent owns the mouse; the pointer returned is only for access. Scaling the outer layer
// leaves the coordinates of the parts inside it unchanged.
Character* Character::addTo(Node* parent, int depth, Vec2 build_point, int tag, int colour, Vec2 scale) {
    Character* mouse = parent->add(create(), depth);
    mouse->m_setCharacter(build_point, tag, colour);
    mouse->setScale(scale.x, scale.y);
    return mouse;
}

void Character::m_setCharacter(Vec2 build_point, int tag, int colour) {
    // Level 17 builds the mouse 550 units higher. A build point of (512, 384) gives the body point
    // (537, 1239) there and (537, 689) elsewhere. The offset is kept in `game` because
    // jumpToFreeSpot subtracts it again.
    game.L17_Offset = {0, game.Current_Level == 17 ? 550.f : 0.f};
    const Vec2 body_point = build_point + body_offset + game.L17_Offset;
    inner_layer = KivLayer::layerAdd(this, 5);

    const auto body =
        KivButtonImage::imageAdd("mouse_body1.png", "mouse_body1.png", this, &Character::fun_bodyAction);
    mouse_body = body.get();
    // Must come before the first addPart, which reads the position of this menu.
    body_menu = addTouchDownMenu(body, tag, body_point, 5);
    body_menu->setTag(kBodyMenuTag);
    // The face has eye holes, so it goes above the eyes.
    const auto face = KivButtonImage::imageAdd("mouse_face1.png", "mouse_face1.png");
    mouse_face = face.get();
    face_menu = addTouchDownMenu(face, tag, body_point + Vec2{2, 245}, 6);

    shadow = addPart("L18_Ball_Shadow.png", {-25, -745}, 4);
    KivImage::applyScaleX(shadow, 5.5f);
    KivImage::applyRotation(shadow, 10);
    pop_burst = addPart("Lv1_Particles0.png", {-25, -155}, 10);
    KivImage::applyScale(pop_burst, 9);
    splatter = addPart("L3_Splatter_White.png", {-25, -155}, 7);
    KivImage::applyScale(splatter, kSplashScale);
    KivImage::applyHidden(splatter, true);
    addHeadgear(tag);

    ear_L = addPart("mouse_ear_L1.png", {-260, 370}, 5);
    KivImage::applyAnchorPoint(ear_L, 0.75f, 0.5f);
    ear_R = addPart("mouse_ear_R1.png", {265, 342}, 5);
    KivImage::applyAnchorPoint(ear_R, 0.25f, 0.5f);
    leg_L = addPart("mouse_leg_L1.png", {-155, -583}, 4);
    leg_R = addPart("mouse_leg_R1.png", {122, -637}, 4);
    addEyes();
    eyebrow = addPart("mouse_Eyebrow1.png", {-28, 413}, 6);
    lip = addPart("mouse_lip_normal1.png", {-15, 85}, 6);
    nose = addPart("mouse_nose1.png", {-38, 167}, 6);
    // shiftFeatures moves the nose relative to this point, not to where it happens to be, so
    // repeated expressions do not add up.
    nose_rest = nose->position();
    hand_L = addPart("mouse_hand_L1.png", {-148, -73}, 4);
    KivImage::applyAnchorPoint(hand_L, 0.75f, 0.85f);
    if (holdsBalloon()) KivImage::applyRotation(hand_L, 25);
    hand_R = addPart("mouse_hand_R1.png", {141, -73}, 5);
    KivImage::applyAnchorPoint(hand_R, 0.3f, 0.85f);

    paint(colour);
    startBlinking(0.2f);
}

Menu* Character::addTouchDownMenu(const Ref<Button>& button, int tag, Vec2 position, int depth) {
    // fun_bodyAction gets the tag back from the button, and from it the tap rules of levels 1 and
    // 12 know which mouse was hit.
    button->setTag(tag);
    Menu* menu = inner_layer->add(KivBeganMenu2::create(button), depth);
    menu->setPosition(position);
    return menu;
}

Sprite* Character::addPart(const char* file, Vec2 offset, int depth) {
    // With the body at (537, 689), the left ear's offset (-260, 370) puts it at (277, 1059).
    const Vec2 position = body_menu->position() + offset;
    return KivImage::imageAdd(inner_layer, file, position.x, position.y, depth);
}

void Character::addHeadgear(int tag) {
    // A lower tag leaves `headgear` null, so code that uses it must check the pointer or the tag
    // first.
    if (tag < kFirstCapTag) return;
    const bool helmet = tag >= kFirstHelmetTag;
    headgear = helmet ? addPart("Helmet1.png", {10, 385}, 8) : addPart("mouse_Cap1.png", {-75, 545}, 8);
    KivImage::applyScale(headgear, helmet ? 8.3f : 8);
    KivImage::applyRotation(headgear, helmet ? -9 : -5);
}

void Character::addEyes() {
    eye_R.white = addPart("mouse_eye_whitepart_R1.png", {145, 290}, 5);
    eye_L.white = addPart("mouse_eye_whitepart_L1.png", {-184, 302}, 5);
    eye_R.ball = addPart("mouse_eyeball_R1.png", {143, 270}, 5);
    eye_L.ball = addPart("mouse_eyeball_R1.png", {-181, 276}, 5);
    eye_R.lid = addPart("mouse_eye_close_R1.png", {143, 290}, 6);
    eye_L.lid = addPart("mouse_eye_close_L1.png", {-185, 303}, 6);
    // The gaze turns about points slightly above the resting balls: 285 against 270 on the right,
    // 294 against 276 on the left.
    eye_R.aim_centre = body_menu->position() + Vec2{143, 285};
    eye_L.aim_centre = body_menu->position() + Vec2{-185, 294};
    for (Eye* eye : {&eye_R, &eye_L}) eye->rest = eye->ball->position();
    // The lids are created visible, so they are hidden until startBlinking takes over.
    openEyes();
}

// An index outside the table's seven rows throws instead of reading past its end.
Colour Character::tintOf(int colour) { return kTints.at(colour); }

void Character::paint(int colour) {
    colour_index = colour;
    // Only the parts with fur take the tint, lids included, since they cover the eyes with fur.
    // Eyes, brows, nose and mouth keep the colours of their pictures.
    const std::array<Node*, 10> furry{mouse_body, mouse_face, ear_L,     ear_R,  leg_L,
                                      leg_R,      eye_L.lid,  eye_R.lid, hand_L, hand_R};
    for (Node* part : furry) part->setColour(tintOf(colour));
}

std::array<Node*, 17> Character::figure() const {
    return {mouse_body, mouse_face, ear_L, ear_R, leg_L,  leg_R,  eyebrow,   eye_L.white, eye_R.white,
            eye_R.ball, eye_L.ball, lip,   nose,  hand_L, hand_R, eye_R.lid, eye_L.lid};
}

Vec2 Character::bodyPointIn(const Node* space) const {
    // Going by way of screen coordinates takes in the position and scale of every layer on both
    // sides.
    return space->toLocal(inner_layer->toScreen(body_menu->position()));
}

void Character::hideShadowFor(float seconds) {
    runInstead(shadow, KivHide::create(), KivDelayTime::applyDelayTime(seconds), KivShow::create());
}

bool Character::TouchesBegan(const Touch& touch) {
    // A random face would move the eyeballs while they follow the finger. TouchesEnded schedules
    // the faces again.
    KivTimer::KivUnschedule(this, &Character::fun_Random_Expression);
    TouchesMoved(touch);
    return true;
}

void Character::TouchesMoved(const Touch& touch) {
    // The point is in the mouse's own enlarged space: at scale 0.1, a finger 100 screen units from
    // the centre is 1000 units from it here.
    touch_point = toLocal(touch.location);
    fun_EyeRotateStart();
}

void Character::TouchesEnded(const Touch&) {
    fun_EyeRotateStop();
    scheduleRandomExpression();
}

ActionPtr popBurst(float secondsPerFrame) {
    // Seventeen pictures, so 0.02 seconds each makes a burst of 0.34 seconds.
    return KivFrameAnimation::applyFrame(secondsPerFrame, numbered("Lv1_Particles%d.png", 1, 17));
}
