/*
 * Reads the command line, checks the asset pack, then hands over to LinuxHost, which launches the
 * game and runs it until it ends. The pack is checked before a window opens, so a bad one is
 * reported as plain text. Failures travel as exceptions to main, which prints the message and
 * exits with failure.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "desktop/DataFolder.h"
#include "desktop/LinuxHost.h"
#include "desktop/Pack.h"

namespace {

namespace fs = std::filesystem;

/// The pack that the program was built with, or given when it was built.
fs::path builtPack() { return WHISKER_PACK_DIR; }

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/srv/cat the base is then
    // /srv/cat/.local/share; without HOME it is relative to the working directory.
    const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    return base / "whisker-hollow";
}

void checkPack(const fs::path& pack) {
    // Tells a folder that is no pack at all from one that merely lacks some files.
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Whisker Hollow: Burrow Days", "whisker-hollow");
    try {
        desktop::LinuxHost::Options options{builtPack(), defaultDataFolder()};
        bool fullscreen = false;
        command.add_option("--pack", options.pack, "The asset pack")->type_name("DIR")->capture_default_str();
        // Kept so that DataFolder can be told whether --data was given or the default stands.
        const CLI::Option* data = command.add_option("--data", options.data, "Where scores are kept")
                                      ->type_name("DIR")
                                      ->capture_default_str();
        command.add_flag("--fullscreen", fullscreen, "Fill the screen");
        command.add_option("--seed", options.seed, "Make every random choice repeatable")->type_name("N");
        command.parse(argc, argv);
        checkPack(options.pack);
        const desktop::DataFolder folder(options.data, data->count() > 0);  // before the settings are read

        desktop::LinuxHost host(options, desktop::LinuxHost::openWindow(fullscreen));
        host.launch();
        host.run();
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp&) {
        // A request for help arrives as an exception derived from std::exception, so it has to be
        // caught first or it would count as a failure.
        std::cout << command.help();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "whisker-hollow: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
