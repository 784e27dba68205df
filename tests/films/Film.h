#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Player.h"

/// Names nodes for as long as they live: a node is called by its stem while it is the only one of that stem
/// in its scene, and a later one by the stem and the first number from 2 that no other of them holds. So
/// between two takes of a film, a node's name differs only where one of its stem came, went or moved before
/// it.
class NodeNames {
public:
    /// The node's name, given at the first asking.
    const std::string& of(const Node& node, const std::string& stem);
    /// Frees the names of the nodes that are gone, for others to take.
    void forgetTheGone();

private:
    struct Held {
        std::weak_ptr<const Node> node;
        const Node* scene;
        std::string stem;
        int number;
        std::string name;
    };
    using Entry = std::map<const Node*, Held>::iterator;

    Entry release(Entry entry);

    std::map<const Node*, Held> held_;
    std::map<std::pair<const Node*, std::string>, std::set<int>> taken_;
};

/// A short scripted play of the whole game, recorded as plain text, one fact a line, in the order they
/// happen. Each fact is shown here by an example, and said in words under it:
///
///     12.350 scene LevelScreen through black 0.5 s
///         The scene that runs now, by the class of its layer, and how it comes in where it does not come
///         at once: through black, or cross-faded from the last.
///     12.350 + #mouse_eye:2 Sprite "mouse_eye.png" in Character:2
///         A node starts to show, and the group of the game's own that holds it, such as a mouse or a
///         level: the second of that class in the scene here. The node's name stands for it from here on.
///     12.350 ~ #mouse_eye:2 Sprite "mouse_blink.png"
///         Its picture or text changed.
///     12.350 - #mouse_eye:2 Sprite "mouse_blink.png"
///         It shows no more, or is gone. A particle system shows while it has particles in the air.
///     12.350 sound "splash on ratty.mp3"
///         An effect starts, "looped" where it plays until stopped; "stop" names one that the game stops,
///         or all.
///     12.350 music "BGM.mp3"
///         And the music, and the volumes.
///     12.500 #mouse_eye:2 512,300 20x20 tint ff2846 opacity 128 turned 12 mirrored
///         A look, every quarter second, at each node that shows: the middle and size of its box on the
///         screen in whole points and, where they are not plain, the colour and opacity that it is drawn
///         with, its own times any that a group above passes down; the degrees that it is turned
///         clockwise; whether its picture is mirrored, by its own flag or by a negative scale; a label's
///         text colour and outline, and its width; how full a bar is; the particles in the air. A node
///         whose look is what it was at the last look is left out.
///     12.500 #mouse_eye:2 over #mouse_face
///         And the node drawn just under it, or "ground", where that is not what it was at the last look.
///     12.517 > tap the pink mouse
///         What the script does next.
///
/// A node is named by what it first showed: its picture or particles' recipe without the file's ending, or
/// the first words of its text in quotes, such as #"Game_Paused". While another of that name lives in the
/// scene, a later one takes the first free number from 2, as #mouse_eye:2 here, and it keeps its name for
/// life. A node that comes, goes or is drawn elsewhere thus renames none but the later ones of its own
/// picture. The facts of one look go by the nodes' names, not by the order in which they are drawn, so that
/// a node drawn earlier or later changes only what it and its neighbours are drawn over.
///
/// Times are seconds of game time since the film started rolling.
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

    void look(bool wholeLook);
    void write(const std::string& fact);
    void listen();
    std::string now() const;

    bool rolling_ = false;
    long steps_ = 0;
    std::map<const Node*, Seen> seen_;
    NodeNames names_;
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
