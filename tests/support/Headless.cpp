/*
 * Gives tests their window, the pack's path and throwaway folders.
 */
#include "tests/support/Headless.h"

#include <cstdlib>

#include "desktop/LinuxHost.h"

namespace fs = std::filesystem;

std::shared_ptr<engine::Window> headlessWindow() {
    static const auto window = [] {
        // SDL reads these when it starts, so they must be set before the window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return desktop::LinuxHost::openWindow(false);
    }();
    return window;
}

fs::path packFolder() { return WHISKER_PACK_DIR; }

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "whisker-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
