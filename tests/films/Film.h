#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/Player.h"

/// A short scripted play of the whole game, recorded as plain text, one fact a line, in the order they
/// happen. Each fact is shown here by an example, and said in words under it:
///
///     12.350 scene LevelScreen through black 0.5 s
///         The scene that runs now, by the class of its layer, and how it comes in where it does not come
///         at once: through black, or cross-faded from the last.
///     12.350 + #41 Sprite "Mouse_Eye.png" in Character:2
///         A node starts to show, and the group of the game's own that holds it, such as a mouse or a
///         level: the second of that class in the scene here. #41 names the node from here on.
///     12.350 ~ #41 Sprite "Mouse_Blink.png"
///         Its picture or text changed.
///     12.350 - #41 Sprite "Mouse_Blink.png"
///         It shows no more, or is gone. A particle system shows while it has particles in the air.
///     12.350 sound "splash on ratty.mp3"
///         An effect starts, "looped" where it plays until stopped; "stop" names one that the game stops,
///         or all.
///     12.350 music "BGM.mp3"
///         And the music, and the volumes.
///     12.500 #41 512,300 20x20 tint ff2846 opacity 128 turned 12 mirrored
///         A look, every quarter second, at each node that shows: the middle and size of its box on the
///         screen in whole points and, where they are not plain, the colour and opacity that it is drawn
///         with, its own times any that a group above passes down; the degrees that it is turned
///         clockwise; whether its picture is mirrored, by its own flag or by a negative scale; a label's
///         text colour and outline, and its width; how full a bar is; the particles in the air. A node
///         whose look is what it was at the last look is left out.
///     12.500 #41 over #40
///         And the node drawn just under it, or "ground", where that is not what it was at the last look.
///     12.517 > tap the pink mouse
///         What the script does next.
///
/// Times are seconds of game time since the film started rolling. The facts of one look go in the order of
/// the pictures and texts of their nodes, not in the order in which the nodes are drawn, so that a node drawn
/// earlier or later changes only what it and its neighbours are drawn over.
class Film : public Player {
public:
    Film();
    ~Film();

    /// Starts the record; everything before is set-up that the record leaves out.
    void roll();
    /// Launches with that seed, goes to the level through the strip and rolls once its hint has been up a
    /// second. The screens have a film of their own, so a level's film starts in the level.
    void rollInLevel(int level, std::uint32_t seed);
    /// Waits for time-up, and for the popup to rise over the level, and takes its photo.
    void waitForThePopup();
    /// Opens the level's help card, lets it stand a moment and closes it, as a child who asked and
    /// understood.
    void askForHelp();
    /// Opens the pause screen, lets it stand a second and resumes.
    void pauseAndResume();
    /// Writes what the script does next into the record, so that a difference reads in its place.
    void say(const std::string& what);
    /// A small screenshot, kept beside the record and compared with a tolerance.
    void photo(const std::string& name);

    const std::vector<std::string>& record() const { return lines_; }
    struct Photo {
        std::string name;
        engine::Image image;
        /// The screen that the picture covers whole, in points.
        engine::Size screen;
        /// The line of the record that says that it was taken.
        std::size_t line = 0;
        /// What showed as it was taken, in drawing order: each node by its name, and its box on the screen.
        std::vector<std::pair<std::string, Rect>> showing;
    };
    const std::vector<Photo>& photos() const { return photos_; }

    /// Called with the index of each new line as it is written; a film that is compared as it plays uses this
    /// to take a screenshot at the moment it first differs.
    std::function<void(std::size_t)> onLine;

private:
    struct Seen;
    struct Ear;
    class Names;

    void look(bool wholeLook);
    void write(const std::string& fact);
    void listen();
    std::string now() const;

    bool rolling_ = false;
    long steps_ = 0;
    int nextName_ = 1;
    std::map<const Node*, Seen> seen_;
    std::unique_ptr<Names> names_;
    const Scene* scene_ = nullptr;
    std::string sceneName_;
    std::string music_;
    std::optional<std::pair<float, float>> volumes_;
    std::vector<std::string> lines_;
    std::vector<Photo> photos_;
};

/// A film: its name, which names its golden files too, and its script.
struct Reel {
    const char* name;
    void (*script)(Film&);
};

inline void PrintTo(const Reel& reel, std::ostream* out) { *out << reel.name; }
