#pragma once

#include <optional>
#include <vector>

#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/time/WeeklySchedule.h"

namespace vintral {

/// A kind of rope-race bot: how often it tries a level and how often it wins one.
struct KnittingRaceBotTypeConfig {
    int botType = 0;
    /// 0 or less never attempts.
    float tryIntervalSeconds = 0;
    float successProbabilityPercent = 0;

    JSON_MEMBERS(botType, tryIntervalSeconds, successProbabilityPercent)

    /// Repairs nothing: the readers carry their own guards.
    void Clamp() {}
};

/// One stage of the rope race; id 3 is the replay of the final stage.
struct KnittingRaceStageConfig {
    struct RewardEntry {
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;
        JSON_MEMBERS(goodType, amount, coinEquivalent)
    };

    int stageId = 0;
    int startUnlimitedLifeSeconds = 0;
    std::optional<ShopGood> goodToStart;
    /// Used as at least 1.
    int stageWinRequirement = 0;
    /// Negative means none.
    int botCount = 0;
    std::optional<std::vector<int>> botTypeWeights;
    std::optional<std::vector<std::optional<RewardEntry>>> rewards = std::vector<std::optional<RewardEntry>>();

    JSON_MEMBERS(stageId, startUnlimitedLifeSeconds, goodToStart, stageWinRequirement, botCount, botTypeWeights,
                 rewards)

    /// Repairs nothing: the readers carry their own guards.
    void Clamp() {}
};

/// The rope race's tuning, under "knitting_race_remote_config". Nothing in it is repaired on reading.
struct KnittingRaceRemoteConfig {
    using Occurrence = WeeklyOccurrence;

    static constexpr auto RemoteKey = "knitting_race_remote_config";

    bool enabled = false;
    int unlockLevel = 100;
    int maxAllowedRemainingDays = 20;
    /// A lost level sets the player's stage wins back to 0, and a failed bot attempt sets that bot back to 0.
    bool isStreakRequired = false;
    bool forceShowProgress = false;
    std::optional<std::vector<std::optional<Occurrence>>> occurrences = std::vector<std::optional<Occurrence>>();
    std::optional<std::vector<std::optional<KnittingRaceBotTypeConfig>>> botTypes;
    std::optional<std::vector<std::optional<KnittingRaceStageConfig>>> stages;

    JSON_MEMBERS(enabled, unlockLevel, maxAllowedRemainingDays, isStreakRequired, forceShowProgress, occurrences,
                 botTypes, stages)

    /// Repairs nothing: the readers carry their own guards.
    void Clamp() {}
};

}  // namespace vintral
