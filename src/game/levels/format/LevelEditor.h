#pragma once

#include "game/Game.h"
#include "game/levels/format/LevelFile.h"

namespace vintral {

class LevelController;
class LevelJsonData;

/// The level builder: makes a scene object for each record of a level file, then finishes and reveals the level.
class LevelEditor final : public Component {
public:
    /// False, with the reason in the log and nothing built, when the file gives no level that can be played.
    Ref<LevelController> Generate(const LevelFile& levelJSON);
    void Generate(const LevelJsonData& level, Node& root);

    void LevelInitControl();
    void ShowLevel();
    void ShowLevelInvoke();

    /// Enters `AllLevels` by their ids; a later file replaces an earlier one.
    void BuildLevelDictionary();

    std::vector<LevelFile> AllLevels;
    std::map<int, LevelFile> LevelDictionary;
};

}  // namespace vintral
