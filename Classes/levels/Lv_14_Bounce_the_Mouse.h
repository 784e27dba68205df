#pragma once

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/TagRange.h"
#include "Classes/levels/physics/PhysicsDebugDraw.h"
#include "Classes/levels/physics/PhysicsWorld.h"

/// Level 14: the mouse rides in a bubble, which a tap kicks up and away from the finger. One pickup floats
/// at a time: a sweet scores, a clock adds five seconds.
class Lv_14_Bounce_the_Mouse final : public Level<Lv_14_Bounce_the_Mouse> {
public:
    Lv_14_Bounce_the_Mouse();

private:
    /// A hot pipe at the edge of the screen.
    struct Border {
        Sprite* sprite = nullptr;
        /// Newton-seconds, towards the middle.
        float push = 0;
        /// Since the last tap on the bubble. It pushes only once, so that the bubble can come to rest.
        bool hit = false;
    };

    void addWalls();
    void addBubble();
    Border addBorder(float x, float push);
    void fun_generate_Candy();

    bool TouchesBegan(const Touch& touch) override;
    /// `off_centre` is how far right of the bubble's centre the finger is, in metres.
    void kick(float off_centre);
    void squash();

    void update(float seconds) override;
    void pushOff(Border& border);
    /// Collects the pickup of that kind, if the bubble has reached one.
    bool collect(TagRange<>& pickups);
    void draw(engine::Renderer& renderer, const engine::Transform& toScreen, Colour tint) override;

    PhysicsDebugDraw debug_draw{PIXELS_PER_METRE};
    PhysicsWorld physics{{0, -50}};
    Sprite* bubble = nullptr;
    b2Body* bubble_body = nullptr;
    b2Fixture* bubble_fixture = nullptr;
    /// Unseen. It follows the bubble without turning, since a turned picture's box grows.
    Sprite* pickup_box = nullptr;
    Sprite* floor_shadow = nullptr;
    Character* Ch = nullptr;
    Border left_border;
    Border right_border;
    TagRange<> candies{this, 10000};
    TagRange<> clocks{this, 20000};
};
