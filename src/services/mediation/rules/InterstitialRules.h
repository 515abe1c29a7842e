#pragma once

#include <string>

#include "services/mediation/rules/AdShowResult.h"
#include "services/mediation/rules/PlayTimeLock.h"

namespace BrevandGames::Advertisements {

/// How often the publisher lets an interstitial show. Times are seconds of real time since launch.
class InterstitialRules {
public:
    static constexpr std::string_view ShowLogicLevelBased = "level_based";
    static constexpr std::string_view ShowLogicIncremental = "incremental";
    static constexpr std::string_view ShowLogicAll = "all";

    /// Until then nothing is allowed.
    void InitInterstitialRules();
    /// Decides, and reports the decision.
    AdShowResult Check(bool isAdFreeDay) const;

    void OnInterstitialShown();
    void OnRewardedClosed();

private:
    AdShowResult Decide(bool isAdFreeDay) const;
    bool IsTimerReady(double now) const;
    AdShowResult CheckLevelRules() const;
    void Report(AdShowResult result) const;

    bool _rulesInitialized = false;
    bool _isInterstitialEnabled = false;
    int _interstitialDisplayInterval = 0;
    /// A negative value switches the test off.
    int _firstLevelToDisplay = 0, _levelFrequency = 0;
    int _firstInterstitialDelay = 0;
    std::string _interShowLogic = "unknown";
    int _firstInterDisplayTimeAfterStart = 0;
    bool _rewardedResetsInterTimer = false;
    bool _rewardedResetsInterLevelFrequency = false;

    PlayTimeLock _intTimer;
    /// 0 for never.
    double _lastTimeAdDisplayed = 0, _lastTimeRewardedDisplayed = 0;
    int _lastLevelAdDisplayed = 0;
};

}  // namespace BrevandGames::Advertisements
