/*
 * Locates shipped files and the player's data folder, and reads and writes whole files, reporting
 * file errors through the return value. `Data` is an empty path until `SetData` has been called.
 */
#include "engine/core/Paths.h"

#include <fstream>
#include <sstream>

#include "engine/host/Folders.h"

namespace fs = std::filesystem;

namespace engine::Paths {
namespace {

fs::path dataFolder;

}  // namespace

fs::path Asset(std::string_view relative) {
    static const fs::path assets = Folders::Assets();
    return assets / relative;
}

const fs::path& Data() {
    return dataFolder;
}

void SetData(fs::path folder) {
    dataFolder = std::move(folder);
}

std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t mostBytes) {
    std::error_code error;
    // The type is checked before the file is opened, because opening a pipe can block. A failed
    // size query yields the largest number, which passes the default limit, so `error` is tested
    // as well.
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > mostBytes || error) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::move(contents).str();
}

bool WriteFile(const fs::path& file, std::string_view contents) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const fs::path draft = fs::path(file) += ".new";
    std::ofstream out(draft, std::ios::binary);
    out << contents;
    // Closing flushes the buffer, so a write that fails only at this point still prevents the
    // rename.
    out.close();
    if (out) fs::rename(draft, file, error);
    // A full disk leaves no half-written draft behind.
    if (!out || error) {
        fs::remove(draft, error);
        return false;
    }
    return true;
}

}  // namespace engine::Paths
