/*
 * Plays the game by sending touches and keys to a Linux host, and records what the game does in
 * answer. `launch` makes that host, so it has to come before any touch; `openLevel` and
 * `openFromStrip` see to it themselves. Lifted fingers and the back key pass through `record`,
 * which pairs each with the effects started during the call.
 */
#include "tests/support/Player.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>

#include "Classes/app/HomeScreen.h"
#include "Classes/app/LevelScreen.h"

namespace {

desktop::Fingers::Name nameOf(int finger) { return {1, finger}; }

}  // namespace

class Player::RecordingHost final : public desktop::LinuxHost {
public:
    RecordingHost(Player& player, std::uint32_t seed)
        : LinuxHost({packFolder(), player.data.path(), seed}, headlessWindow()), player_(player) {}

    void call(const engine::HostCall& call) override {
        player_.hostCalls.push_back(call.argument ? call.method + " " + *call.argument : call.method);
        LinuxHost::call(call);
    }
    // Not passed on, so no page opens on the machine that runs the tests.
    void openUrl(const std::string& url) override { player_.openedUrls.push_back(url); }

private:
    Player& player_;
};

Player::Player() = default;
Player::~Player() = default;

void Player::require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::string Player::typeName(const std::type_info& type) {
    int status = 0;
    // `__cxa_demangle` allocates with `malloc`, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : type.name();
}

std::set<std::string> Player::missingAssets() const {
    std::set<std::string> missing = missedEarlier_;
    if (host_) missing.insert(engine::files().failures().begin(), engine::files().failures().end());
    return missing;
}

void Player::forgetRecords() {
    sounds.clear();
    cutShort.clear();
    logLines.clear();
    presses.clear();
    hostCalls.clear();
    openedUrls.clear();
}

void Player::launch(std::uint32_t seed) {
    // The order matters: failures are read while the old host still stands, that host goes before
    // the new one is made, and the callbacks are set before the launch so that its first effects
    // are recorded.
    missedEarlier_ = missingAssets();
    host_.reset();
    fingers_.clear();
    game = {};
    host_ = std::make_unique<RecordingHost>(*this, seed);
    listenToEngine();
    host_->launch();
}

void Player::start(std::uint32_t seed) {
    launch(seed);
    waitFor<HomeScreen>();
    wait(2);
}

void Player::settle() {
    waitUntil("the scene change to end", 2, [] { return !engine::scenes().isChanging(); });
}

void Player::openFromStrip(int level_number) {
    if (!host_) start();
    if (find<HomeScreen>()) {
        wait(2);
        press("pause_PLay.png");
        waitFor<LevelScreen>();
        wait(4);
    }
    tap(turnStripTo(level_number));
    waitFor<LevelFrame>(2);
}

const Sprite* Player::turnStripTo(int level_number, double settle) {
    waitFor<LevelScreen>();
    // `sprites` matches by prefix; the ".png" after the number keeps level 1 from matching level
    // 10. `at` throws if there is no such card.
    const Sprite* card = sprites(numbered("LVL_Level_%d.png", level_number)).at(0);
    for (int drags = 0; std::abs(centreOf(card).x - 512) > 1; ++drags) {
        require(drags < kLevelCount, "the strip does not turn");
        // A card right of the middle needs a drag to the left: `way` is -200, so the finger goes
        // from x 712 to 312.
        const float way = centreOf(card).x > 512 ? -200 : 200;
        drag({512 - way, 400}, {512 + way, 400});
        wait(settle);
    }
    return card;
}

void Player::openLevel(int level_number) {
    if (!host_) launch();
    settle();
    // Set before the level starts, so that the run comes up without its hint.
    game.*LevelFrameConfig::of(level_number).hint_flag = 1;
    sounds.clear();
    startLevel(level_number);
    waitFor<LevelFrame>(2);
}

void Player::record(std::optional<Vec2> lift, const std::function<void()>& press) {
    // Read before the press, which may itself start a scene change.
    const bool unheard = engine::scenes().isChanging() || engine::Engine::current().isPaused();
    // An index, since the vector may reallocate as it grows: with 3 effects before and 5 after,
    // the last two were heard.
    const std::size_t before = sounds.size();
    press();
    presses.push_back({lift, unheard, {sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end()}});
}

void Player::touchDown(Vec2 point, int finger) {
    fingers_[finger] = point;
    host_->fingers().down(nameOf(finger), point);
}

void Player::touchMove(Vec2 point, int finger) {
    // A finger that is not down is still reported to the host but not entered here, so lifting it
    // later records no press.
    if (fingers_.contains(finger)) fingers_[finger] = point;
    host_->fingers().move(nameOf(finger), point);
}

void Player::touchUp(int finger) {
    const auto lift = [&] { host_->fingers().up(nameOf(finger)); };
    // Taken out of the map first, and its last point becomes the recorded `lift`.
    const auto lifted = fingers_.extract(finger);
    if (lifted) record(lifted.mapped(), lift);
    else lift();
}

void Player::touchCancel(int finger) {
    // A cancelled touch leaves no entry in `presses`.
    fingers_.erase(finger);
    host_->fingers().cancel(nameOf(finger));
}

void Player::tap(Vec2 point) {
    constexpr int kTappingFinger = -1;  // leaves any finger that is being held alone
    touchDown(point, kTappingFinger);
    touchUp(kTappingFinger);
}

void Player::press(const std::string& file) {
    const std::vector<Sprite*> found = shown(file);
    require(!found.empty(), "not on screen: " + file);
    // `shown` keeps drawing order, so the last match is the topmost.
    tap(found.back());
}

void Player::drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    // From x 712 to 312 in 5 moves, the finger passes 632, 552, 472 and 392, with a step after
    // each move, and lifts only after the last step.
    for (int move = 1; move <= moves; ++move) {
        touchMove(from + (to - from) * (static_cast<float>(move) / moves));
        step();
    }
    touchUp();
}

void Player::pressBack() {
    record(std::nullopt, [] { engine::input().keyReleased(Key::Back); });
}

std::vector<Character*> Player::mice() const {
    std::vector<Character*> found = all<Character>();
    std::erase_if(found, [](const Character* mouse) { return !isShown(mouse->mouse_body); });
    return found;
}
