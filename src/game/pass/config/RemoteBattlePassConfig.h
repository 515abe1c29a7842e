#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/pass/model/RewardData.h"

namespace vintral {

/// One tier as the configuration gives it. Its rewards are shared with every pass built from it.
struct TierConfig {
    int tierLevel = 0;
    int xpRequired = 0;
    std::shared_ptr<RewardData> freeReward;
    std::shared_ptr<RewardData> premiumReward;
    JSON_MEMBERS(tierLevel, xpRequired, freeReward, premiumReward)
};

/// A pass with dates of its own.
struct PassConfig {
    std::string passId;
    int passNo = 0;
    std::string displayName;
    std::string theme;
    std::string startDate;
    std::string endDate;
    std::string minVersion;
    std::string maxVersion;
    std::string premiumProductId;
    int bonusKeysPerConversion = 0;
    int bonusCoinsPerConversion = 0;
    int maxBonusBankCoins = 0;
    std::vector<TierConfig> tiers;
    JSON_MEMBERS(passId, passNo, displayName, theme, startDate, endDate, minVersion, maxVersion, premiumProductId,
                 bonusKeysPerConversion, bonusCoinsPerConversion, maxBonusBankCoins, tiers)
};

/// A renewing pass: cycles of `activeWindowDays` days, or calendar months, from `startDate`.
struct AutoPassConfig {
    bool autoRenew = false;
    std::string passId;
    int passNo = 0;
    std::string displayName;
    std::string theme;
    std::string startDate;
    int activeWindowDays = 0;
    bool renewMonthly = false;
    std::string minVersion;
    std::string maxVersion;
    std::string premiumProductId;
    int bonusKeysPerConversion = 0;
    int bonusCoinsPerConversion = 0;
    int maxBonusBankCoins = 0;
    std::vector<TierConfig> tiers;
    JSON_MEMBERS(autoRenew, passId, passNo, displayName, theme, startDate, activeWindowDays, renewMonthly, minVersion,
                 maxVersion, premiumProductId, bonusKeysPerConversion, bonusCoinsPerConversion, maxBonusBankCoins,
                 tiers)
};

/// "battle_pass_data": the renewing passes and the dated ones. An absent list differs from an empty one.
struct RemoteBattlePassConfig {
    static constexpr auto RemoteKey = "battle_pass_data";
    std::optional<std::vector<std::shared_ptr<AutoPassConfig>>> autoPasses;
    std::optional<std::vector<PassConfig>> passes;
    JSON_MEMBERS(autoPasses, passes)
};

}  // namespace vintral
