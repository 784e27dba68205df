#pragma once

#include <map>
#include <optional>
#include <typeinfo>

#include "Classes/app/CompleteScreen.h"
#include "Classes/character/Character.h"
#include "Classes/frame/LevelFrame.h"
#include "desktop/LinuxHost.h"
#include "tests/support/Driver.h"

/// Plays the real game through the real Linux host. Points are design points on the screen; `at` gives the
/// screen point for a point of a squeezed layer. What cannot be done throws, with the reason.
class Player : public Driver {
public:
    Player();
    ~Player();

    /// Launches the game as a new process would, on the same writable folder, and leaves it on the splash.
    void launch(std::uint32_t seed = 1);
    /// Launches, and waits until the home screen's buttons are all there.
    void start(std::uint32_t seed = 1);
    /// From the home screen or the strip, by touches: to that level, its fade over and its hint still up.
    void openFromStrip(int level_number);
    /// On the strip, drags it until that level's card stands in the middle, with `settle` seconds after each
    /// drag, and gives the card.
    const Sprite* turnStripTo(int level_number, double settle = 0.2);
    /// The short cut from anywhere: a fresh run of that level, its fade over and no hint up.
    void openLevel(int level_number);
    /// Until no scene change is under way.
    void settle();
    /// Until the running scene holds a `T` and has settled.
    template <class T>
    T& waitFor(double seconds = 60) {
        waitUntil("a " + typeName(typeid(T)) + " that has settled on screen", seconds,
                  [&] { return !engine::scenes().isChanging() && find<T>(); });
        return *find<T>();
    }

    // Touches take no time: step between them as the test needs.
    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    void touchUp(int finger = 0);
    void touchCancel(int finger = 0);
    void tap(Vec2 point);
    void tap(const Node* node) { tap(centreOf(node)); }
    void tap(const Character* mouse) { tap(centreOf(mouse->mouse_body)); }
    /// Taps the topmost picture of that name that shows.
    void press(const std::string& file);
    /// One step for each of its `moves`.
    void drag(Vec2 from, Vec2 to, int moves = 5);
    void pressBack();
    void closeHint() { press("Complete_PopupBg.png"); }
    static Vec2 at(Vec2 inLayer) { return {512 + (inLayer.x - 512) * 0.8f, inLayer.y}; }

    /// The running level.
    template <class T = LevelFrame>
    T& level() const {
        T* running = find<T>();
        require(running, "no such level is running");
        return *running;
    }
    bool isComplete() const { return find<CompleteScreen>() != nullptr; }
    /// The mice whose bodies show.
    std::vector<Character*> mice() const;

    /// A finger that came up, or the back key, and the effects that the game started at once in answer.
    struct Press {
        /// Where the finger was; nothing for the back key.
        std::optional<Vec2> lift;
        /// The game was changing scenes or in the background, and so took no notice.
        bool unheard;
        std::vector<std::string> heard;
    };
    /// Every press so far, whether the game took it or not.
    std::vector<Press> presses;

    desktop::LinuxHost& host() { return *host_; }
    /// What the game has asked of its host: "method", or "method argument".
    std::vector<std::string> hostCalls;
    std::vector<std::string> openedUrls;
    /// Of every launch so far.
    std::set<std::string> missingAssets() const;
    /// Empties the records above and the driver's, for a long run that reads none of them and would otherwise
    /// keep every press, effect, call and log line to its end.
    void forgetRecords();
    /// The class's name as it is written, namespaces and all.
    static std::string typeName(const std::type_info& type);

private:
    class RecordingHost;
    static void require(bool holds, const std::string& otherwise);

    /// Sends `press` to the game, and keeps it with what it started.
    void record(std::optional<Vec2> lift, const std::function<void()>& press);

    std::unique_ptr<desktop::LinuxHost> host_;
    /// Where each finger that is down was last.
    std::map<int, Vec2> fingers_;
    std::set<std::string> missedEarlier_;
};
