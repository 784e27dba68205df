#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// The files of the pack that the game was built with, from the pack's folder: "Splash.png", "Kiv/...".
const std::vector<std::string>& packContents();

/// Those of them that the pack in `folder` lacks.
std::vector<std::string> missingFromPack(const std::filesystem::path& folder);

}  // namespace desktop
