#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/time/WindowKeeper.h"

namespace vintral {

/// The elimination race's saved record, under "SkyRacePlayerDataJson", rewritten whole after every change. Times are
/// in the binary date form (0 for none); days are yyyyMMdd (0 for none). A member that a stored text lacks reads as
/// zero, false or null, not as its `Default()` value.
struct SkyRacePlayerData {
    bool hasSeenPopup = false;
    int anchorDay = 0;
    bool lockedToday = false;
    int64_t cooldownEndUtcBinary = 0;
    bool runActive = false;
    int currentStageIndex = 0;
    int currentStepIndex = 0;
    int aliveOthersBeforeStep = 0;
    int unseenRewardAmount = 0;
    int64_t runStartUtcBinary = 0;
    int stageRewardMultiplier = 0;
    int doubleOfferResolvedUpToStep = 0;
    bool willFailOnNextStart = false;
    int runStartAnchorDay = 0;
    int64_t stage1StartUtcBinary = 0;
    bool hasPendingStartReward = false;
    int pendingStartRewardStageId = 0;
    std::optional<ShopGood> pendingStartRewardGood;
    std::optional<std::vector<int>> rewardedStartRewardStageIds;
    /// The texts of the records of the days that the clock left and that the keeper of the windows keeps, the one
    /// left last first, each the record again when the clock comes back to its day.
    std::optional<std::vector<std::string>> keptAside;
    /// The days that the clock has been in, so that a day whose record is no longer kept comes back spent.
    std::optional<WindowKeeper::Seen> windowsSeen;

    JSON_MEMBERS(hasSeenPopup, anchorDay, lockedToday, cooldownEndUtcBinary, runActive, currentStageIndex,
                 currentStepIndex, aliveOthersBeforeStep, unseenRewardAmount, runStartUtcBinary, stageRewardMultiplier,
                 doubleOfferResolvedUpToStep, willFailOnNextStart, runStartAnchorDay, stage1StartUtcBinary,
                 hasPendingStartReward, pendingStartRewardStageId, pendingStartRewardGood, rewardedStartRewardStageIds,
                 keptAside, windowsSeen)

    /// No race begun, nothing pending.
    static SkyRacePlayerData Default();
    /// The text of `Default()`: the stored key's default and what a reset save holds.
    static std::string JsonDefault();
};

}  // namespace vintral
