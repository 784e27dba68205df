/*
 * Looks assets up on disk and runs the game's saves, turning failures into log lines. Exceptions
 * thrown by `readFile` or a `write` callback carry the reason that ends up in the log.
 */
#include "engine/platform/Files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("it cannot be opened");
    return {std::istreambuf_iterator<char>(file), {}};
}

Files::Files(fs::path resourceRoot, fs::path writableFolder)
    : resourceRoot_(std::move(resourceRoot)), writableFolder_(std::move(writableFolder)) {
    std::error_code ignored;
    fs::create_directories(writableFolder_, ignored);
}

std::optional<fs::path> Files::find(const std::string& name) const {
    std::error_code ignored;
    // The first folder that has the file wins, so an earlier folder overrides a later one and the
    // resource root. Errors from the file system count as not found.
    for (const fs::path& folder : searchPath_) {
        if (fs::is_regular_file(folder / name, ignored)) return folder / name;
    }
    if (fs::is_regular_file(resourceRoot_ / name, ignored)) return resourceRoot_ / name;
    return std::nullopt;
}

void Files::report(const std::string& name, const char* reason) {
    if (failures_.insert(name).second) log("Cannot load \"%s\": %s", name.c_str(), reason);
}

bool Files::save(const std::string& name, const std::function<void(const fs::path&)>& write) {
    const fs::path file = writableFolder_ / name;
    // Later saves of a name get the same report back, which is how it knows whether the previous
    // one failed.
    SaveReport& report = saves_.try_emplace(name, file).first->second;
    try {
        write(file);
    } catch (const std::exception& error) {
        report.failed(error.what());
        return false;
    }
    report.worked();
    return true;
}

}  // namespace engine
