#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// The daily bonus's switch, its day's start and the nine rewards that its boxes hide.
struct DailyBonusRemoteConfig {
    static constexpr auto RemoteKey = "daily_bonus_remote_config";
    static constexpr bool ClampedOnRead = true;
    /// The board has exactly this many boxes, one for each entry of the pool.
    static constexpr int BoardSize = 9;

    struct RewardEntry {
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;
        /// A relative weight: the weights need not add up to 100.
        float chancePercent = 0;

        JSON_MEMBERS(goodType, amount, coinEquivalent, chancePercent)
    };

    bool enabled = false;
    int unlockLevel = 50;
    /// The hour of the UTC day at which a new window opens.
    int claimAfterHourUtc = 0;
    std::optional<std::vector<std::optional<RewardEntry>>> rewardPool = std::vector<std::optional<RewardEntry>>();

    JSON_MEMBERS(enabled, unlockLevel, claimAfterHourUtc, rewardPool)

    /// The hour within the day, the pool without its nulls, no negative amount and weights within 0..100.
    void Clamp();
    /// The pool once clamped, which holds no null.
    std::vector<RewardEntry> Pool() const;
};

/// The daily bonus's save: the last claim, and the reward picked but not yet paid.
struct DailyBonusPlayerData {
    /// UTC ticks of the last claim, or of the first look after unlocking; 0 is never.
    int64_t lastClaimUtcTicks = 0;
    bool hasPendingGrant = false;
    int pendingGoodType = 0;
    int pendingAmount = 0;
    int pendingCoinEquivalent = 0;
    /// UTC ticks of last claims that gave way to a clock far behind them, each the last claim again once the clock
    /// reaches it, in their order.
    std::optional<std::vector<int64_t>> asideClaimUtcTicks;

    JSON_MEMBERS(lastClaimUtcTicks, hasPendingGrant, pendingGoodType, pendingAmount, pendingCoinEquivalent,
                 asideClaimUtcTicks)

    static DailyBonusPlayerData Default() { return {}; }
    static std::string JsonDefault();
};

/// One box of a revealed board.
struct DailyBonusReward {
    int rawGoodType = 0;
    int amount = 0;
    int coinEquivalent = 0;

    static DailyBonusReward From(const DailyBonusRemoteConfig::RewardEntry& entry) {
        return {entry.goodType, entry.amount, entry.coinEquivalent};
    }
    bool operator==(const DailyBonusReward&) const = default;
};

}  // namespace vintral
