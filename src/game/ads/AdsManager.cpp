/*
 * Connects the game to the advert mediation. The first OnStart of a run starts the mediation and
 * subscribes to its events; after that the game asks for videos and interstitials here, and
 * results come back through static callbacks. The source and the answer of the current video are
 * static, so they survive a change of scene. Interstitials after a win pass the rules first, while
 * those after a loss depend here only on one being ready.
 */
#include "game/ads/AdsManager.h"

#include <utility>

#include "game/ads/AdTerms.h"
#include "game/ads/AdvertBanner.h"
#include "game/ads/AdvertCard.h"
#include "game/ads/FailInterstitialController.h"
#include "game/ads/NoAdsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/format/LevelContext.h"
#include "game/popups/framework/PopUpManager.h"
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/sdk/LocalMediationSdk.h"
#include "services/publisher/Olvend.h"

namespace vintral {
namespace {

using BrevandGames::Advertisements::AdShowResult;
using Mediation = BrevandGames::Advertisements::BVAdvertisementManager;

bool IsWinInterstitialDue() {
    // The test tag overrides every rule below, even owning no-ads; TryShowInterstitial still needs
    // an advert to be ready.
    if (RemoteManager::Instance()->interTestTag) return true;
    return !AdTerms::OwnsNoAds() && Mediation::Instance()->ShouldShowInterstitial() == AdShowResult::Allowed &&
           FailInterstitialController::IsWinInterstitialAllowed();
}

bool TryShowInterstitial(InterstitialAdSource source) {
    if (!Mediation::Exists() || !Mediation::Instance()->isInterstitialReady()) return false;
    // NoAdsManager hears of the interstitial before it is shown, and only when one is ready.
    NoAdsManager::OnInterstitialShown();
    Mediation::Instance()->showInterstitial(source);
    return true;
}

}  // namespace

void AdsManager::OnStart() {
    // The flag outlives the scene, so a later AdsManager does not start the mediation again. In
    // level test mode it is left unset.
    if (!IsLevelTestMode() && !std::exchange(*_hasStartedMediation, true)) StartMediation();
}

void AdsManager::StartMediation() {
    Mediation& manager = *Mediation::Instance();
    manager.rewardedAdResultCallback = RewardedAdResultCallback;
    manager.init(false);
    // These belong to the app and not to this component, so they go on working after the scene is
    // gone.
    Mediation::OnBrevandAdsSdkInitializedEvent.Subscribe(AppOwner(), OnBrevandAdsSdkInitialized);
    Mediation::OnBrevandAdsRewardedVideoClickedEvent.Subscribe(AppOwner(), OnRewardedVideoClicked);
    Mediation::OnBrevandAdsRewardedVideoShownEvent.Subscribe(AppOwner(), OnRewardedVideoShown);
    BannerHide();
    // The game draws its own card and banner only when the mediation runs on the local SDK. They
    // are built under the manager's node, not in this scene.
    if (const auto local = manager.node.Get<mediation::LocalMediationSdk>()) {
        AdvertCard::Build(manager.node, *local);
        AdvertBanner::Build(manager.node, *local);
    }
}

void AdsManager::OnBrevandAdsSdkInitialized() {
    _isInitialized = true;
    Log::Info("BrevandAdsSdkInitialized");
    BannerHide();
}

void AdsManager::BannerHide() {
    if (Mediation::Exists()) Mediation::Instance()->hideBanner();
}

bool AdsManager::IsRewardedAdAvailable() const {
    return Mediation::Exists() && Mediation::Instance()->isRewardedVideoAvailable();
}

void AdsManager::ShowRewardedAd(RewardedAdCategory category, RewardedAdSource source, const std::string& adSource,
                                Owner owner, std::function<void(bool)> isRewarded) const {
    // Whether the owner is alive is asked when the answer arrives, not when the video is
    // requested, since the scene may have closed in between.
    auto answer = [owner, isRewarded = std::move(isRewarded)](bool wasWatched) {
        if (isRewarded && owner.IsAlive()) isRewarded(wasWatched);
    };
    // Kept for ReportRewarded, whose events arrive later without the source.
    _currentAdSource = adSource;
    if (!IsRewardedAdAvailable()) {
        // The player is told that no video is ready, and the caller still gets its answer, false,
        // before this returns.
        if (const auto popups = PopUpManager::Instance()) popups->OpenAdsNotReadyPopUp();
        return answer(false);
    }
    *_currentIsRewarded = std::move(answer);
    Mediation::Instance()->showRewardedVideo(category, source, adSource);
}

void AdsManager::RewardedAdResultCallback(BVRewardedAdResult result) {
    const bool isFinished = result == BVRewardedAdResult::Finished;
    ReportRewarded(isFinished                              ? "rw_ad_completed"
                   : result == BVRewardedAdResult::Skipped ? "rw_ad_skipped"
                                                           : "rw_ad_failed");
    // Only a finished video is stamped; a skipped or failed one leaves the interstitial timing as
    // it was.
    if (isFinished) FailInterstitialController::StampRewardedAdWatched();
    // A copy, for the callback may ask for another video.
    if (const auto isRewarded = *_currentIsRewarded) isRewarded(isFinished);
}

void AdsManager::ReportRewarded(std::string_view event) {
    OlvendSDK::Olvend::Event(event, PlayerData::LevelNumber(),
                             OlvendSDK::Params::New().Set("source", *_currentAdSource));
}

void AdsManager::InterstitialShow(InterstitialAdSource interstitialAdSource, const std::string& /*adSource*/) const {
    // Checked from left to right: the mediation must exist before the rules ask it, and the stamp
    // below is made only if an interstitial was really requested.
    if (Mediation::Exists() && IsWinInterstitialDue() && TryShowInterstitial(interstitialAdSource)) {
        FailInterstitialController::StampWinInterstitialShown();
    }
}

bool AdsManager::FailInterstitialShow() const {
    // Readiness is all that is checked here; owning no-ads, levels and caps are not looked at.
    return TryShowInterstitial(InterstitialAdSource::LevelFail);
}

}  // namespace vintral
