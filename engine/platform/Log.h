#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Writes one line, formatted as by printf, to the platform's log.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends the lines to `sink` instead; an empty one brings back the platform's log.
void redirectLog(std::function<void(const std::string&)> sink);

/// Tells the log how the saves of one file go, in a line for each change: the first save that fails, one
/// that fails for another reason than the last, and the first that works again. Each save into a folder
/// that cannot keep anything fails in the same way, and a parent who reads the log wants to hear it once.
class SaveReport {
public:
    explicit SaveReport(std::filesystem::path file) : file_(std::move(file)) {}

    void failed(const std::string& reason);
    void worked();

private:
    std::filesystem::path file_;
    /// Why the last save failed, while the last one did.
    std::optional<std::string> failure_;
};

}  // namespace engine
