/*
 * Checks a folder against packContents() and lists the names it lacks.
 */
#include "desktop/Pack.h"

#include <algorithm>

namespace desktop {

std::vector<std::string> missingFromPack(const std::filesystem::path& folder) {
    std::vector<std::string> missing;
    // A name that cannot be looked up counts as missing instead of throwing.
    std::error_code ignored;
    std::ranges::copy_if(packContents(), std::back_inserter(missing),
                         [&](const std::string& name) { return !is_regular_file(folder / name, ignored); });
    return missing;
}

}  // namespace desktop
