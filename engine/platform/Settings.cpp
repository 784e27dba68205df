#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

template <class Result>
Result check(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor_(check(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    ~OpenFile() { close(descriptor_); }
    OpenFile(const OpenFile&) = delete;

    void writeAll(std::string_view text) const {
        while (!text.empty()) text.remove_prefix(check(write(descriptor_, text.data(), text.size())));
    }
    void sync() const { check(fsync(descriptor_)); }

    /// All of a regular file of at most `most` bytes.
    std::string readAll(std::size_t most) const {
        struct stat about {};
        check(fstat(descriptor_, &about));
        // A pipe would keep the start waiting for ever, and a device may never end.
        if (!S_ISREG(about.st_mode)) throw std::runtime_error("it is not a file");
        std::string text;
        text.reserve(std::min(static_cast<std::size_t>(about.st_size), most));
        for (char block[1 << 16];;) {
            const auto got = static_cast<std::size_t>(check(read(descriptor_, block, sizeof block)));
            if (got == 0) return text;
            if (text.size() + got > most) throw std::runtime_error("it is larger than any settings file");
            text.append(block, got);
        }
    }

private:
    int descriptor_;
};

void replaceDurably(const fs::path& file, const std::string& text) {
    const fs::path draft = file.string() + ".new";
    const OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.writeAll(text);
    out.sync();
    fs::rename(draft, file);
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

constexpr auto kReplaceBadText = json::error_handler_t::replace;

/// One setting a line, as a person would read and edit it. A value that nests keeps to its line as well:
/// indenting what lies inside it would make the file grow with the square of its depth.
std::string textOf(const json& values) {
    if (values.empty()) return "{}\n";
    std::string text = "{\n";
    for (const auto& [key, value] : values.get_ref<const json::object_t&>()) {
        if (text.size() > 2) text += ",\n";
        text += "  " + json(key).dump(-1, ' ', false, kReplaceBadText) + ": " +
                value.dump(-1, ' ', false, kReplaceBadText);
    }
    return text + "\n}\n";
}

/// Whether lists and objects nest more than `most` deep in `value`. Found without recursion, since the
/// value may nest deeper than the stack would take.
bool nestsDeeper(const json& value, int most) {
    std::vector<std::pair<const json*, int>> open{{&value, 0}};
    while (!open.empty()) {
        const auto [next, depth] = open.back();
        open.pop_back();
        if (!next->is_structured()) continue;
        if (depth == most) return true;
        for (const json& inner : *next) open.emplace_back(&inner, depth + 1);
    }
    return false;
}

}  // namespace

Settings::Settings(fs::path file) : file_(std::move(file)), values_(std::make_unique<json>(json::object())) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;
    std::string text;
    try {
        text = OpenFile(file_, O_RDONLY | O_NONBLOCK).readAll(kLargestFile);
        json stored = json::parse(text);
        if (!stored.is_object()) {
            moveAside("it is not a JSON object");
            return;
        }
        *values_ = std::move(stored);
    } catch (const std::exception& error) {
        moveAside(error.what());
        return;
    }
    dropTooDeep(text);
}

Settings::~Settings() = default;

fs::path Settings::asidePath() const {
    std::error_code ignored;
    fs::path aside = file_.string() + ".broken";
    for (int n = 2; fs::exists(aside, ignored); ++n) aside = file_.string() + ".broken" + std::to_string(n);
    return aside;
}

void Settings::moveAside(const char* reason) {
    std::error_code error;
    const fs::path aside = asidePath();
    fs::rename(file_, aside, error);
    const std::string outcome = error ? "cannot be moved aside" : "is kept as " + aside.filename().string();
    log("Starting on default settings: %s cannot be read (%s) and %s", file_.c_str(), reason,
        outcome.c_str());
}

void Settings::dropTooDeep(const std::string& stored) {
    // Writing such a value would recurse once for each level, and overflow the stack.
    std::vector<std::string> dropped;
    for (const auto& [key, value] : values_->get_ref<const json::object_t&>()) {
        if (nestsDeeper(value, kDeepest)) dropped.push_back(key);
    }
    if (dropped.empty()) return;
    for (const std::string& key : dropped) values_->erase(key);

    // A copy, where a torn file is moved: the file stays in place, scores and all, until the flush below
    // replaces it.
    std::string outcome;
    try {
        const fs::path aside = asidePath();
        replaceDurably(aside, stored);
        outcome = "the file as it was is kept as " + aside.filename().string();
    } catch (const std::exception& error) {
        outcome = std::string("the file as it was cannot be kept (") + error.what() + ")";
    }
    log("Dropping %zu settings from %s that nest too deep to keep, such as \"%.40s\"; %s", dropped.size(),
        file_.c_str(), dropped.front().c_str(), outcome.c_str());
    changed_ = true;
    flush();
}

const json& Settings::get(const std::string& key) const {
    static const json kNothing;
    const auto found = values_->find(key);
    return found == values_->end() ? kNothing : *found;
}

bool Settings::getBool(const std::string& key) const { return get(key) == true; }

int Settings::getInt(const std::string& key) const {
    const json& value = get(key);
    using Limits = std::numeric_limits<int>;
    const bool fits = value.is_number_integer() && value.get<double>() >= Limits::min() &&
                      value.get<double>() <= Limits::max();
    return fits ? value.get<int>() : 0;
}

float Settings::getFloat(const std::string& key) const {
    return get(key).is_number() ? get(key).get<float>() : 0;
}

std::string Settings::getString(const std::string& key) const {
    return get(key).is_string() ? get(key).get<std::string>() : "";
}

void Settings::set(const std::string& key, const json& value) {
    // Numbers compare equal across types, and 1.0 would not read back as the whole number 1.
    if (get(key) == value && get(key).is_number_float() == value.is_number_float()) return;
    (*values_)[key] = value;
    changed_ = true;
}

void Settings::setBool(const std::string& key, bool value) { set(key, value); }
void Settings::setInt(const std::string& key, int value) { set(key, value); }
void Settings::setFloat(const std::string& key, float value) { set(key, value); }
void Settings::setString(const std::string& key, const std::string& value) { set(key, value); }

void Settings::flush() {
    if (!changed_) return;
    try {
        replaceDurably(file_, textOf(*values_));
        changed_ = false;
    } catch (const std::exception& error) {
        log("Cannot save %s: %s", file_.c_str(), error.what());
    }
}

}  // namespace engine
