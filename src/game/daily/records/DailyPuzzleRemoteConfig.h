#pragma once

#include "engine/json/Record.h"

namespace vintral {

/// What the operator decides about the daily puzzle. Neither loader clamps: readers bound what they read.
struct DailyPuzzleRemoteConfig {
    static constexpr auto RemoteKey = "daily_puzzle_remote_config";
    static constexpr std::string_view RemoteConfigKey = RemoteKey;

    struct RewardEntry {
        /// A GoodType.
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;

        JSON_MEMBERS(goodType, amount, coinEquivalent)
    };

    /// A chest of the month; its index in the list is its index in the month.
    struct ChestEntry {
        int requiredDay = 1;
        std::vector<RewardEntry> rewards;

        void Members(engine::JsonMembers& members);
    };

    bool enabled = false;
    int unlockLevel = 100;
    int coinReward = 10;
    int maxSlotsCount = 6;
    float ropeSpeed = 0.12f;
    int keepPlayingCoinAmount = 10;
    std::vector<ChestEntry> chests;

    /// A null entry of a list is not read; a null list reads as empty.
    void Members(engine::JsonMembers& members);
    void Clamp();

    /// Read anew from the remote configuration; text that is no such record gives the defaults.
    static DailyPuzzleRemoteConfig LoadFromRemote();
};

}  // namespace vintral
