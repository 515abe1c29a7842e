#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// The welcome-back gift's switch and its tiers of gifts by the length of the absence.
struct WelcomeBackRemoteConfig {
    static constexpr auto RemoteKey = "welcome_back_remote_config";

    struct RewardEntry {
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;

        JSON_MEMBERS(goodType, amount, coinEquivalent)
    };

    struct Tier {
        /// The shortest absence that earns the tier.
        int minSeconds = 0;
        std::optional<std::vector<std::optional<RewardEntry>>> rewards = std::vector<std::optional<RewardEntry>>();

        JSON_MEMBERS(minSeconds, rewards)
    };

    bool enabled = false;
    int unlockLevel = 50;
    std::optional<std::vector<std::optional<Tier>>> tiers = std::vector<std::optional<Tier>>();

    JSON_MEMBERS(enabled, unlockLevel, tiers)

    /// Drops the missing tiers, gives every tier a reward list and sorts the tiers by their threshold, keeping the
    /// order of equal ones.
    void Repair();
};

/// When the player was last seen, on the server's clock, and how many times the app has started.
struct WelcomeBackPlayerData {
    /// UTC ticks; 0 is never.
    int64_t lastLoginUtcTicks = 0;
    int sessionCounter = 0;
    /// The start counter when the server's time was last written here.
    int lastServerSyncedSessionCounter = 0;
    /// UTC ticks of last logins that gave way to a clock far behind them, each the last login again once the clock
    /// reaches it, in their order.
    std::optional<std::vector<int64_t>> asideLoginUtcTicks;

    JSON_MEMBERS(lastLoginUtcTicks, sessionCounter, lastServerSyncedSessionCounter, asideLoginUtcTicks)

    static WelcomeBackPlayerData Default() { return {}; }
    static std::string JsonDefault();
};

/// A gift waiting to be claimed.
struct WelcomeBackReward {
    int rawGoodType = 0;
    int amount = 0;
    int coinEquivalent = 0;

    bool operator==(const WelcomeBackReward&) const = default;
};

}  // namespace vintral
