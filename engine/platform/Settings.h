#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Log.h"

namespace engine {

/// Typed values that outlive the run, kept as one flat JSON object. A key that is missing or holds another
/// type reads as false, 0 or empty text.
class Settings {
public:
    /// Lists and objects may nest this deep in a value that the store keeps.
    static constexpr int kDeepest = 16;
    /// A larger file is no settings file: reading it would hold up the start.
    static constexpr std::size_t kLargestFile = 16 << 20;

    /// A file that cannot be read is moved aside, and the store starts empty; so is anything but a regular
    /// file, or one larger than kLargestFile. The values nested deeper than kDeepest are dropped and the
    /// rest kept; the file as it was is then kept aside too.
    explicit Settings(std::filesystem::path file);
    ~Settings();

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    /// Saves what has changed. Whenever the program dies, the file is whole: the old one or the new. The
    /// file is never larger than kLargestFile, so that the next run reads all of it: a store grown larger
    /// is not saved. A failure is logged as a `SaveReport` logs it, and the next flush tries again.
    void flush();

private:
    const nlohmann::json& get(const std::string& key) const;
    void set(const std::string& key, const nlohmann::json& value);
    void moveAside(const char* reason);
    /// After values that nested too deep were dropped: keeps a copy of the file as it was, and saves the
    /// rest.
    void keepAside(const std::string& stored, const std::vector<std::string>& dropped);
    std::filesystem::path asidePath() const;

    std::filesystem::path file_;
    std::unique_ptr<nlohmann::json> values_;
    bool changed_ = false;
    SaveReport saving_{file_};
};

}  // namespace engine
