#pragma once

#include <array>
#include <optional>

#include "Classes/app/LevelTable.h"
#include "Classes/app/Screen.h"

/// The strip of level cards. It is dragged sideways and snaps to a card; a tap on the middle card plays it.
class LevelScreen final : public Screen<LevelScreen> {
public:
    LevelScreen();

private:
    struct Card {
        Sprite* picture;
        Sprite* shadow;
    };

    void fun_CreateScroll();
    void fun_FirstScroll();
    void fun_TouchOn() { back.menu->setEnabled(true); }

    bool TouchesBegan(const Touch&) { return !strip->hasActions(); }
    void TouchesMoved(const Touch& touch);
    void TouchesEnded(const Touch& touch);
    float distanceFromRest() const;
    void snap();
    void choose(int index);
    void fun_navigation();

    void fun_backAction();
    void fun_back();
    void leaveByBackKey();

    Layer* strip;
    std::array<Card, kLevelCount> cards;
    SoloButton back;
    /// Set once a level is chosen.
    std::optional<int> selected_index;
};
