/*
 * Limits the booster videos of a day by the remote config and the saved counters. With
 * perBoosterCap on, a booster with an entry of its own is measured by that entry, otherwise by the
 * shared one. RegisterWatched advances the shared count as well as the booster's own, so both are
 * current if the config switches between them during the day.
 */
#include "game/ads/BoosterRewardedController.h"

#include "engine/core/Saturating.h"
#include "game/ads/AdTerms.h"
#include "game/ads/AdsConfigs.h"
#include "game/ads/NonBuyerAdsPlayerData.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {
namespace {

// Indexed by booster ID, so the order is part of the rules: 0 is scissors, 1 bobbins up, 2
// shuffle.
constexpr std::array CountsByBooster{&NonBuyerAdsPlayerData::boosterRewardedDailyCountScissors,
                                     &NonBuyerAdsPlayerData::boosterRewardedDailyCountBobbinsUp,
                                     &NonBuyerAdsPlayerData::boosterRewardedDailyCountShuffle};

BoosterRewardedConfig Config() {
    return RemoteManager::RecordOrDefault<BoosterRewardedConfig>();
}

/// The saved record, with an earlier day's counts cleared.
NonBuyerAdsPlayerData LoadForToday() {
    NonBuyerAdsPlayerData data = NonBuyerAdsPlayerData::Load();
    // The clearing below happens in this copy alone; the saved record keeps the old day until
    // RegisterWatched saves.
    if (data.boosterRewardedDailyCountDate == AdTerms::Today()) return data;
    data.boosterRewardedDailyCountDate = AdTerms::Today();
    data.boosterRewardedDailyCount = 0;
    for (const auto count : CountsByBooster) data.*count = 0;
    return data;
}

}  // namespace

bool BoosterRewardedController::IsWatchAdAvailable(int boosterID) {
    const BoosterRewardedConfig config = Config();
    return config.enabled && AdTerms::HasReachedLevel(config.firstLevelToDisplay) &&
           AdTerms::IsBelowCap(GetDailyCount(boosterID), GetCap(boosterID));
}

int BoosterRewardedController::GetCap(int boosterID) {
    const BoosterRewardedConfig config = Config();
    // An ID outside the configured list falls back to the shared cap.
    const bool hasOwnCap = config.perBoosterCap && HasIndex(config.dailyCapsPerBooster, boosterID);
    return hasOwnCap ? config.dailyCapsPerBooster.at(boosterID) : config.dailyCap;
}

int BoosterRewardedController::GetDailyCount(int boosterID) {
    const NonBuyerAdsPlayerData data = LoadForToday();
    const bool hasOwnCount = Config().perBoosterCap && HasIndex(CountsByBooster, boosterID);
    return hasOwnCount ? data.*CountsByBooster.at(boosterID) : data.boosterRewardedDailyCount;
}

int BoosterRewardedController::GetRemainingCount(int boosterID) {
    const int cap = GetCap(boosterID);
    // With a cap of 3 and 1 watched, 2 remain. If the cap drops to 1 after 3 were watched, the
    // result is 0, not -2, so that -1 keeps its meaning.
    return cap < 0 ? -1 : std::max(SaturatingSubtract(cap, GetDailyCount(boosterID)), 0);
}

bool BoosterRewardedController::IsRemainingTextVisible(int boosterID) {
    const BoosterRewardedConfig config = Config();
    const int cap = GetCap(boosterID);
    // With hideRemainingTextWhenFull and a cap of 3, the text stays hidden at 3 and appears at 2.
    return config.showRemainingText && cap >= 0 &&
           (!config.hideRemainingTextWhenFull || GetRemainingCount(boosterID) < cap);
}

int BoosterRewardedController::GetBoosterGranted() {
    // A configured 0 or less still grants one booster.
    return std::max(Config().boosterGranted, 1);
}

void BoosterRewardedController::RegisterWatched(int boosterID) {
    NonBuyerAdsPlayerData data = LoadForToday();
    data.boosterRewardedDailyCount = SaturatingAdd(data.boosterRewardedDailyCount, 1);
    if (HasIndex(CountsByBooster, boosterID)) {
        int& count = data.*CountsByBooster.at(boosterID);
        count = SaturatingAdd(count, 1);
    }
    NonBuyerAdsPlayerData::Save(data);
}

}  // namespace vintral
