/*
 * Keeps a fixed pool of ten asteroids and deals the first few of them for each wave, with numbers
 * that rise with the index. A tap is therefore judged by comparing an index with the count of
 * right taps, without reading a number. A finished wave and a wrong tap both lead to a new deal
 * after half a second; only the finished wave raises the wave count first.
 */
#include "Classes/levels/Lv_5_Launch_the_Mouse.h"

#include <algorithm>

namespace {

/// All round the mouse.
constexpr std::array<Vec2, 15> kSpots{{
    {522.86255f, 588.60547f},
    {703.6352f, 523.6732f},
    {756.5928f, 637.4288f},
    {850.4661f, 418.8575f},
    {720.6586f, 301.07156f},
    {850.4091f, 201.20076f},
    {541.99365f, 174.28752f},
    {712.71436f, 156.29132f},
    {365.27423f, 225.1957f},
    {198.44458f, 240.19252f},
    {110.57125f, 381.89233f},
    {278.37366f, 390.89044f},
    {182.55605f, 508.6764f},
    {348.2508f, 548.6409f},
    {850.2679f, 541.64026f},
}};

/// Each asteroid draws from a ten of its own, so the numbers rise with the index.
int numberFor(int index) { return index == 0 ? 1 + randomBelow(9) : 10 * index + randomBelow(10); }

}  // namespace

Lv_5_Launch_the_Mouse::Lv_5_Launch_the_Mouse() : Screen(5) {
    addBackdrop(this, "L5_Bg_ipad.png");
    addBackdrop(this, "L5_mouse_Stand.png", 2);
    mouse = Character::addTo(this, 2, {512, 180}, 1, kGray, {0.12f, 0.12f});
    for (int i = 0; i < kMostAsteroids; ++i) {
        asteroids[i] = KivImage::imageAdd(this, "L5_Candy_5.png", kParked.x, kParked.y, 6);
        number_labels[i] = addLabel(asteroids[i], "1", "CHUBBY.ttf", 60, asteroids[i]->size().centre(), 0);
        number_labels[i]->setColour(engine::kBlack);
    }
    fun_Generate_Numbers();
    mark = KivImage::imageAdd(this, "L5_Right.png", kParked.x, kParked.y, 10);
    setUpFrame();
}

/// One more every second wave, until the numbers would pass 99.
int Lv_5_Launch_the_Mouse::waveSize() const { return std::min(wave / 2 + 3, kMostAsteroids); }

void Lv_5_Launch_the_Mouse::fun_Generate_Numbers() {
    tapped = 0;
    // Waves 0 and 1 use three asteroids, wave 2 uses four, and from wave 14 all ten are in play.
    for (int i = 0; i < waveSize(); ++i) number_labels[i]->setText(std::to_string(numberFor(i)));
    // The spots are distinct, so no two asteroids of a wave share one. Ten are drawn whatever the
    // wave, and the spare ones are ignored.
    const std::vector<int> spots = randomDistinct(kMostAsteroids, kSpots.size());
    for (int i = 0; i < waveSize(); ++i) {
        const Vec2 spot = kSpots[spots[i]];
        KivImage::applyPosition(asteroids[i], spot.x, spot.y);
        KivImage::applyScale(asteroids[i], 0);
        KivImage::applyAction(asteroids[i], KivScaleTo::applyScale(0.5f, 1));
        // The sign of the random angle gives the direction of the spin, and angle and time
        // together its speed.
        const float seconds = randomBetween(10, 20);
        KivImage::applyAction(asteroids[i], loopOf(engine::rotateBy(seconds, randomBetween(-360, 360))));
    }
}

bool Lv_5_Launch_the_Mouse::TouchesBegan(const Touch& touch) {
    if (hasActions()) return false;  // the second that follows a wrong tap
    fun_StartClock();
    for (int i = 0; i < kMostAsteroids; ++i) {
        if (!asteroids[i]->boundingBox().contains(toLocal(touch.location))) continue;
        // With two right taps made, index 2 is right and any other is wrong. The loop stops at the
        // first box hit, so a tap where boxes overlap counts once, for the lower index.
        if (i == tapped) tapRight(asteroids[i]);
        else tapWrong(asteroids[i]);
        break;
    }
    return true;
}

void Lv_5_Launch_the_Mouse::tapRight(Sprite* asteroid) {
    KivSound::playEffect("candy tap.mp3");
    replaceWithMark(asteroid, "L5_Right.png", 0.5f);
    fun_ProgressFill();
    mouse->Expression_Happy();
    // Compare before raising the wave, since waveSize() depends on it: the three asteroids of wave
    // 1 would otherwise be measured against the four of wave 2.
    if (++tapped != waveSize()) return;
    ++wave;
    fun_AddBonusSeconds();
    KivTimer::KivScheduleOnce(this, &Lv_5_Launch_the_Mouse::fun_Shift_Pattern, 0.5f);
}

void Lv_5_Launch_the_Mouse::tapWrong(Sprite* asteroid) {
    KivSound::playEffect("wrong answer.mp3");
    mouse->Expression_sad();
    replaceWithMark(asteroid, "L5_wrong.png", 0.3f);
    // On the layer's own time, as the new deal is: help holds both, so no tap comes before the deal.
    run(KivDelayTime::applyDelayTime(1));
    // The deal comes after half a second and the asteroids take another half to grow, so they
    // reach full size just as the one-second block on taps ends.
    KivTimer::KivScheduleOnce(this, &Lv_5_Launch_the_Mouse::fun_Shift_Pattern, 0.5f);
}

void Lv_5_Launch_the_Mouse::replaceWithMark(Sprite* asteroid, const char* picture, float seconds) {
    runInstead(asteroid, KivScaleTo::applyScale(0.1f, 0), parking());
    KivImage::imageChange(mark, picture);
    // The asteroid's position is read now, while it still stands on its spot; its own sequence
    // parks it a tenth of a second later. There is a single mark, so a quick second tap moves it
    // on to the next asteroid.
    runInstead(mark, KivMoveTo::applyMove(0, asteroid->position()), KivScaleTo::applyScale(0, 0),
               KivScaleTo::applyScale(0.2f, 1), KivDelayTime::applyDelayTime(seconds),
               KivScaleTo::applyScale(0.1f, 0), parking());
}
