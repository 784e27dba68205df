#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/Log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> whyItCannotBeMade(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (fs::is_directory(folder)) return std::nullopt;
    return fs::exists(folder) ? "it is not a folder" : error.message();
}

/// Root may write where the mode bits forbid it, and a disk may be read-only whatever they say, so this does
/// what a save does: it makes a file there, and removes it.
std::optional<std::string> whyNothingCanBeSavedIn(const fs::path& folder) {
    std::string trial = (folder / ".whisker-hollow-XXXXXX").string();
    const int file = mkstemp(trial.data());
    if (file < 0) return std::strerror(errno);
    close(file);
    if (unlink(trial.c_str()) != 0) return std::strerror(errno);
    return std::nullopt;
}

}  // namespace

DataFolder::DataFolder(const fs::path& folder, bool named) {
    const auto refuseIfNamed = [&](const std::string& why) {
        if (named) throw std::runtime_error("cannot keep scores in " + folder.string() + ": " + why);
    };
    if (const auto why = whyItCannotBeMade(folder)) {
        refuseIfNamed(*why);
        return;
    }
    // The lock is the kernel's, on the folder itself: any copy that can read the folder can take it, every
    // way to the folder leads to the same lock, and it goes with the program however it ends, so that a
    // crash leaves the folder free. Not handed on to a program that the game starts, which would keep the
    // folder after the game ends. The folder is opened before a file is tried in it, so that one refused
    // because it cannot be read is left as it was.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        // Its scores go unseen, no lock keeps another copy off them, and no save can make itself durable
        // through the folder: the usual one's first save says why.
        refuseIfNamed(std::strerror(errno));
        return;
    }
    if (const auto why = whyNothingCanBeSavedIn(folder)) {
        // No copy can save here, so none can wipe what another saved.
        close(std::exchange(descriptor_, -1));
        refuseIfNamed(*why);
        return;
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    if (error == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another copy of the game is using " + folder.string());
    }
    engine::log("Cannot lock %s, so another copy may use it too: %s", folder.c_str(), std::strerror(error));
}

DataFolder::~DataFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace desktop
