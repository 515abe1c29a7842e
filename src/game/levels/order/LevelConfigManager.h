#pragma once

#include "game/levels/format/LevelRemoteData.h"

namespace vintral {

/// Reads the per-level overrides of the remote configuration, anew at every call.
class LevelConfigManager {
public:
    /// Empty when the configuration does not parse.
    std::vector<LevelRemoteData> GetAllLevelConfigs() const;
    /// An override that changes nothing when the level has none.
    LevelRemoteData GetLevelConfigById(int levelId) const;
};

}  // namespace vintral
