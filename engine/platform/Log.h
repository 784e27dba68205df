#pragma once

#include <functional>
#include <string>

namespace engine {

/// Writes one line, formatted as by printf, to the platform's log.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends the lines to `sink` instead; an empty one brings back the platform's log.
void redirectLog(std::function<void(const std::string&)> sink);

}  // namespace engine
