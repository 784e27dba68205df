#include "Classes/app/LevelScreen.h"

#include <algorithm>

#include "Classes/app/Grades.h"
#include "Classes/app/HomeScreen.h"
#include "Classes/app/Widgets.h"
#include "Classes/bridge/demoClass.h"
#include "engine/Engine.h"

namespace {

constexpr Vec2 kMiddleCard{512, 400};
constexpr float kPageWidth = 640;
constexpr float kLastPage = -kPageWidth * (kLevelCount - 1);
/// Well under a page, so that a small hand can turn one.
constexpr float kDragPerPage = 350;
/// A finger may wander this far and still be tapping.
constexpr float kTapSlack = 5;

ActionPtr swing(float degrees) {
    const auto to = [](float angle) { return engine::rotateTo(1.5f, angle); };
    return loopOf(to(degrees), to(0), to(-degrees), to(0));
}

}  // namespace

LevelScreen::LevelScreen() {
    releaseUnusedPictures();
    engine::settings().flush();
    KivSound::stopAllEffects();

    addBackdrop(this, "Lv_new_ipad.png");
    Sprite* lamplight = KivImage::imageAdd(this, "Lv_new_Shadow2.png", 512, 900, 10);
    KivImage::applyAnchorPoint(lamplight, 0.5f, 1);
    KivImage::applyAction(lamplight, swing(10));
    Sprite* lamp = KivImage::imageAdd(this, "levelLamp.png", 512, 790, 9);
    KivImage::applyAnchorPoint(lamp, 0.5f, 0.7f);
    KivImage::applyAction(lamp, swing(20));
    fun_countTotal_Cheeze(this, 15);
    back = addButton(this, "LVL_Prev.png", {60 - edgeMargin(), 700}, 15, [this] { fun_backAction(); });

    fun_CreateScroll();
    if (game.Level_Once == 0) {
        game.Level_Once = 1;
        KivLayer::applyPosition(strip, kLastPage, 0);
        back.menu->setEnabled(false);
        KivTimer::KivScheduleOnce(this, &LevelScreen::fun_FirstScroll, 0.5f);
    } else {
        strip->setPosition(game.layer_Level_Pos);
    }

    onBackKey(this, [this] { leaveByBackKey(); });
    listen(engine::TouchListener{
        .began = [this](const Touch& touch) { return TouchesBegan(touch); },
        .moved = [this](const Touch& touch) { TouchesMoved(touch); },
        .ended = [this](const Touch& touch) { TouchesEnded(touch); },
        .cancelled = [this](const Touch&) { snap(); },
    });
    demoClass::setMultiTouchOn(false);
    squeeze(this);
    unsqueeze(lamplight);
}

void LevelScreen::fun_CreateScroll() {
    strip = KivLayer::layerAdd(this, 5);
    for (int i = 0; i < kLevelCount; ++i) {
        const float x = kMiddleCard.x + kPageWidth * i;
        Sprite* picture = KivImage::imageAdd(strip, numbered("LVL_Level_%d.png", i + 1), x, kMiddleCard.y, 5);
        KivImage::applyTag(picture, i);
        showGrade(addCheeseBar(picture, {picture->size().width / 2 + 2.5f, 55}, 0.8f, 0, 26),
                  savedGrade(i + 1));
        cards[i] = {picture, KivImage::imageAdd(strip, "LVL_level_shadoe.png", x, kMiddleCard.y - 250, 5)};
    }
}

void LevelScreen::fun_FirstScroll() {
    game.layer_Level_Pos = {0, 0};
    KivLayer::applyAction(
        strip, KivSequence::applySequence(KivDelayTime::applyDelayTime(0.2f), KivMoveTo::applyMove(3, 0, 0)));
    KivTimer::KivScheduleOnce(this, &LevelScreen::fun_TouchOn, 4);
}

void LevelScreen::TouchesMoved(const Touch& touch) {
    strip->setX(strip->x() + (touch.location.x - touch.previous.x));
}

void LevelScreen::TouchesEnded(const Touch& touch) {
    for (int i = 0; i < kLevelCount && distanceFromRest() <= kTapSlack; ++i) {
        const Sprite* card = cards[i].picture;
        const bool centred = (strip->toScreen(card->position()) - kMiddleCard).length() <= kTapSlack;
        if (centred && card->boundingBox().contains(strip->toLocal(touch.location))) return choose(i);
    }
    snap();
}

float LevelScreen::distanceFromRest() const { return (strip->position() - game.layer_Level_Pos).length(); }

void LevelScreen::snap() {
    float& rest = game.layer_Level_Pos.x;
    const int pages = static_cast<int>((strip->x() - rest) / kDragPerPage);
    rest = std::clamp(rest + kPageWidth * pages, kLastPage, 0.f);
    runInstead(strip, KivMoveTo::applyMove(0.1f, game.layer_Level_Pos));
}

void LevelScreen::choose(int index) {
    KivSound::playEffect(kClickSound);
    runInstead(cards[index].picture, buttonPulse());
    runInstead(cards[index].shadow, buttonPulse());
    // Once a level is chosen the strip stays on it, and only the back key can call it off: a tap just before
    // the first slide must not let the slide start under the level, nor the back button wake at its end.
    back.menu->setEnabled(false);
    KivTimer::KivUnschedule(this, &LevelScreen::fun_FirstScroll);
    KivTimer::KivUnschedule(this, &LevelScreen::fun_TouchOn);
    KivLayer::applyAction(strip, KivDelayTime::applyDelayTime(5));  // a busy strip takes no touches
    selected_index = index;
    KivTimer::KivScheduleOnce(this, &LevelScreen::fun_navigation, 0.5f);
}

void LevelScreen::fun_navigation() {
    releaseUnusedPictures();
    startLevel(*selected_index + 1);
}

void LevelScreen::fun_backAction() {
    KivSound::playEffect(kClickSound);
    back.menu->setEnabled(false);
    runInstead(back.item, buttonPulse());
    KivTimer::KivScheduleOnce(this, &LevelScreen::fun_back, 0.2f);
}

void LevelScreen::fun_back() { fadeToScene(HomeScreen::scene(), 0.5f); }

void LevelScreen::leaveByBackKey() {
    // A child who taps a level and presses back at once has changed their mind: the level waiting to come is
    // called off with every other handler. Once its fade has begun the key is not heard.
    stopActions();
    KivSound::stopAllEffects();
    KivTimer::KivUnscheduleAllSelectors(this);
    fun_back();
}
