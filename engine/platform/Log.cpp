/*
 * Formats log lines for the sink or SDL, and logs saves only when their outcome changes.
 */
#include "engine/platform/Log.h"

#include <SDL_log.h>

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

std::function<void(const std::string&)> logSink;

}  // namespace

void log(const char* format, ...) {
    char line[1024];
    va_list arguments;
    va_start(arguments, format);
    // Longer lines are cut to 1023 characters.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (logSink) logSink(line);
    else SDL_Log("%s", line);
}

void redirectLog(std::function<void(const std::string&)> sink) { logSink = std::move(sink); }

void SaveReport::failed(const std::string& reason) {
    // An empty `failure_` equals no reason, so a first failure is logged.
    if (failure_ == reason) return;
    log("Cannot save %s: %s (later saves try again, and only a change is logged)", file_.c_str(),
        reason.c_str());
    failure_ = reason;
}

void SaveReport::worked() {
    if (!failure_) return;
    log("Saved %s again", file_.c_str());
    failure_.reset();
}

}  // namespace engine
