/*
 * Maps a level number to the function that builds its scene, and fades to the result. The level
 * strip and both replay buttons start their levels through here.
 */
#include "Classes/app/LevelTable.h"

#include <array>

#include "Classes/levels/FlappyFruit.h"
#include "Classes/levels/FrogFun.h"
#include "Classes/levels/GlowHockey.h"
#include "Classes/levels/Lv_10.h"
#include "Classes/levels/Lv_11_Fight.h"
#include "Classes/levels/Lv_12_DoubleTap.h"
#include "Classes/levels/Lv_13_catch_Candy.h"
#include "Classes/levels/Lv_14_Bounce_the_Mouse.h"
#include "Classes/levels/Lv_16_Fly_the_Mouse.h"
#include "Classes/levels/Lv_17_Place_the_Mouse.h"
#include "Classes/levels/Lv_1_Pop_the_Mouse.h"
#include "Classes/levels/Lv_3_Paint_the_Mouse.h"
#include "Classes/levels/Lv_4_Rocket.h"
#include "Classes/levels/Lv_5_Launch_the_Mouse.h"
#include "Classes/levels/Lv_6_Candy.h"
#include "Classes/levels/Lv_7_Build_with_Mouse.h"
#include "Classes/levels/Lv_8_Treat_the_Mouse.h"
#include "Classes/levels/Lv_9_Leap_the_Mouse.h"

namespace {

// The place in the list is the level number less one, so the order must match the cards of the
// strip. One entry too many does not compile, but one too few leaves a null pointer at the end,
// which startLevel() would call.
constexpr std::array<Ref<Scene> (*)(), kLevelCount> kLevels{
    Lv_1_Pop_the_Mouse::scene,      // 1
    FrogFun::scene,                 // 2
    Lv_3_Paint_the_Mouse::scene,    // 3
    Lv_4_Rocket::scene,             // 4
    Lv_5_Launch_the_Mouse::scene,   // 5
    Lv_6_Candy::scene,              // 6
    Lv_7_Build_with_Mouse::scene,   // 7
    Lv_8_Treat_the_Mouse::scene,    // 8
    Lv_9_Leap_the_Mouse::scene,     // 9
    Lv_10::scene,                   // 10
    Lv_11_Fight::scene,             // 11
    Lv_12_DoubleTap::scene,         // 12
    Lv_13_catch_Candy::scene,       // 13
    Lv_14_Bounce_the_Mouse::scene,  // 14
    FlappyFruit::scene,             // 15
    Lv_16_Fly_the_Mouse::scene,     // 16
    Lv_17_Place_the_Mouse::scene,   // 17
    GlowHockey::scene,              // 18
};

}  // namespace

void startLevel(int level_number) {
    // `game.Current_Level` is 0 until a level has been built, and a replay then ends here without
    // a fade.
    if (level_number < 1 || level_number > kLevelCount) return;
    // The scene is built only now, at each call: 18 calls kLevels[17].
    fadeToScene(kLevels[level_number - 1](), 0.5f);
}
