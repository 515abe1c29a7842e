/*
 * Picks the rainbow rules for a difficulty, from the shared fields or from the list of entries per
 * difficulty.
 */
#include "game/levels/format/RainbowFabricRemoteConfig.h"

namespace vintral {

std::optional<RainbowFabricDifficultyConfig> RainbowFabricRemoteConfig::GetDifficultyConfig(int difficultyId) const {
    if (!useDifficultyConfigs) return RainbowFabricDifficultyConfig{0, completionPercentageThreshold, rainbowKnotData};
    if (difficultyConfigs.empty()) return std::nullopt;

    // The whole list is searched for the asked id before 0 gets its turn, so an exact match wins
    // wherever it stands.
    for (const int wanted : {difficultyId, 0}) {
        for (const RainbowFabricDifficultyConfig& config : difficultyConfigs) {
            if (config.difficultyId == wanted) return config;
        }
    }
    return difficultyConfigs.front();
}

}  // namespace vintral
