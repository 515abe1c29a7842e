/*
 * Starts the game from its command line. The main function parses the options into local values
 * and hands them to Play, which settles the data folder, makes the App, has Launch register the
 * scenes, and only then opens the window and runs the app in it. Failures travel up as exceptions
 * and become exit codes: 2 for a command line that cannot be parsed, 1 for anything that goes
 * wrong later.
 */
#include <cstdio>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/setup/Launch.h"
#include "app/setup/SizeOption.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/host/App.h"
#include "engine/host/Folders.h"
#include "engine/host/Window.h"

namespace {

void Play(std::filesystem::path dataDir, const std::string& size, bool fullscreen, std::filesystem::path redrawCheck,
          const vintral::LaunchOptions& options) {
    using namespace engine;
    // Must come first, since the window's place file, the app and the log all take their paths
    // from this folder.
    if (dataDir.empty()) dataDir = Folders::UserData("vintral");
    WindowSettings settings{.title = "Vintral",
                            .icon = Paths::Asset("art/icon.svg"),
                            .fullscreen = fullscreen,
                            .placeFile = dataDir / "window.json",
                            .redrawCheck = std::move(redrawCheck)};
    // Parsed before the App exists, so a bad size ends the run with nothing opened. Without --size
    // the default of WindowSettings stays.
    if (!size.empty()) settings.size = vintral::ParseSizeOption(size);

    // The window outlives the app, whose pictures it holds, but opens last: bad input is told before it can flash up.
    std::optional<Window> window;
    App app({.dataDir = dataDir, .headless = false});
    Log::OpenFile(dataDir / "vintral.log");
    vintral::Launch(options);
    window.emplace(settings).Run(app);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    std::string size;
    bool fullscreen = false;
    std::string redrawCheck;
    vintral::LaunchOptions options;
    // The build sets the default, which stands when --footage is not given.
    options.footage = VINTRAL_FOOTAGE_BUILD;

    CLI::App cli("Vintral, a knitting puzzle game", "vintral");
    cli.add_option("--data-dir", dataDir, "Where the saved game is kept")->type_name("DIR");
    cli.add_option("--remote-config", options.remoteConfig, "Use this configuration")->type_name("FILE");
    cli.add_option("--backend", options.backendUrl, "Use a running vintral-backend")->type_name("URL");
    cli.add_option("--size", size, "The window's size")->type_name("WxH");
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 or Alt+Enter toggles it)");
    cli.add_option("--level-test", options.levelTest, "Play this level file")->type_name("FILE");
    cli.add_flag("--footage", options.footage, "Run as the build for recording footage");
    // scripts/test-window's: not for players, so not in the help.
    cli.add_option("--redraw-check", redrawCheck)->group("");
    cli.set_version_flag("--version", "vintral " VINTRAL_VERSION);

    try {
        cli.parse(argc, argv);
        Play(dataDir, size, fullscreen, redrawCheck, options);
        return 0;
    } catch (const CLI::Success& request) {
        // CLI::Success derives from CLI::ParseError and so must be caught before it. Otherwise
        // --help and --version would be reported as errors with code 2.
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vintral: {}. See vintral --help.\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vintral: {}\n", error.what());
        return 1;
    }
}
