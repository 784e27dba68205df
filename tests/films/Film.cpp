#include "tests/films/Film.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <sstream>

#include "engine/scene/Menu.h"
#include "engine/scene/Particles.h"

namespace {

constexpr int kStepsPerLook = kStepsPerSecond / 4;

std::string className(const std::type_info& type) {
    std::string plain = Player::typeName(type);
    if (plain.starts_with("engine::")) plain.erase(0, 8);
    return plain;
}

std::string inQuotes(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + '"';
}

/// Whether the node draws something of its own: the rest only group and place what does.
bool draws(const Node& node) {
    return dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node) ||
           dynamic_cast<const engine::Particles*>(&node) || dynamic_cast<const engine::GradientLayer*>(&node);
}

/// What it shows, in words: its class and its picture, text or recipe.
std::string whatIs(const Node& node) {
    const std::string kind = className(typeid(node));
    if (const auto* label = dynamic_cast<const Label*>(&node)) return kind + ' ' + inQuotes(label->text());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return kind + ' ' + inQuotes(sprite->file());
    if (const auto* particles = dynamic_cast<const engine::Particles*>(&node))
        return kind + ' ' + inQuotes(particles->file());
    return kind;
}

/// What a node is known by: its picture or recipe without the file's ending, the first words of its text as
/// it first showed, in quotes, or else its class. It has no spaces, so that it reads as one word of a fact.
std::string stemOf(const Node& node) {
    std::string file;
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        std::string words;
        std::istringstream text(label->text());
        for (std::string word; words.size() < 10 && text >> word;) words += (words.empty() ? "" : "_") + word;
        return '"' + words + '"';
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) file = sprite->file();
    if (const auto* particles = dynamic_cast<const engine::Particles*>(&node)) file = particles->file();
    if (file.empty()) return className(typeid(node));
    std::string stem = std::filesystem::path(file).stem().string();
    std::ranges::replace(stem, ' ', '_');
    return stem;
}

/// The group of the game's own that holds the node, such as a mouse or a level: the engine's groups and the
/// menus that hold buttons say nothing of what a node is part of.
const Node* ownerOf(const Node& node) {
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (!Player::typeName(typeid(*up)).starts_with("engine::") && !dynamic_cast<const engine::Menu*>(up))
            return up;
    }
    return nullptr;
}

const Node& sceneOf(const Node& node) {
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    return *root;
}

std::string hex(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

/// The colour and opacity that the node is drawn with: its own, times those of the groups above it that
/// pass theirs down, as a menu does to its buttons.
Colour drawnTint(const Node& node) {
    Colour tint{node.colour().red, node.colour().green, node.colour().blue, node.opacity()};
    for (const Node* up = node.parent(); up && up->tintsChildren(); up = up->parent())
        tint = tint * Colour{up->colour().red, up->colour().green, up->colour().blue, up->opacity()};
    return tint;
}

/// A particle system has no size: it shows while it has particles in the air.
bool shows(const Node& node) {
    if (const auto* particles = dynamic_cast<const engine::Particles*>(&node)) {
        return particles->aliveCount() > 0 && Driver::isVisibleThroughout(&node) && drawnTint(node).alpha > 0;
    }
    return Driver::isShown(&node);
}

/// How the node's picture stands on the screen, where that is not upright and the right way round: turned
/// by so many degrees clockwise, and mirrored left to right, by its own flag or by a negative scale.
std::string standing(const Node& node) {
    const Vec2 origin = node.toScreen({0, 0});
    const Vec2 across = node.toScreen({1, 0}) - origin;
    const Vec2 up = node.toScreen({0, 1}) - origin;
    const bool flipped = across.x * up.y - across.y * up.x < 0;
    const Vec2 right = flipped ? Vec2{-across.x, -across.y} : across;
    long turn = std::lround(-std::atan2(right.y, right.x) * 180 / std::numbers::pi);
    if (turn == -180) turn = 180;
    std::string how = turn != 0 ? " turned " + std::to_string(turn) : "";
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (flipped != (sprite && sprite->isMirrored())) how += " mirrored";
    return how;
}

std::string number(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

/// Where and how it shows, apart from what: the parts that a quarter-second look compares.
std::string howIs(const Node& node) {
    const Rect box = Driver::boxOnScreen(&node);
    std::string how = std::to_string(std::lround((box.left + box.right) / 2)) + ',' +
                      std::to_string(std::lround((box.bottom + box.top) / 2)) + ' ' +
                      std::to_string(std::lround(box.width())) + 'x' +
                      std::to_string(std::lround(box.height()));
    const Colour tint = drawnTint(node);
    if (Colour{tint.red, tint.green, tint.blue} != engine::kWhite) how += " tint " + hex(tint);
    if (tint.alpha != 255) how += " opacity " + std::to_string(tint.alpha);
    how += standing(node);
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        const engine::TextStyle& style = label->style();
        if (style.colour != engine::kWhite) how += " text " + hex(style.colour);
        if (style.outlineWidth > 0)
            how += " outline " + hex(style.outlineColour) + ' ' + number(style.outlineWidth);
    }
    if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&node)) {
        how += " filled " + std::to_string(std::lround(bar->percentage())) + '%';
    }
    if (const auto* particles = dynamic_cast<const engine::Particles*>(&node)) {
        how += " particles " + std::to_string(particles->aliveCount());
    }
    return how;
}

std::string sceneName(const Scene* scene) {
    if (!scene) return "none";
    if (scene->children().empty()) return "empty";
    const Node& layer = *scene->children().front();
    return className(typeid(layer));
}

/// How the scene came in, where it did not come at once.
std::string arrival() {
    const std::optional<engine::Transition> arriving = engine::scenes().arriving();
    if (!arriving) return "";
    const bool black = arriving->kind == engine::Transition::Kind::FadeThroughBlack;
    return (black ? " through black " : " cross-faded ") + number(arriving->seconds) + " s";
}

void collect(const Node& node, std::vector<const Node*>& found) {
    node.inDrawingOrder([&](const Node& child) { collect(child, found); },
                        [&] {
                            if (draws(node) && shows(node)) found.push_back(&node);
                        });
}

}  // namespace

const std::string& NodeNames::of(const Node& node, const std::string& stem) {
    const auto found = held_.find(&node);
    if (found != held_.end() && !found->second.node.expired()) return found->second.name;
    if (found != held_.end()) release(found);
    Held held{node.weak_from_this(), &sceneOf(node), stem, 1, ""};
    std::set<int>& taken = taken_[{held.scene, stem}];
    while (taken.contains(held.number)) ++held.number;
    taken.insert(held.number);
    held.name = held.number == 1 ? stem : stem + ':' + std::to_string(held.number);
    return held_.insert_or_assign(&node, std::move(held)).first->second.name;
}

void NodeNames::forgetTheGone() {
    for (auto entry = held_.begin(); entry != held_.end();)
        entry = entry->second.node.expired() ? release(entry) : std::next(entry);
}

NodeNames::Entry NodeNames::release(Entry entry) {
    const auto taken = taken_.find({entry->second.scene, entry->second.stem});
    taken->second.erase(entry->second.number);
    if (taken->second.empty()) taken_.erase(taken);
    return held_.erase(entry);
}

struct Film::Seen {
    std::weak_ptr<const Node> node;
    /// What the record calls it, from what it shows: see `NodeNames`.
    std::string name;
    std::string what;
    std::string how;
    std::string under;
    bool showing = false;
};

Film::Film() {
    stepper = [this] {
        listen();
        engine::Engine::current().step();
        if (!rolling_) return;
        ++steps_;
        listen();
        look(steps_ % kStepsPerLook == 0);
    };
}

Film::~Film() = default;

void Film::roll() {
    rolling_ = true;
    steps_ = 0;
    seen_.clear();
    names_ = {};
    scene_ = nullptr;
    music_.clear();
    volumes_.reset();
    listen();
    look(true);
}

void Film::rollInLevel(int level, std::uint32_t seed) {
    start(seed);
    openFromStrip(level);
    roll();
    wait(1);
}

void Film::waitForThePopup() {
    waitUntil([this] { return isComplete(); }, 40);
    say("the popup");
    wait(2.5);
    photo("popup");
}

void Film::askForHelp() {
    tap(level().help_item);
    wait(1.5);
    closeHint();
}

void Film::pauseAndResume() {
    tap(level().pause_item);
    wait(1);
    press("pause_PLay.png");
}

void Film::say(const std::string& what) { write("> " + what); }

void Film::photo(const std::string& name) {
    Photo taken{name, screenshot().halved().halved().halved(), engine::designSize(), lines_.size(), {}};
    std::vector<const Node*> showing;
    if (const Scene* scene = engine::scenes().running()) collect(*scene, showing);
    for (const Node* node : showing) {
        const auto seen = seen_.find(node);
        if (seen != seen_.end() && seen->second.showing)
            taken.showing.emplace_back(seen->second.name, Driver::boxOnScreen(node));
    }
    photos_.push_back(std::move(taken));
    write("photo " + name);
}

std::string Film::now() const {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(steps_) / kStepsPerSecond);
    return text;
}

void Film::write(const std::string& fact) {
    if (!rolling_) return;
    lines_.push_back(now() + ' ' + fact);
    if (onLine) onLine(lines_.size() - 1);
}

/// What the film hangs on an engine's sound, beside what the driver hangs there; by its type the film knows
/// an engine that it hears already.
struct Film::Ear {
    Film* film;
    std::function<void(const std::string&, bool)> earlier;

    void operator()(const std::string& file, bool loop) const {
        if (earlier) earlier(file, loop);
        film->write("sound " + inQuotes(file) + (loop ? " looped" : ""));
    }
};

void Film::listen() {
    engine::Audio& audio = engine::audio();
    if (audio.onEffect.target<Ear>()) return;
    audio.onEffect = Ear{this, audio.onEffect};
    audio.onStop = [this, earlier = audio.onStop](const std::string& file) {
        if (earlier) earlier(file);
        write("stop " + (file == "all" ? file : inQuotes(file)));
    };
}

void Film::look(bool wholeLook) {
    const Scene* scene = engine::scenes().running();
    if (const std::string name = sceneName(scene); scene != scene_ || name != sceneName_) {
        // A new scene shows all that it has: its nodes are written afresh, and those of the last go unsaid.
        scene_ = scene;
        sceneName_ = name;
        write("scene " + sceneName_ + arrival());
        for (auto& [node, seen] : seen_) {
            seen.showing = false;
            seen.how.clear();
            seen.under.clear();
        }
        wholeLook = true;
    }

    const engine::Audio& audio = engine::audio();
    if (audio.music() != music_) write("music " + inQuotes(music_ = audio.music()));
    const std::pair volumes{audio.effectsVolume(), audio.musicVolume()};
    if (volumes != volumes_) {
        volumes_ = volumes;
        char text[48];
        std::snprintf(text, sizeof text, "volume effects %.2f music %.2f", volumes.first, volumes.second);
        write(text);
    }

    names_.forgetTheGone();
    std::vector<const Node*> showing;
    if (scene) collect(*scene, showing);
    const std::set<const Node*> showsNow(showing.begin(), showing.end());

    // The facts of one moment go by the names of their nodes, not by where the nodes are drawn, so that a
    // node drawn elsewhere changes only what it is drawn over; and not as the map holds them either, since
    // that is where the nodes happen to live in memory.
    std::multimap<std::string, std::string> vanished;
    for (auto entry = seen_.begin(); entry != seen_.end();) {
        Seen& seen = entry->second;
        const bool gone = seen.node.expired();
        if (seen.showing && (gone || !showsNow.contains(entry->first))) {
            vanished.emplace(seen.name, "- " + seen.name + ' ' + seen.what);
            seen.showing = false;
            seen.how.clear();
            seen.under.clear();
        }
        entry = gone ? seen_.erase(entry) : std::next(entry);
    }
    for (const auto& [key, fact] : vanished) write(fact);

    std::multimap<std::string, std::string> shown;
    for (const Node* node : showing) {
        auto [entry, isNew] = seen_.try_emplace(node);
        Seen& seen = entry->second;
        if (isNew) {
            seen.node = node->weak_from_this();
            seen.name = '#' + names_.of(*node, stemOf(*node));
        }
        const std::string what = whatIs(*node);
        if (!seen.showing) {
            const Node* owner = ownerOf(*node);
            shown.emplace(seen.name,
                          "+ " + seen.name + ' ' + what +
                              (owner ? " in " + names_.of(*owner, className(typeid(*owner))) : ""));
        } else if (what != seen.what) {
            shown.emplace(seen.name, "~ " + seen.name + ' ' + what);
        }
        seen.what = what;
        seen.showing = true;
    }
    for (const auto& [key, fact] : shown) write(fact);

    if (!wholeLook) return;
    std::multimap<std::string, std::string> looks;
    std::string under = "ground";
    for (const Node* node : showing) {
        Seen& seen = seen_.at(node);
        const std::string& name = seen.name;
        if (const std::string how = howIs(*node); how != seen.how)
            looks.emplace(name, name + ' ' + (seen.how = how));
        if (under != seen.under) looks.emplace(name, name + " over " + (seen.under = under));
        under = name;
    }
    for (const auto& [key, fact] : looks) write(fact);
}
