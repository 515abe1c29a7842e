/*
 * Loads the text of levels from the game's assets and works out how many there are. A replacement
 * entered for an id takes precedence over the asset with that id, both when the level is fetched
 * and when the highest id is taken.
 */
#include "game/levels/format/LevelFile.h"

#include <fmt/format.h>

#include "engine/core/Paths.h"
#include "engine/json/Json.h"

namespace vintral {
namespace {

std::filesystem::path ShippedPath(int id) {
    return engine::Paths::Asset("levels/" + std::to_string(id) + ".json");
}

}  // namespace

LevelFile LevelFile::Read(const std::filesystem::path& file) {
    return {file.filename().string(), engine::Paths::ReadFile(file, MostBytes).value_or("")};
}

LevelFile LevelFile::Shipped(int id) {
    const auto replacement = Replacements().find(id);
    return replacement != Replacements().end() ? replacement->second : Read(ShippedPath(id));
}

LevelFile LevelFile::Footage(int index) {
    // The files are numbered from 1, so index 0 reads 1.json.
    return Read(engine::Paths::Asset(fmt::format("levels/footage/{}.json", index + 1)));
}

int LevelFile::ShippedCount() {
    // Counted once per run. The first gap ends the count: with files 1, 2 and 4 it is 2.
    static const int onDisk = [] {
        int count = 0;
        while (std::filesystem::exists(ShippedPath(count + 1))) ++count;
        return count;
    }();
    // The map is ordered, so its last key is the highest replaced id: 40 files and a replacement
    // for 45 give 45.
    return Replacements().empty() ? onDisk : std::max(onDisk, Replacements().rbegin()->first);
}

std::optional<int> LevelFile::LevelId() const {
    const std::optional<engine::Json> root = engine::Json::TryParse(text);
    return root ? (*root)["level_id"].AsInt() : std::nullopt;
}

std::map<int, LevelFile>& LevelFile::Replacements() {
    static std::map<int, LevelFile> replacements;
    return replacements;
}

}  // namespace vintral
