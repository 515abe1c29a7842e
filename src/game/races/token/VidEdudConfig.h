#pragma once

#include <optional>
#include <vector>

#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/time/WeeklySchedule.h"

namespace vintral {

/// A kind of token-race bot: how often it tries a level, how often it wins one, and what a win earns.
struct VidEdudBotTypeConfig {
    int botType = 0;
    float tryIntervalSeconds = 0;
    float successProbabilityPercent = 0;
    /// Position i weighs difficulty i, read against the token counts.
    std::optional<std::vector<int>> difficultyWeights = std::vector<int>();
    int doubleRewardChancePercent = 0;

    JSON_MEMBERS(botType, tryIntervalSeconds, successProbabilityPercent, difficultyWeights, doubleRewardChancePercent)

    void Clamp();
};

/// One timed stage of the token race; id 3 is the replay of the final stage.
struct VidEdudStageConfig {
    struct RewardEntry {
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;
        JSON_MEMBERS(goodType, amount, coinEquivalent)
    };

    int stageId = 0;
    int startUnlimitedLifeSeconds = 0;
    std::optional<ShopGood> goodToStart;
    int stageDurationSeconds = 0;
    int botCount = 0;
    std::optional<std::vector<int>> botTypeWeights;
    std::optional<std::vector<std::optional<RewardEntry>>> rewards;

    JSON_MEMBERS(stageId, startUnlimitedLifeSeconds, goodToStart, stageDurationSeconds, botCount, botTypeWeights,
                 rewards)

    void Clamp();
};

/// The token race's tuning, under "vid_edud_remote_config", repaired once by the manager when it takes it.
struct VidEdudRemoteConfig {
    using Occurrence = WeeklyOccurrence;

    static constexpr auto RemoteKey = "vid_edud_remote_config";

    bool enabled = false;
    int unlockLevel = 100;
    int maxAllowedRemainingDays = 20;
    bool forceShowProgress = false;
    /// Tokens of a won level by its difficulty: normal, hard, very hard, extreme; a higher one uses the last.
    std::optional<std::vector<int>> hardLevelsTokenCounts = std::vector<int>();
    std::optional<std::vector<std::optional<Occurrence>>> occurrences = std::vector<std::optional<Occurrence>>();
    std::optional<std::vector<std::optional<VidEdudBotTypeConfig>>> botTypes =
        std::vector<std::optional<VidEdudBotTypeConfig>>();
    std::optional<std::vector<std::optional<VidEdudStageConfig>>> stages =
        std::vector<std::optional<VidEdudStageConfig>>();

    JSON_MEMBERS(enabled, unlockLevel, maxAllowedRemainingDays, forceShowProgress, hardLevelsTokenCounts, occurrences,
                 botTypes, stages)

    /// The record's own limits, then each occurrence's, bot kind's and stage's; null entries stay.
    void Clamp();
};

}  // namespace vintral
