#include "engine/host/Folders.h"

#include <cstdlib>

#include "engine/core/StartupError.h"

namespace fs = std::filesystem;

namespace engine::Folders {

fs::path Assets() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", error)) return folder / "assets";
    }
    throw StartupError("No assets folder beside or above " + program.string() + ". Keep the program in its project.");
}

fs::path UserData(std::string_view program) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / program;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / program;
    throw StartupError("There is no home folder for the saved game. Name a folder with --data-dir.");
}

fs::path MakeTemporary() {
    std::string pattern = (fs::temp_directory_path() / "vintral-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw StartupError("Cannot make " + pattern + ". Set TMPDIR to a writable folder.");
    return pattern;
}

}  // namespace engine::Folders
