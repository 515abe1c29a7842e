#pragma once

#include <optional>
#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// The odds and the number of rainbow blocks from a given try of a level on.
struct RainbowKnotTryData {
    int activeTryCount = 0;
    float rainbowKnotChance = 0;
    int minRainbowKnotCount = 0;
    int maxRainbowKnotCount = 0;

    JSON_MEMBERS(activeTryCount, rainbowKnotChance, minRainbowKnotCount, maxRainbowKnotCount)
};

struct RainbowFabricDifficultyConfig {
    int difficultyId = 0;
    /// A failed try counts in the percentage system when it got further than this.
    float completionPercentageThreshold = 0;
    std::vector<RainbowKnotTryData> rainbowKnotData;

    JSON_MEMBERS(difficultyId, completionPercentageThreshold, rainbowKnotData)
};

/// When a struggling player gets rainbow blocks, and how they look.
struct RainbowFabricRemoteConfig {
    static constexpr auto RemoteKey = "rainbow_fabric_config";

    /// Falls back to the rules of difficulty 0, then to the first ones listed.
    std::optional<RainbowFabricDifficultyConfig> GetDifficultyConfig(int difficultyId) const;

    bool enabled = false;
    int unlockLevel = 0;
    int spriteIndex = 0;
    int tutorialRainbowKnotCount = 0;
    bool usePercentageBasedSystem = false;
    bool useQuestionKnotStyle = false;
    bool tutorialIsActive = true;
    float completionPercentageThreshold = 0;
    std::vector<RainbowKnotTryData> rainbowKnotData;
    bool useDifficultyConfigs = false;
    std::vector<RainbowFabricDifficultyConfig> difficultyConfigs;

    JSON_MEMBERS(enabled, unlockLevel, spriteIndex, tutorialRainbowKnotCount, usePercentageBasedSystem,
                 useQuestionKnotStyle, tutorialIsActive, completionPercentageThreshold, rainbowKnotData,
                 useDifficultyConfigs, difficultyConfigs)
};

}  // namespace vintral
