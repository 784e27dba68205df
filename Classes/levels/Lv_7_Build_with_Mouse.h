#pragma once

#include <array>
#include <vector>

#include "Classes/frame/LevelFrame.h"
#include "Classes/levels/TagRange.h"

/// Level 7: a tap drops the swinging floor onto the tower. Boxes that miss fall away, and the next floor has
/// only as many as landed. Every second landing in a row adds a second.
class Lv_7_Build_with_Mouse final : public Level<Lv_7_Build_with_Mouse> {
public:
    Lv_7_Build_with_Mouse();

private:
    static constexpr int kWidestFloor = 8;

    enum class Side { left, right };

    void addScenery();
    std::vector<Sprite*> addFloor(Vec2 middle);
    void markTop(const std::vector<Sprite*>& top);
    bool isOverTower(const Sprite* box) const;

    void fun_Create_Cheeze();
    void fun_Cheeze_Move_Action();
    bool TouchesBegan(const Touch& touch) override;
    void fun_Check_Cheeze_intersect();
    void fun_Move_View_Down();
    void fun_removeCheeze();
    void playGoesOn() override;

    Sprite* background = nullptr;
    /// The clouds and the ground.
    Layer* world_layer = nullptr;
    Sprite* wood = nullptr;
    Sprite* hanger = nullptr;
    /// Hidden targets, one where each box of the top floor landed; the rest are parked. They stay at that
    /// height when the tower sinks, to meet the next floor.
    std::array<Sprite*, kWidestFloor> markers{};
    TagRange<> boxes{this, 10000};
    /// The floor that swings or is coming down; empty once it has been judged.
    std::vector<Sprite*> floor;

    int floor_size = kWidestFloor;
    /// Where the hanging floor swings from.
    Side side = Side::left;
    /// Landings since the last bonus or miss.
    int in_a_row = 0;
    /// A floor hangs and may be dropped.
    bool ready = true;
    engine::EffectId pulley_sound{};
};
