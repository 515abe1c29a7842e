#pragma once

#include "game/Game.h"
#include "services/mediation/reports/BrevandInterstitialAd.h"
#include "services/mediation/reports/BrevandRewardedAd.h"

namespace vintral {

using InterstitialAdSource = BrevandGames::Advertisements::BrevandInterstitialAd::InterstitialAdSource;
using RewardedAdCategory = BrevandGames::Advertisements::BrevandRewardedAd::RewardedAdCategory;
using RewardedAdSource = BrevandGames::Advertisements::BrevandRewardedAd::RewardedAdSource;

/// The game's bridge to the mediation. An advert can outlast the scene, so what it needs is kept for the whole run.
class AdsManager final : public Component {
public:
    static bool IsInitialized() { return *_isInitialized; }

    bool IsRewardedAdAvailable() const;
    /// `isRewarded` is called once, at once when no video is ready, and not at all if `owner` has gone by then.
    void ShowRewardedAd(RewardedAdCategory category, RewardedAdSource source, const std::string& adSource, Owner owner,
                        std::function<void(bool)> isRewarded) const;

    /// After a win, when the rules allow.
    void InterstitialShow(InterstitialAdSource interstitialAdSource, const std::string& adSource) const;
    /// Says whether one was ready.
    bool FailInterstitialShow() const;

    static void BannerHide();
    /// The game never shows a banner.
    static void BannerShow() {}

private:
    using BVRewardedAdResult = BrevandGames::Advertisements::BVRewardedAdResult;

    void OnStart() override;
    static void StartMediation();
    static void OnBrevandAdsSdkInitialized();
    static void OnRewardedVideoClicked() { ReportRewarded("rw_ad_tapped"); }
    static void OnRewardedVideoShown() { ReportRewarded("rw_ad_shown"); }
    static void RewardedAdResultCallback(BVRewardedAdResult result);
    static void ReportRewarded(std::string_view event);

    static inline Static<bool> _hasStartedMediation{false};
    static inline Static<bool> _isInitialized{false};
    static inline Static<std::string> _currentAdSource;
    static inline Static<std::function<void(bool)>> _currentIsRewarded;
};

}  // namespace vintral
