#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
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

}  // namespace

Settings::Settings(fs::path file) : file_(std::move(file)), values_(std::make_unique<json>(json::object())) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;
    try {
        json stored = json::parse(readFile(file_));
        if (stored.is_object()) *values_ = std::move(stored);
        else moveAside("it is not a JSON object");
    } catch (const std::exception& error) {
        moveAside(error.what());
    }
}

Settings::~Settings() = default;

void Settings::moveAside(const char* reason) {
    std::error_code error;
    fs::path aside = file_.string() + ".broken";
    for (int n = 2; fs::exists(aside, error); ++n) aside = file_.string() + ".broken" + std::to_string(n);
    fs::rename(file_, aside, error);
    const std::string outcome = error ? "cannot be moved aside" : "is kept as " + aside.filename().string();
    log("Starting on default settings: %s cannot be read (%s) and %s", file_.c_str(), reason,
        outcome.c_str());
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
        replaceDurably(file_, values_->dump(2, ' ', false, json::error_handler_t::replace) + '\n');
        changed_ = false;
    } catch (const std::exception& error) {
        log("Cannot save %s: %s", file_.c_str(), error.what());
    }
}

}  // namespace engine
