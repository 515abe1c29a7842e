#pragma once

#include <string>

#include "engine/json/Record.h"

namespace vintral {

/// The saved counters of the advert rules. A daily count holds for the date beside it; ticks are local, and 0 is never.
struct NonBuyerAdsPlayerData {
    static NonBuyerAdsPlayerData Default() { return {}; }
    static std::string JsonDefault() { return engine::ToJson(Default()); }
    static NonBuyerAdsPlayerData Load();
    static void Save(const NonBuyerAdsPlayerData& data);

    /// Lost levels since the last fail interstitial.
    int failInterstitialFailCount = 0;
    int failInterstitialDailyCount = 0;
    std::string failInterstitialDailyCountDate;
    int64_t lastFailInterstitialTicks = 0;
    int64_t lastWinInterstitialTicks = 0;
    int64_t lastRewardedAdTicks = 0;
    int egoRewardedDailyCount = 0;
    std::string egoRewardedDailyCountDate;
    int boosterRewardedDailyCount = 0;
    std::string boosterRewardedDailyCountDate;
    int boosterRewardedDailyCountScissors = 0;
    int boosterRewardedDailyCountBobbinsUp = 0;
    int boosterRewardedDailyCountShuffle = 0;
    /// As NoAdsManager::Today counts days.
    int noAdsPopupShownDay = 0;

    JSON_MEMBERS(failInterstitialFailCount, failInterstitialDailyCount, failInterstitialDailyCountDate,
                 lastFailInterstitialTicks, lastWinInterstitialTicks, lastRewardedAdTicks, egoRewardedDailyCount,
                 egoRewardedDailyCountDate, boosterRewardedDailyCount, boosterRewardedDailyCountDate,
                 boosterRewardedDailyCountScissors, boosterRewardedDailyCountBobbinsUp,
                 boosterRewardedDailyCountShuffle, noAdsPopupShownDay)
};

}  // namespace vintral
