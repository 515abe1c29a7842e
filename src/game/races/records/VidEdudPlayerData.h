#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/time/WindowKeeper.h"

namespace vintral {

/// One runner of a token-race stage: the player ("user") or a bot ("bot_0", "bot_1", ...).
struct VidEdudParticipantViewData {
    std::string participantId;
    bool isUser = false;
    /// -1 for the player.
    int botType = 0;
    std::string displayName;
    /// Tokens so far in the stage.
    int currentTokens = 0;
    int avatarId = 0;
    int frameId = 0;
    /// The manager never sets it, and its copies drop it.
    std::optional<std::string> badgeId;
    /// Simulated seconds since the bot's last attempt.
    double pendingTrySeconds = 0;

    JSON_MEMBERS(participantId, isUser, botType, displayName, currentTokens, avatarId, frameId, badgeId,
                 pendingTrySeconds)
};

/// A running token-race stage: the player first, then the bots in the order they were made.
struct VidEdudRunViewState {
    int stageId = 0;
    std::string leaderParticipantId;
    std::optional<std::vector<std::optional<VidEdudParticipantViewData>>> participants;

    JSON_MEMBERS(stageId, leaderParticipantId, participants)
};

/// The token race's saved record, under "VidEdudPlayerDataJson", rewritten whole after every change. Times are UTC
/// ticks, 0 for none. A member that a stored text lacks reads as zero, false or null, not as its `Default()` value.
struct VidEdudPlayerData {
    struct PendingRewardEntry {
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;
        JSON_MEMBERS(goodType, amount, coinEquivalent)
    };

    int64_t lastProgressAnchorUtcTicks = 0;
    int64_t seasonEndedTrackedAnchorTicks = 0;
    bool hasSeenPopup = false;
    bool hasSeenInfo = false;
    int currentStageId = 0;
    /// Never below 0.
    int currentStageTokenCount = 0;
    int highestCompletedStageId = 0;
    int64_t currentStageStartUtcTicks = 0;
    std::optional<std::string> currentStageBotTypes;
    bool stageStartedEventSent = false;
    std::optional<VidEdudRunViewState> currentRunViewState;
    int64_t lastSimulationUtcTicks = 0;
    std::optional<VidEdudRunViewState> lastSeenRunViewState;
    std::optional<VidEdudRunViewState> lastSeenSuccessViewState;
    bool hasPendingStageResult = false;
    int pendingStageId = 0;
    bool pendingUserWon = false;
    bool hasSeenPendingStageResult = false;
    bool hasPendingStartReward = false;
    int pendingStartRewardStageId = 0;
    int pendingStartRewardUnlimitedSeconds = 0;
    std::optional<ShopGood> pendingStartRewardGood;
    std::optional<std::vector<int>> rewardedStartRewardStageIds;
    bool hasPendingStageRewards = false;
    int pendingStageRewardStageId = 0;
    std::optional<std::vector<std::optional<PendingRewardEntry>>> pendingStageRewards;
    /// The texts of the records of the weeks that the clock left and the keeper of the windows keeps, the one left
    /// last first, each the record again when the clock comes back to its week.
    std::optional<std::vector<std::string>> keptAside;
    /// The weeks that the clock has been in, so that one whose record is no longer kept comes back finished.
    std::optional<WindowKeeper::Seen> windowsSeen;

    JSON_MEMBERS(lastProgressAnchorUtcTicks, seasonEndedTrackedAnchorTicks, hasSeenPopup, hasSeenInfo, currentStageId,
                 currentStageTokenCount, highestCompletedStageId, currentStageStartUtcTicks, currentStageBotTypes,
                 stageStartedEventSent, currentRunViewState, lastSimulationUtcTicks, lastSeenRunViewState,
                 lastSeenSuccessViewState, hasPendingStageResult, pendingStageId, pendingUserWon,
                 hasSeenPendingStageResult, hasPendingStartReward, pendingStartRewardStageId,
                 pendingStartRewardUnlimitedSeconds, pendingStartRewardGood, rewardedStartRewardStageIds,
                 hasPendingStageRewards, pendingStageRewardStageId, pendingStageRewards, keptAside, windowsSeen)

    /// No stage, nothing pending, no week begun.
    static VidEdudPlayerData Default();
    /// The text of `Default()`: the stored key's default and what a reset save holds.
    static std::string JsonDefault();
};

}  // namespace vintral
