#pragma once

#include <vector>

#include "engine/json/Record.h"

// The remote records of the game's advert rules. Levels are level numbers, and a negative cap is no cap.
namespace vintral {

struct FailInterstitialConfig {
    static constexpr auto RemoteKey = "pallux_ads_interstitial_fail_config";

    bool enabled = false;
    int firstLevelToDisplay = 15;
    /// Lost levels from one to the next.
    int levelFrequency = 2;
    /// Seconds of game time since launch.
    int firstInterDisplayAfterStart = 90;
    int maxCountPerDay = 10;
    /// Seconds since any interstitial or completed rewarded video.
    int cdSecOfWinAndFailInter = 60;
    JSON_MEMBERS(enabled, firstLevelToDisplay, levelFrequency, firstInterDisplayAfterStart, maxCountPerDay,
                 cdSecOfWinAndFailInter)
};

struct BoosterRewardedConfig {
    static constexpr auto RemoteKey = "booster_rewarded_config";

    bool enabled = false;
    int firstLevelToDisplay = 15;
    int boosterGranted = 1;
    bool perBoosterCap = false;
    int dailyCap = 3;
    std::vector<int> dailyCapsPerBooster{3, 3, 3};
    bool showRemainingText = true;
    bool hideRemainingTextWhenFull = false;
    JSON_MEMBERS(enabled, firstLevelToDisplay, boosterGranted, perBoosterCap, dailyCap, dailyCapsPerBooster,
                 showRemainingText, hideRemainingTextWhenFull)
};

/// The video that lets the player keep playing.
struct EgoRewardedConfig {
    static constexpr auto RemoteKey = "pallux_ego_rewarded_config";

    bool enabled = false;
    int firstLevelToDisplay = 15;
    int slotGranted = 1;
    int dailyCap = 5;
    JSON_MEMBERS(enabled, firstLevelToDisplay, slotGranted, dailyCap)
};

struct NoAdsPopupConfig {
    static constexpr auto RemoteKey = "no_ads_popup_config";

    bool enabled = true;
    int cooldownDays = 1;
    JSON_MEMBERS(enabled, cooldownDays)
};

}  // namespace vintral
