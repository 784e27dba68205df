/*
 * These functions build and drive display pieces that several screens share. The ones that build
 * add their nodes to the parent they are given, place them at fixed screen positions or at the
 * position passed in, and hand back at most the bar, which showGrade fills later. The sound
 * functions keep the setting in `game.music`, where 1 is on and 0 is off.
 */
#include "Classes/app/Widgets.h"

#include "Classes/app/Grades.h"
#include "Classes/app/Screen.h"
#include "engine/Engine.h"

void fun_countTotal_Cheeze(Node* screen, int depth) {
    const float x = 925 + edgeMargin();
    // The number is placed five units lower than the plaque's centre.
    KivImage::imageAdd(screen, "Lc_Star_panel.png", x, 710, depth);
    addLabel(screen, std::to_string(cheeseTotal()), kMainFont, 40, {x, 705}, depth + 1);
}

ProgressBar* addCheeseBar(Node* parent, Vec2 position, float scale, int backDepth, int fillDepth) {
    KivImage::applyScale(
        KivImage::imageAdd(parent, "mouse_Progress_Back.png", position.x, position.y, backDepth), scale);
    ProgressBar* bar = parent->add(std::make_shared<ProgressBar>("mouse_Progress_Cheese.png"), fillDepth);
    bar->setPosition(position);
    bar->setScale(scale);
    return bar;
}

// The fill is grade / kMostCheeses of the bar. `100.f` keeps the division in floating point.
void showGrade(ProgressBar* bar, int grade) { bar->setPercentage(100.f / kMostCheeses * grade); }

void addPopupBoard(Node* screen, const std::string& title, float titlePoints, float titleY) {
    addBackdrop(screen, "Complete_PopupBg.png");
    KivImage::applyScale(addBackdrop(screen, "pause_BOx.png", 2), 1.25f);
    KivImage::imageAdd(screen, "LVL_level_shadoe.png", 512, 135, 2);
    Label* heading = addLabel(screen, title, kMainFont, titlePoints, {512, titleY}, 3);
    heading->setTextColour(kOrangeText);
    heading->setOutline(engine::kWhite, 2);
}

void toggleSound() {
    // Any value other than 1 becomes 1. The result also serves directly as both volumes.
    game.music = game.music == 1 ? 0 : 1;
    engine::audio().setMusicVolume(game.music);
    engine::audio().setEffectsVolume(game.music);
    // Played after the volume is raised, so switching on is heard and switching off is silent.
    if (game.music == 1) KivSound::playEffect(kClickSound);
}

const char* soundPicture(bool on) { return on ? "Sound_on.png" : "Sound_off.png"; }
