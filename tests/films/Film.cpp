#include "tests/films/Film.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/scene/Particles.h"

namespace {

constexpr int kStepsPerLook = kStepsPerSecond / 4;

std::string className(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string plain = status == 0 ? name.get() : type.name();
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

/// What it shows, in words: its class and its picture or text.
std::string whatIs(const Node& node) {
    const std::string kind = className(typeid(node));
    if (const auto* label = dynamic_cast<const Label*>(&node)) return kind + ' ' + inQuotes(label->text());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return kind + ' ' + inQuotes(sprite->file());
    return kind;
}

std::string hex(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

/// Where and how it shows, apart from what: the parts that a quarter-second look compares.
std::string howIs(const Node& node) {
    const Rect box = Driver::boxOnScreen(&node);
    std::string how = std::to_string(std::lround((box.left + box.right) / 2)) + ',' +
                      std::to_string(std::lround((box.bottom + box.top) / 2)) + ' ' +
                      std::to_string(std::lround(box.width())) + 'x' +
                      std::to_string(std::lround(box.height()));
    if (node.colour() != engine::kWhite) how += " tint " + hex(node.colour());
    if (node.opacity() != 255) how += " opacity " + std::to_string(node.opacity());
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

void collect(const Node& node, std::vector<const Node*>& found) {
    node.inDrawingOrder([&](const Node& child) { collect(child, found); },
                        [&] {
                            if (draws(node) && Driver::isShown(&node)) found.push_back(&node);
                        });
}

}  // namespace

struct Film::Seen {
    std::weak_ptr<const Node> node;
    int name = 0;
    std::string what;
    std::string how;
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
    photos_.push_back({name, screenshot().halved().halved().halved()});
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
        write("scene " + sceneName_);
        for (auto& [node, seen] : seen_) {
            seen.showing = false;
            seen.how.clear();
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

    std::vector<const Node*> showing;
    if (scene) collect(*scene, showing);
    const std::set<const Node*> showsNow(showing.begin(), showing.end());

    // By name, since the map's own order is where the nodes happen to live in memory.
    std::map<int, std::string> vanished;
    for (auto entry = seen_.begin(); entry != seen_.end();) {
        Seen& seen = entry->second;
        const bool gone = seen.node.expired();
        if (seen.showing && (gone || !showsNow.contains(entry->first))) {
            vanished[seen.name] = seen.what;
            seen.showing = false;
            seen.how.clear();
        }
        entry = gone ? seen_.erase(entry) : std::next(entry);
    }
    for (const auto& [name, what] : vanished) write("- #" + std::to_string(name) + ' ' + what);

    for (const Node* node : showing) {
        auto [entry, isNew] = seen_.try_emplace(node);
        Seen& seen = entry->second;
        if (isNew) {
            seen.node = node->weak_from_this();
            seen.name = nextName_++;
        }
        const std::string what = whatIs(*node);
        if (!seen.showing) {
            write("+ #" + std::to_string(seen.name) + ' ' + what);
        } else if (what != seen.what) {
            write("~ #" + std::to_string(seen.name) + ' ' + what);
        }
        seen.what = what;
        seen.showing = true;
    }

    if (!wholeLook) return;
    std::string under = "ground";
    for (const Node* node : showing) {
        Seen& seen = seen_.at(node);
        const std::string how = howIs(*node) + " over " + under;
        if (how != seen.how) write('#' + std::to_string(seen.name) + ' ' + how);
        seen.how = how;
        under = '#' + std::to_string(seen.name);
    }
}
