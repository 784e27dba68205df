#pragma once

#include <array>
#include <optional>

#include "Classes/kit/Kiv.h"

/// Rows of the mouse's tint table. Violet pairs with green, and pink with red.
enum MouseColour : int { kGray, kViolet, kGreen, kPink, kRed, kOrange, kBlue };

/// The mouse: a puppet of some twenty pictures that blinks, breathes, pulls faces and watches every finger.
///
/// It is built about ten times life size in a layer of its own, which the level scales down about the middle
/// of the screen: at scale s, the build point (512 + dx / s, 384 + dy / s) shows at (512 + dx, 384 + dy).
/// It looks to the left; a negative x scale turns it round.
class Character final : public Layer {
public:
    // In level 1 a mouse's tag says what it wears.
    static constexpr int kFirstCapTag = 20000;
    static constexpr int kFirstHelmetTag = 30000;
    static constexpr int kBodyMenuTag = 122333;
    /// From the build point to the body point, from which every part is laid out.
    static constexpr Vec2 body_offset{25, 305};

    /// `Current_Level` must be set. The mouse has no parts until `m_setCharacter`, which must follow at once.
    static Ref<Character> create() { return std::make_shared<Character>(); }
    Character();
    void m_setCharacter(Vec2 build_point, int tag, int colour);

    /// Creates, builds, scales and adds a mouse.
    static Character* addTo(Node* parent, int depth, Vec2 build_point, int tag, int colour, Vec2 scale);

    /// The body point in another node's space.
    Vec2 bodyPointIn(const Node* space) const;
    /// For a jump: nothing in the air has a shadow at its feet.
    void hideShadowFor(float seconds);

    // Each expression ends by itself, except that in level 2 a happy or sad face stays until the next one.
    void Expression_Happy();
    void Expression_sad();
    void Expression_Eat();
    void Expression_Normal();

    int colour_index = kGray;
    /// Level 17: the build point of the spot that the mouse last jumped to.
    Vec2 slot_position;
    /// Levels 1, 3 and 17: the member of the parent level that looks at the stage after a tap on this mouse.
    std::optional<Handler> stage_check;
    Button* mouse_body = nullptr;
    Menu* body_menu = nullptr;
    Sprite* shadow = nullptr;

private:
    struct Eye {
        Sprite* white = nullptr;
        Sprite* ball = nullptr;
        Sprite* lid = nullptr;
        Vec2 rest;
        /// The ball follows a finger about this point.
        Vec2 aim_centre;
    };

    // Character.cpp
    Menu* addTouchDownMenu(const Ref<Button>& button, int tag, Vec2 position, int depth);
    Sprite* addPart(const char* file, Vec2 offset, int depth);
    void addHeadgear(int tag);
    void addEyes();
    void paint(int colour);
    static Colour tintOf(int colour);
    /// The mouse itself, without its shadow, headgear and effects.
    std::array<Node*, 17> figure() const;
    bool TouchesBegan(const Touch& touch);
    void TouchesMoved(const Touch& touch);
    void TouchesEnded(const Touch& touch);

    // Expressions.cpp
    void Expression_Breath();
    void Expression_Eye_Close_reset();
    void fun_Random_Expression();
    void fun_EyeRotateStart();
    void fun_EyeRotateStop();
    void scheduleRandomExpression();
    void startBlinking(float closedSeconds);
    void openEyes();
    void shiftFeatures(float seconds, float eyesUp, float noseUp);
    void twitchEars(float stretch, float holdSeconds);
    void swingHands(float leftDegrees, float rightDegrees);
    void endExpressionAfter(float seconds, bool resetsFace);
    static bool holdsBalloon();

    // TapRules.cpp
    void fun_bodyAction(Button& button);
    void hit(int tag);
    void knockHeadgearOff(ActionPtr flight);
    void pop(int tag);
    void repaint();
    void joinPair(int tag);
    void jumpToFreeSpot();

    Vec2 touch_point;
    int hit_count = 1;
    Layer* inner_layer = nullptr;
    Button* mouse_face = nullptr;
    Menu* face_menu = nullptr;
    Sprite *ear_L = nullptr, *ear_R = nullptr;
    Sprite *leg_L = nullptr, *leg_R = nullptr;
    Sprite *hand_L = nullptr, *hand_R = nullptr;
    Eye eye_L, eye_R;
    Sprite *eyebrow = nullptr, *lip = nullptr, *nose = nullptr;
    Vec2 nose_rest;
    /// Every paint splash swells from this size and settles back to it, so that a tap while one is still
    /// running does not make the next one bigger.
    static constexpr float kSplashScale = 8;
    Sprite *headgear = nullptr, *pop_burst = nullptr, *splatter = nullptr;
};

/// The confetti that a popped mouse leaves, to run on a sprite of "Lv1_Particles0.png". It ends invisible.
ActionPtr popBurst(float secondsPerFrame);
