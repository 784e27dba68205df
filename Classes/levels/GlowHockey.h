#pragma once

#include "Classes/character/Character.h"
#include "Classes/levels/TwoPlayerLevel.h"
#include "Classes/levels/physics/PhysicsWorld.h"

/// Level 18, for two: air hockey. Each player drags a mouse about one half of the table, and the first to
/// three goals wins. What hits the puck is a hidden paddle, which the mouse follows.
class GlowHockey final : public Screen<GlowHockey, TwoPlayerLevel> {
public:
    GlowHockey();

private:
    struct Side {
        const char* victory;
        Vec2 start;
        Label* score_label = nullptr;
        int goals = 0;
        b2Body* paddle_body = nullptr;
        b2Fixture* paddle_fixture = nullptr;
        /// Pulls the paddle towards the finger `touch_id`; null while no finger holds it.
        b2MouseJoint* joint = nullptr;
        int touch_id = 0;
    };

    // GlowHockey.cpp
    void addScenery();
    void addScoreLabel(Side& side, float x, Colour colour);
    using TwoPlayerLevel::TouchesBegan;
    void TouchesBegan(const Touches& touches);
    void TouchesMoved(const Touches& touches);
    void TouchesEnded(const Touches& touches);
    void update(float seconds) override;
    void followBodies();
    void playerScore(Side& scorer);
    void Goal_Animation();
    void gameReset();
    void PlayAppreciation();
    void fun_replayAction() override;
    void fun_menuAction() override;
    void leaveBy(Button* pressed, Handler leave);
    void fun_reply();

    // GlowHockeyTable.cpp
    void addWalls();
    void createEdge(Vec2 from, Vec2 to, int group);
    void addPaddle(Side& side, int depth);
    void addPuck();
    void startDrag(Side& side, b2Vec2 finger, int touch_id);
    void endDrag(Side& side);
    void stepTable(float seconds);
    void keepPuckOnTable();
    void stopPaddles();
    bool isPuckBeingStruck() const;
    void resetTable();
    static void putAtRest(b2Body* body, Vec2 spot);

    static constexpr float kCentreLineX = 503.5f;
    static constexpr Vec2 kFaceOff{kCentreLineX, 400};

    PhysicsWorld physics{{0, 0}};
    Side red{"Red Wins!", {275, 400}};
    Side gray{"Gray Wins!", {735, 400}};
    // The red mouse and the gray one.
    Character* Ch1 = nullptr;
    Character* Ch2 = nullptr;
    Sprite* puck = nullptr;
    Sprite* puck_shadow = nullptr;
    b2Body* puck_body = nullptr;
    b2Fixture* puck_fixture = nullptr;
};
