/*
 * Finds folders through what Linux offers: the program's own link in /proc, environment variables
 * and mkdtemp. Where no candidate fits, each function throws a StartupError that tells the user
 * what to do.
 */
#include "engine/host/Folders.h"

#include <cstdlib>

#include "engine/core/StartupError.h"

namespace fs = std::filesystem;

namespace engine::Folders {

fs::path Assets() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // An installed program finds its data where the install put it, even when the whole prefix has been moved.
    if (const fs::path installed = (program.parent_path() / ENGINE_INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal();
        fs::is_directory(installed, error)) {
        return installed;
    }
    // Climbs from the program's folder and takes the nearest match: for /a/b/game it tries
    // /a/b/assets, then /a/assets. It stops before the root, which has no relative part.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", error)) return folder / "assets";
    }
    if (fs::is_directory(ENGINE_INSTALLED_ASSETS, error)) return ENGINE_INSTALLED_ASSETS;
    throw StartupError("No assets folder beside or above " + program.string() + ", nor in " + ENGINE_INSTALLED_ASSETS +
                       ". Keep the program in its project or install it.");
}

fs::path UserData(std::string_view program) {
    // A relative or empty XDG_DATA_HOME is passed over, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / program;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / program;
    throw StartupError("There is no home folder for the saved game. Name a folder with --data-dir.");
}

fs::path MakeTemporary() {
    std::string pattern = (fs::temp_directory_path() / "vintral-XXXXXX").string();
    // Replaces the X's in place, so on success the pattern holds the new folder's path.
    if (!mkdtemp(pattern.data())) throw StartupError("Cannot make " + pattern + ". Set TMPDIR to a writable folder.");
    return pattern;
}

}  // namespace engine::Folders
