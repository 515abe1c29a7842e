#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Paths {

/// A file shipped with the game, as "levels/1.json".
std::filesystem::path Asset(std::string_view relative);

/// The folder of the player's data.
const std::filesystem::path& Data();
void SetData(std::filesystem::path folder);

/// The whole file, or nothing when it cannot be read, is larger than `mostBytes`, or is no regular file: a pipe or a
/// device would keep it waiting, or reading for ever.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::uintmax_t mostBytes = std::numeric_limits<std::uintmax_t>::max());
/// Replaces the file in one move, so that a killed process leaves the old contents or the new. Makes its folder.
bool WriteFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine::Paths
