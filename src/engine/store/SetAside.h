#pragma once

#include <filesystem>

namespace engine {

/// Renames a damaged database, and the log files that SQLite keeps beside it, to FILE.damaged-N (FILE.damaged-N-wal,
/// ...) with the lowest N that none of them takes, so that nothing is overwritten and a new file can take its place.
/// Answers the file's new name. Throws std::filesystem::filesystem_error.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace engine
