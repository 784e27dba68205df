#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/kit/Types.h"
#include "engine/Engine.h"
#include "tests/support/Headless.h"

/// Steps whichever engine is current by hand, and looks at what it shows, plays and logs.
class Driver {
public:
    Driver();
    ~Driver();

    void step(int steps = 1);
    void wait(double seconds) { step(stepsIn(seconds)); }
    /// Steps until `done` holds. False if it still does not after that much game time.
    bool waitUntil(const std::function<bool()>& done, double seconds = 60);
    /// Steps, or does `act` over and over, until `done` holds, and returns the steps that it took. If it
    /// still does not after that much game time, throws, saying how long it waited for `what`, so that a game
    /// that never gets there fails the test at once. An `act` that lets no time pass counts as a step, so
    /// that the wait ends all the same.
    int waitUntil(const std::string& what, double seconds, const std::function<bool()>& done,
                  const std::function<void()>& act = {});

    /// The running scene's nodes of that class, in drawing order, whether they show or not.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        visitNodes([&](Node& node) {
            if (T* match = dynamic_cast<T*>(&node)) found.push_back(match);
            return false;
        });
        return found;
    }
    /// The first of them, or null.
    template <class T>
    T* find() const {
        T* found = nullptr;
        visitNodes([&](Node& node) { return (found = dynamic_cast<T*>(&node)) != nullptr; });
        return found;
    }
    /// The sprites and buttons whose picture's name starts with `file`, whether they show or not.
    std::vector<Sprite*> sprites(const std::string& file) const;
    /// Those of them that are visible and reach onto the screen.
    std::vector<Sprite*> shown(const std::string& file) const;
    bool showsText(const std::string& text) const;
    static bool isShown(const Node* node);
    /// Whether it and every node that it stands under are visible, wherever they stand.
    static bool isVisibleThroughout(const Node* node);
    /// Whether `part` is `whole` or stands somewhere under it.
    static bool isPartOf(const Node* part, const Node* whole);
    /// False unless both are in the running scene.
    bool isDrawnOver(const Node* upper, const Node* lower) const;
    /// On the screen.
    static Vec2 centreOf(const Node* node) { return node->toScreen(node->size().centre()); }
    /// The box that its picture or text covers on the screen.
    static Rect boxOnScreen(const Node* node);

    engine::Image screenshot() { return engine::Engine::current().screenshot(); }
    void saveScreenshot(const std::filesystem::path& file) { screenshot().savePng(file); }

    /// Every effect that has been started, in order. Clear it at will.
    std::vector<std::string> sounds;
    int timesPlayed(const std::string& file) const;
    /// Every effect that the game stopped while it was still playing, in order. Clear it at will.
    std::vector<std::string> cutShort;
    std::vector<std::string> logLines;
    /// The writable folder.
    TempFolder data;

    /// Replaces the plain step, for a caller that wants to draw or time each one.
    std::function<void()> stepper;

protected:
    /// Call once for each new engine.
    void listenToEngine();

private:
    /// Of every step so far, whichever engine took it.
    long stepsTaken_ = 0;
    /// Each node of the running scene in drawing order, until `visit` says that it has seen enough. The mash
    /// looks for the level after every event, and the level is among the first nodes.
    void visitNodes(const std::function<bool(Node&)>& visit) const;
};
