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
/// indenting what lies inside it would make the file grow with the square of its depth. A store too large
/// for that is written on one line, and one too large for any settings file is not written at all: what
/// the store saves, the next run must read whole.
std::string textOf(const json& values) {
    if (values.empty()) return "{}\n";
    std::string text = "{\n";
    for (const auto& [key, value] : values.get_ref<const json::object_t&>()) {
        if (text.size() > 2) text += ",\n";
        text += "  " + json(key).dump(-1, ' ', false, kReplaceBadText) + ": " +
                value.dump(-1, ' ', false, kReplaceBadText);
    }
    text += "\n}\n";
    if (text.size() <= Settings::kLargestFile) return text;
    text = values.dump(-1, ' ', false, kReplaceBadText) + "\n";
    if (text.size() <= Settings::kLargestFile) return text;
    throw std::runtime_error("the settings have grown larger than any settings file, so the old file stays");
}

/// Builds the settings as the parser reads them, and leaves out each one whose value nests deeper than
/// `Settings::kDeepest`, without building what lies too deep: a file of brackets costs what any other file
/// of its size costs, and nothing is built that would take the stack to take apart.
class Reader {
public:
    explicit Reader(json& settings) : settings_(settings) {}

    /// The settings left out, in the order they were met.
    std::vector<std::string> dropped;

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(json::number_integer_t value) { return place(value); }
    bool number_unsigned(json::number_unsigned_t value) { return place(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return place(value); }
    bool string(json::string_t& value) { return place(std::move(value)); }
    bool binary(json::binary_t& value) { return place(json::binary(std::move(value))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& name) {
        if (depth_ == 1) setting_ = name;
        key_ = std::move(name);
        return true;
    }
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        throw error;
    }

private:
    /// The outermost value, the settings themselves, stands one deep.
    static constexpr int kDeepestOpen = Settings::kDeepest + 1;

    bool place(json value) {
        if (depth_ == 0) throw std::runtime_error("it is not a JSON object");
        if (!skipping_) into(std::move(value));
        return true;
    }

    json& into(json value) {
        json& parent = *open_.back();
        if (parent.is_array()) return parent.emplace_back(std::move(value));
        return parent[key_] = std::move(value);
    }

    bool open(json container) {
        if (++depth_ == 1) {
            if (!container.is_object()) throw std::runtime_error("it is not a JSON object");
            open_.push_back(&settings_);
        } else if (skipping_) {
            return true;
        } else if (depth_ > kDeepestOpen) {
            skipping_ = true;
            settings_.erase(setting_);
            dropped.push_back(setting_);
            open_.resize(1);
        } else {
            open_.push_back(&into(std::move(container)));
        }
        return true;
    }

    bool close() {
        if (!skipping_) open_.pop_back();
        if (--depth_ == 1) skipping_ = false;
        return true;
    }

    json& settings_;
    /// The lists and objects that enclose what is read next, the settings first. Each is the last value
    /// of the one before, so that adding to one moves none of them.
    std::vector<json*> open_;
    int depth_ = 0;
    /// The setting being read, and the key of the value read next.
    std::string setting_, key_;
    /// While the rest of a setting that nests too deep goes by.
    bool skipping_ = false;
};

}  // namespace

Settings::Settings(fs::path file) : file_(std::move(file)), values_(std::make_unique<json>(json::object())) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;
    std::string text;
    json stored;
    Reader reader(stored);
    try {
        text = OpenFile(file_, O_RDONLY | O_NONBLOCK).readAll(kLargestFile);
        json::sax_parse(text, &reader);
    } catch (const std::exception& error) {
        moveAside(error.what());
        return;
    }
    *values_ = std::move(stored);
    if (!reader.dropped.empty()) keepAside(text, reader.dropped);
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

void Settings::keepAside(const std::string& stored, const std::vector<std::string>& dropped) {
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
        saving_.worked();
    } catch (const std::exception& error) {
        saving_.failed(error.what());
    }
}

}  // namespace engine
