#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vintral {

/// The text of a level, and a name for it in messages.
struct LevelFile {
    /// Ten times the largest level that ships. Building a larger one could stop the game for minutes.
    static constexpr std::uintmax_t MostBytes = 128 * 1024;

    std::string name;
    std::string text;

    /// The text is empty when the file cannot be read or is larger than MostBytes.
    static LevelFile Read(const std::filesystem::path& file);
    /// The level with that json id, from the game's assets.
    static LevelFile Shipped(int id);
    /// Ids run from 1 to this.
    static int ShippedCount();
    /// The showcase levels of the footage build, which stand apart from the campaign.
    static constexpr int FootageCount = 11;
    /// Their json ids, from the first on: past the campaign's, so that no per-level setting or tutorial takes them
    /// for its own.
    static constexpr int FootageFirstId = 1001;
    /// That showcase level, counted from 0.
    static LevelFile Footage(int index);

    /// Its "level_id", without making any record; nothing when the text is no level.
    std::optional<int> LevelId() const;

    /// Files that stand in for shipped ones, by id. They outlive a restart of the app; only tests set them.
    static std::map<int, LevelFile>& Replacements();
};

}  // namespace vintral
