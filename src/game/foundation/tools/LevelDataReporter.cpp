/*
 * Fills a static list of level ids from a JSON asset; the static lookup searches that same list,
 * so it finds nothing until the list has been filled.
 */
#include "game/foundation/tools/LevelDataReporter.h"

#include "engine/core/Parse.h"
#include "engine/json/Record.h"

namespace vintral {

void LevelDataReporter::LoadLevelOrderFromFile() const {
    if (!levelOrderTextAsset) return Log::Error("Level order TextAsset not assigned.");
    try {
        const Json file = Json::Parse(*levelOrderTextAsset);
        if (!file["values"].IsArray()) return Log::Error("Could not parse 'values' array in level order file.");
        ReadJson(file["values"], *LevelOrdersInLiveGame);
        Log::Info("Loaded level order, count: {}\nLast Update Date: {}", LevelOrdersInLiveGame->size(),
                  file["date"].AsText());
    } catch (const JsonError& error) {
        Log::Error("Could not parse the level order file: {}", error.what());
    }
}

int LevelDataReporter::FindLevelOrder(std::string_view levelIDStr) {
    const std::optional<int> id = ParseInt(levelIDStr);
    // Text that is no number ends as -1, like an id not in the list. With ids 40, 12, 7, "12" sits
    // at index 1 and gives 2.
    const int index = id ? IndexOf(*LevelOrdersInLiveGame, *id) : -1;
    return index < 0 ? -1 : index + 1;
}

}  // namespace vintral
