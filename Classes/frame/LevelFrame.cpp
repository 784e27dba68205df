/*
 * The common frame of a level runs here: its clock, buttons, hint, bonus effects, pause and
 * ending, all steered by the level's config. The constructor resets shared state in `game`, and
 * setUpFrame then builds the nodes, the panel before the hint because showing the hint locks the
 * panel's menus. The first touch starts the clock; when it runs out, stopPlay clears whatever is
 * still going on and finishRun stores the best score and adds the complete screen. Help and pause
 * interrupt play and schedule playGoesOn for afterwards.
 */
#include "Classes/frame/LevelFrame.h"

#include <algorithm>
#include <utility>

#include "Classes/app/CompleteScreen.h"
#include "Classes/app/LevelScreen.h"
#include "Classes/app/PauseScreen.h"
#include "Classes/app/Saved.h"
#include "Classes/app/Widgets.h"
#include "engine/Engine.h"

namespace {

/// The pad hopper counts for itself until time-up; the balloon race and air hockey have no score.
bool startsTheScoreAfresh(int level_number) {
    return level_number != 2 && level_number != 16 && level_number != 18;
}

}  // namespace

// Building

LevelFrame::LevelFrame(int level_number)
    : config(LevelFrameConfig::of(level_number)), seconds_left(config.start_seconds) {
    // Mice read this while they are created and built, so a level may add them only after this
    // constructor has run.
    game.Current_Level = config.level_number;
    if (startsTheScoreAfresh(level_number)) game.Current_Level_Score = 0;
    preloadEffects();
}

void LevelFrame::preloadEffects() {
    // Decoding an effect takes up to a few milliseconds, which the step that first plays it cannot spare and
    // the opening can.
    engine::Audio& audio = engine::audio();
    audio.preload(kClickSound);
    if (config.best_score_key) audio.preload(kCompleteJingle);
    for (const char* effect : config.effects) audio.preload(effect);
}

SoloButton LevelFrame::addControl(const std::string& file, Vec2 position, int depth,
                                  std::function<void()> pressed) {
    const SoloButton control = addButton(this, file, position, depth, std::move(pressed));
    // Remembered so that enableMenus and the hint can lock the level's own buttons along with
    // those of the frame.
    control_menus.push_back(control.menu);
    return control;
}

void LevelFrame::setUpFrame() {
    fun_SetBonusLabel();
    fun_SetToppanel();
    finishBuild();
}

void LevelFrame::finishBuild() {
    // Needs the help and pause menus to exist, because a first hint opens at once and disables
    // them.
    fun_SetHintPopup();
    onBackKey(this, [this] { fun_BackKeyAction(); });
    listen(engine::TouchListener{.began = [this](const Touch& touch) { return TouchesBegan(touch); }});
    squeeze(this);
}

// `menus` is a set of bits: kHelpMenu | kPauseMenu switches those two and leaves the level's own
// controls as they are.
void LevelFrame::enableMenus(unsigned menus, bool enabled) {
    if (menus & kHelpMenu) help_menu->setEnabled(enabled);
    if (menus & kPauseMenu) pause_menu->setEnabled(enabled);
    if (menus & kControlMenus) {
        for (Menu* menu : control_menus) menu->setEnabled(enabled);
    }
}

// Top panel

void LevelFrame::fun_SetToppanel() {
    // Without a clock `time_label` stays null, and fun_StartClock relies on that to do nothing.
    if (config.panel_kind != PanelKind::buttons_only) addClock();
    if (config.panel_kind == PanelKind::full) {
        progress_bar = addCheeseBar(this, {140 - edgeMargin(), 640}, 1, 25, 26);
        progress_bar->setPercentage(0.1f);
    }
    const SoloButton pause =
        addButton(this, "mouse_Pause_button.png", {965 + edgeMargin(), 700}, config.button_z,
                  [this] { config.pause_after_pulse ? Main_Pause_Method() : fun_Pause1Action(); });
    pause_item = pause.item;
    pause_menu = pause.menu;
    const SoloButton help = addButton(this, "mouse_Help_button.png", {865 + edgeMargin(), 700},
                                      config.button_z, [this] { fun_HelpAction(); });
    help_item = help.item;
    help_menu = help.menu;
}

void LevelFrame::addClock() {
    time_panel =
        KivImage::imageAdd(this, "mouse_Time_Pannel.png", 100 - edgeMargin(), 700, config.time_panel_z);
    // The "00:" ends at its x and the seconds begin at theirs, so the colon stays put when the
    // width of the digits changes.
    const auto addDigits = [this](const std::string& text, float x, float anchorX) {
        Label* label = addLabel(this, text, kMainFont, 45, {x - edgeMargin(), 696}, config.clock_label_z);
        label->setAnchor({anchorX, 0.5f});
        label->setColour(kOrangeText);
        return label;
    };
    addDigits("00:", 107, 1);
    time_label = addDigits("", 104, 0);
    showSeconds();
}

void LevelFrame::showSeconds() { time_label->setText(numbered("%02d", seconds_left)); }

// Clock and time-up

bool LevelFrame::TouchesBegan(const Touch&) {
    fun_StartClock();
    return true;
}

bool LevelFrame::fun_StartClock() {
    // A level without a clock returns before the flag is set. Otherwise only the first call starts
    // the timer and returns true; later touches change nothing.
    if (!time_label || std::exchange(clock_started, true)) return false;
    KivTimer::KivSchedule(this, &LevelFrame::fun_Timer, 1);
    return true;
}

/// Shows, then counts: the first number stays for two seconds, and the run ends as "00" appears.
void LevelFrame::fun_Timer() {
    showSeconds();
    // Starting from 3, the ticks show 03, 02, 01 and 00, and the fourth takes the count to -1 and
    // ends the run.
    if (--seconds_left < 0) timeUp();
}

void LevelFrame::timeUp() {
    stopPlay();
    finishRun();
}

void LevelFrame::stopPlay() {
    // A finger that is already on a button would otherwise still press it, under whatever ends the level.
    engine::input().cancelAllTouches();
    // Help may have paused the level, so it is resumed and the hint is put away. Closing the hint
    // enables the help and pause menus, so this has to come before finishRun locks them.
    fun_Hint_BlackAction();
    KivTimer::KivUnschedule(this, &LevelFrame::fun_Timer);
    if (config.time_up_stops_callbacks) KivTimer::KivUnscheduleAllSelectors(this);
}

void LevelFrame::finishRun() {
    // A second call changes nothing, so the score is stored once and only one complete screen is
    // added.
    if (std::exchange(run_finished, true)) return;
    const int saved_best = engine::settings().getInt(config.best_score_key);
    // Written only for a new record: with 12 saved and a score of 9, the setting stays as it is
    // and the best score is 12.
    if (game.Current_Level_Score > saved_best) save(config.best_score_key, game.Current_Level_Score);
    game.Current_Level_BestScore = std::max(saved_best, game.Current_Level_Score);
    enableMenus(config.time_up_locked_menus, false);
    add(std::make_shared<CompleteScreen>(ways_out), 500);
}

// Bonus seconds and the cheese bar

void LevelFrame::fun_SetBonusLabel() {
    bonus_label = config.bonus_kind == BonusKind::winner
                      ? addLabel(this, config.bonus_text, "cars.ttf", 70, {512, 650}, config.bonus_z)
                      : addLabel(this, config.bonus_text, "impact_3.ttf", 50, {512, 600}, config.bonus_z);
    bonus_label->setAlignment(engine::Alignment::Centre);
    bonus_label->setColour(config.bonus_colour);
    bonus_label->setVisible(false);

    bonus_particles = add(std::make_shared<Particles>("Frog_Achivements.plist"), config.particle_z);
    bonus_particles->setPosition({512, config.particle_y});
    // Kept still until restartBurst, so nothing is seen while the level is being built.
    bonus_particles->stop();
}

void LevelFrame::fun_AddBonusSeconds() {
    // Once the clock runs, the count is already one below the number shown. A bonus of 3 at "05"
    // therefore shows "07", and the next tick shows "07" once more.
    seconds_left += config.bonus_seconds;
    showSeconds();
    fun_1SecPlusAction();
}

void LevelFrame::fun_1SecPlusAction() {
    restartBurst();
    raiseBonusLabel();
}

void LevelFrame::restartBurst() { bonus_particles->restart(); }

void LevelFrame::raiseBonusLabel(Vec2 from, Vec2 to) {
    const bool stays = config.bonus_kind == BonusKind::winner;
    // The steps without duration put the label back at its start and at half size while it is
    // hidden, so a bonus that interrupts another begins afresh. A winner's text stays on the
    // screen, so its last step is left out.
    runInstead(bonus_label, KivHide::create(), KivMoveTo::applyMove(0, from), KivScaleTo::applyScale(0, 0.5f),
               KivShow::create(),
               KivSpawn::applySpawn(KivScaleTo::applyScale(0.5f, 1), KivMoveTo::applyMove(0.5f, to)),
               KivDelayTime::applyDelayTime(stays ? 0.5f : 0.1f), stays ? nullptr : KivHide::create());
}

void LevelFrame::fun_ProgressFill() {
    const auto& [kind, steps] = config.progress_rule;
    if (kind == ProgressRule::Kind::ratio) {
        // Here the bar is worked out afresh from the score, which must have been raised before: a
        // step of 5 and a score of 8 give 40 percent. The other kinds move the bar on and raise
        // the score by the points it accepted.
        progress_bar->setPercentage(static_cast<float>(steps[0] * game.Current_Level_Score));
    } else {
        game.Current_Level_Score += advanceBar(progress_count);
    }
}

int LevelFrame::advanceBar(int points) {
    const auto& [kind, steps] = config.progress_rule;
    const double filled = progress_bar->percentage();
    // Each fifth of a banded bar has its own step: 45 percent filled gives 45 / 20, so band 2.
    // With five steps a full bar gives band 5, for which there is no step, so the bar stays and no
    // points are counted.
    const std::size_t band = kind == ProgressRule::Kind::banded ? static_cast<std::size_t>(filled / 20) : 0;
    if (band == steps.size()) return 0;
    progress_bar->setPercentage(static_cast<float>(filled + steps[band] * points));
    return points;
}

// Hint and help

void LevelFrame::fun_SetHintPopup() {
    // The hint's pieces are built once, off screen, and afterwards only moved in and out. The
    // backdrop is itself a button, so a tap on it closes the hint.
    hint_backdrop_menu =
        addButton(this, "Complete_PopupBg.png", kParked, 9000, [this] { fun_Hint_BlackAction(); }).menu;
    hint_sprite = KivImage::imageAdd(this, config.hint_image_file, kParked.x, kParked.y, 10000);
    hint_label = addLabel(this, config.hint_text, kMainFont, config.hint_font_size, kParked, 10001);
    hint_label->setAlignment(engine::Alignment::Centre);
    hint_label->setBox({500, 130});
    hint_label->setTextColour({105, 10, 215});
    hint_label->setOutline(engine::kWhite, 2);

    // The hint opens by itself only while its flag is 0. The help button opens it whatever the
    // flag says.
    if (game.*config.hint_flag != 0) return;
    game.*config.hint_flag = 1;
    showHint();
}

void LevelFrame::showHint() {
    place(hint_sprite, kCentre);
    place(hint_backdrop_menu, kCentre);
    place(hint_label, {kCentre.x, config.hint_label_y});
    enableMenus(kHelpMenu | kPauseMenu, false);
    if (config.hint_locked_menus & kControlMenus) {
        for (Menu* menu : control_menus) {
            // Only menus that were enabled are noted, so closeHint does not wake a control that
            // the level had switched off itself.
            if (menu->isEnabled()) controls_put_to_sleep.push_back(menu);
            menu->setEnabled(false);
        }
    }
}

void LevelFrame::closeHint() {
    park(hint_sprite);
    park(hint_backdrop_menu);
    park(hint_label);
    enableMenus(kHelpMenu | kPauseMenu, true);
    for (Menu* menu : controls_put_to_sleep) menu->setEnabled(true);
    // Emptied so that the next closing does not enable menus left over from this one.
    controls_put_to_sleep.clear();
}

void LevelFrame::showHelp() {
    KivSound::playEffect(kClickSound);
    runInstead(help_item, buttonPulse());
    game.*config.hint_flag = 10;
    showHint();
}

void LevelFrame::fun_HelpAction() {
    showHelp();
    KivTimer::KivPauseSchedulerAndActions(this);
    // The level is paused at this point, so playGoesOn waits until fun_Hint_BlackAction resumes
    // it.
    callPlayGoesOnLater();
}

void LevelFrame::fun_Hint_BlackAction() {
    KivTimer::KivResumeSchedulerAndActions(this);
    closeHint();
}

// Pause and back key

void LevelFrame::fun_Pause1Action() {
    // A second press while a pause is already under way finds the flag at 1 and does nothing.
    if (std::exchange(game.Game_pause, 1) != 0) return;
    KivSound::playEffect(kClickSound);
    saveScreenshot();
    runInstead(pause_item, buttonPulse());
    pushPauseCallback();
}

void LevelFrame::Main_Pause_Method() {
    if (std::exchange(game.Game_pause, 1) != 0) return;
    saveScreenshot();
    KivSound::playEffect(kClickSound);
    // Here the pause screen is pushed only when the button's pulse has ended; fun_Pause1Action
    // pushes it at once.
    runInstead(pause_item, buttonPulse(), engine::call([this] { pushPauseCallback(); }));
}

void LevelFrame::pushPauseCallback() {
    KivNavigation::pushView(PauseScreen::scene());
    callPlayGoesOnLater();
}

void LevelFrame::callPlayGoesOnLater() {
    // After the end of a run there is no play to go on with.
    if (!run_finished) KivTimer::KivScheduleOnce(this, &LevelFrame::playGoesOn, 0);
}

void LevelFrame::saveScreenshot() {
    releaseUnusedPictures();
    // The picture is taken of the parent, not of this layer alone, so the level must already have
    // one.
    const engine::Image picture = engine::Engine::current().snapshot(*parent());
    engine::files().save("Image_Save.png", [&](const std::filesystem::path& file) { picture.savePng(file); });
}

void LevelFrame::fun_BackKeyAction() {
    // If another way out has been chosen first, the back key does nothing.
    ways_out.take([this] {
        game.Game_pause = 0;  // a pause screen that was still on its way never comes
        stopActions();
        KivSound::stopAllEffects();
        // Without this the clock could still run out and add the complete screen during the half
        // second of the fade.
        KivTimer::KivUnscheduleAllSelectors(this);
        fadeToScene(LevelScreen::scene(), 0.5f);
    });
}
