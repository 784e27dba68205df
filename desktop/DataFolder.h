#pragma once

#include <filesystem>

namespace desktop {

/// The folder where the scores are kept, made when missing, and kept from other copies of the game while
/// this lives. Each save writes the whole store that a copy holds, so two copies on one folder would wipe
/// each other's bests.
class DataFolder {
public:
    /// A folder that the player named must be able to keep scores, or every score would be lost without a
    /// word: one that cannot be made, read and written throws, naming it and saying why. The usual folder
    /// that cannot keep scores is played on all the same, so that a child's game always starts, and its
    /// first failed save says why. Throws, naming the folder, when another copy holds it.
    DataFolder(const std::filesystem::path& folder, bool named);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    /// The folder opened, which holds its lock; or -1.
    int descriptor_ = -1;
};

}  // namespace desktop
