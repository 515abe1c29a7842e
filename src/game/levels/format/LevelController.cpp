/*
 * Gathers the level's objects from the node tree, inactive ones included, and writes them as JSON
 * under a free file name.
 */
#include "game/levels/format/LevelController.h"

#include "engine/core/Paths.h"
#include "game/levels/format/LevelJsonData.h"

namespace vintral {

std::optional<LevelFile> LevelController::ExportLevelJson() {
    LevelJsonData::Objects objects = node.GetAllInChildren<LevelObjectData>(Inactive::Include);
    for (const Ref<LevelObjectData>& object : objects) object->PrepareForExport();
    if (export_name.empty()) {
        Log::Error("Enter an export name!");
        return std::nullopt;
    }
    // Filtered after the preparation and before Save, so objects that cannot be serialized are
    // neither saved nor written.
    std::erase_if(objects, [](const Ref<LevelObjectData>& object) { return !object->CanSerializeToJSON(); });
    for (const Ref<LevelObjectData>& object : objects) object->Save();

    LevelFile file{export_name + ".json", LevelJsonData::Write(level_id, objects)};
    const std::filesystem::path path = FreeExportPath();
    if (Paths::WriteFile(path, file.text)) return file;
    Log::Error("[LevelController] Cannot write {}", path.string());
    return std::nullopt;
}

std::filesystem::path LevelController::FreeExportPath() const {
    // Joined as text because the save path starts with a slash; the path operator would take it as
    // absolute and drop the data folder.
    const std::filesystem::path folder = Paths::Data().string() + default_save_path;
    std::string name = export_name + ".json";
    // If "Level 5.json" is taken it tries "Level 5_0.json", then "Level 5_1.json".
    for (int counter = 0; std::filesystem::exists(folder / name); ++counter) {
        name = fmt::format("{}_{}.json", export_name, counter);
        Log::Warning("File exists! Renaming to:" + name);
    }
    return folder / name;
}

}  // namespace vintral
