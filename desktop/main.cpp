#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "desktop/LinuxHost.h"
#include "desktop/Pack.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path builtPack() { return fs::read_symlink("/proc/self/exe").parent_path() / "pack"; }

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    return base / "whisker-hollow";
}

void checkPack(const fs::path& pack) {
    if (!fs::is_regular_file(pack / "Splash.png") || !fs::is_directory(pack / "Kiv")) {
        throw std::runtime_error("there is no asset pack in " + pack.string());
    }
    // Better to say so now than to play a level that falls apart halfway.
    const std::vector<std::string> missing = desktop::missingFromPack(pack);
    if (missing.empty()) return;
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    throw std::runtime_error("the asset pack in " + pack.string() + " lacks " + names);
}

/// Makes the folder where the scores are kept. A folder that the player named must be one, or every score
/// would be lost without a word; the usual folder that cannot be made is logged and played on, so that a
/// child's game always starts.
void makeDataFolder(const fs::path& folder, bool named) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (fs::is_directory(folder)) return;
    const std::string why = fs::exists(folder) ? "it is not a folder" : error.message();
    if (named) throw std::runtime_error("cannot keep scores in " + folder.string() + ": " + why);
    engine::log("Cannot keep scores in %s, so none will be saved: %s", folder.c_str(), why.c_str());
}

/// Keeps other copies of the game off a data folder while it lives. Each save writes the whole store that a
/// copy holds, so two copies on one folder would wipe each other's bests. The lock is the kernel's, on the
/// folder itself: any copy that can read the folder can take it, every way to the folder leads to the same
/// lock, and it goes with the program however it ends, so that a crash leaves the folder free.
class DataFolderLock {
public:
    /// Throws, naming the folder, when another copy holds it. A folder that cannot be locked at all is
    /// logged and played on, as a settings file that cannot be saved is.
    explicit DataFolderLock(const fs::path& folder) {
        // Not handed on to a program that the game starts, which would keep the folder after the game ends.
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
        const int error = errno;
        if (error == EWOULDBLOCK) {
            close(descriptor_);
            throw std::runtime_error("another copy of the game is using " + folder.string());
        }
        engine::log("Cannot lock %s, so another copy may use it too: %s", folder.c_str(),
                    std::strerror(error));
    }
    ~DataFolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    DataFolderLock(const DataFolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Whisker Hollow: Burrow Days", "whisker-hollow");
    try {
        desktop::LinuxHost::Options options{builtPack(), defaultDataFolder()};
        bool fullscreen = false;
        command.add_option("--pack", options.pack, "The asset pack")->type_name("DIR")->capture_default_str();
        const CLI::Option* data = command.add_option("--data", options.data, "Where scores are kept")
                                      ->type_name("DIR")
                                      ->capture_default_str();
        command.add_flag("--fullscreen", fullscreen, "Fill the screen");
        command.add_option("--seed", options.seed, "Make every random choice repeatable")->type_name("N");
        command.parse(argc, argv);
        checkPack(options.pack);
        makeDataFolder(options.data, data->count() > 0);
        const DataFolderLock lock(options.data);  // before the settings are read

        desktop::LinuxHost host(options, desktop::LinuxHost::openWindow(fullscreen));
        host.launch();
        host.run();
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp&) {
        std::cout << command.help();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "whisker-hollow: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
