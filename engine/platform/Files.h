#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Finds assets by name: in the folders of the search path, then under the resource root; and keeps the
/// files that the game writes in the writable folder.
class Files {
public:
    /// Makes the writable folder when it is missing. Of one that cannot be made, the first save into it says
    /// why.
    Files(std::filesystem::path resourceRoot, std::filesystem::path writableFolder);

    void setSearchPath(std::vector<std::filesystem::path> folders) { searchPath_ = std::move(folders); }
    const std::vector<std::filesystem::path>& searchPath() const { return searchPath_; }
    const std::filesystem::path& writableFolder() const { return writableFolder_; }

    std::optional<std::filesystem::path> find(const std::string& name) const;

    /// What `read` makes of the asset's path. When the asset is missing or `read` throws, that is logged
    /// once for the name, and the result is an empty value.
    template <class Read>
    std::invoke_result_t<Read, std::filesystem::path> load(const std::string& name, Read read) {
        try {
            if (const auto path = find(name)) return read(*path);
            report(name, "not found");
        } catch (const std::exception& error) {
            report(name, error.what());
        }
        return {};
    }

    /// The same logging, for damage that comes to light later.
    void report(const std::string& name, const char* reason);

    /// The names of the assets that could not be loaded so far.
    const std::set<std::string>& failures() const { return failures_; }

    /// Writes the file `name` of the writable folder through `write`, which throws when it cannot, and
    /// returns whether it worked. What becomes of the saves of each name is logged by a `SaveReport`.
    bool save(const std::string& name, const std::function<void(const std::filesystem::path&)>& write);

private:
    std::filesystem::path resourceRoot_;
    std::filesystem::path writableFolder_;
    std::vector<std::filesystem::path> searchPath_;
    std::set<std::string> failures_;
    std::map<std::string, SaveReport> saves_;
};

}  // namespace engine
