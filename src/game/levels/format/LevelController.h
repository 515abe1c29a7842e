#pragma once

#include "game/Game.h"
#include "game/levels/format/LevelFile.h"

namespace vintral {

/// Sits on the root of a built level, and can write that level back to a file.
class LevelController final : public Component {
public:
    struct LevelData {
        int id = 0;
    };

    /// Never overwrites a file. Nothing when it has no name to export under, or cannot write.
    std::optional<LevelFile> ExportLevelJson();
    void SetLevelData(LevelData data) { currentLevelData = data; }

    LevelData currentLevelData;
    int level_id = 0;
    std::string export_name;
    /// Within the data folder.
    std::string default_save_path = "/Game/Data/GeneratedLevels/";

private:
    std::filesystem::path FreeExportPath() const;
};

}  // namespace vintral
