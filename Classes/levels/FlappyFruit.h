#pragma once

#include <array>
#include <span>

#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/TagRange.h"

/// Level 15: each tap lifts a ship that flies through patterns of cheese, over hurdles and under rocks. A hit
/// only ends a boost. A watch adds six seconds, and an arrow speeds the ship up for three.
///
/// The course stands still in `scroll_layer`; the ship and the camera travel along it.
class FlappyFruit final : public Level<FlappyFruit> {
public:
    FlappyFruit();

private:
    enum class FlightState { waiting, flying };
    enum class Speed { cruise, boost };
    enum class Obstacle { hurdle, rock };

    // FlappyFruit.cpp
    void addShip();
    void addBackgrounds();
    bool TouchesBegan(const Touch& touch) override;
    void takeOff();
    void update(float seconds) override;
    float shipX() const;
    void placeHitBoxes();
    void leapfrogBackgrounds();
    void hitObstacles();
    void collectCheese();
    /// Takes the oldest of that kind which the ship touches off the course.
    bool collect(TagRange<>& pickups);
    void changeSpeed() { speed = Speed::cruise; }
    void fun_ProgressFill();
    void Timer();
    void timeUp() override;
    void fun_HelpAction() override;
    void fun_Hint_BlackAction() override;

    // FlappyFruitCourse.cpp
    void Create_Wall();
    void addHurdleStretch();
    void addRockStretch();
    void leaveGap();
    void addCheese(Vec2 centre, std::span<const Vec2> shape);
    void fun_Remove_Fruit();

    Layer* scroll_layer = KivLayer::layerAdd(this);
    /// Hidden. The world is placed so that this is in the middle of the screen.
    Sprite* camera_target = nullptr;
    Sprite* ship = nullptr;
    Character* ch1 = nullptr;
    // Hidden. The first is a narrow upright bar and alone collects; obstacles also meet the second.
    Sprite* ship_hitbox_a = nullptr;
    Sprite* ship_hitbox_b = nullptr;
    std::array<Sprite*, 2> backgrounds{};

    TagRange<> hurdles{scroll_layer, 10000};
    TagRange<> cheeses{scroll_layer, 50000};
    TagRange<> time_pickups{scroll_layer, 100000};
    TagRange<> speed_pickups{scroll_layer, 200000};
    TagRange<> rocks{scroll_layer, 300000};
    /// Of the next obstacle.
    float next_x = 600;
    Obstacle next_kind = Obstacle::hurdle;

    /// The ship waits for the first tap.
    FlightState flight_state = FlightState::waiting;
    Speed speed = Speed::cruise;
    bool help_paused = false;
    bool game_over = false;
};
