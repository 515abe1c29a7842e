/*
 * Loads, shows and reports the banner. loadBanner starts a routine that lets the SDK settle,
 * RequestBanner asks the pre-bid network when there is a slot, and CreateMediationBanner makes the
 * banner in the SDK. The outcome comes back through the event handlers: a load resets the retry
 * delay and may show the banner, a failure starts the same path again after a delay.
 */
#include "engine/text/Markup.h"
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {
namespace {

// Sent to the pre-bid network even when the adaptive banner is on.
constexpr Vec2i PreBidBannerSize{320, 50};
/// The SDK is given this long after it has started.
constexpr int SettlingSeconds = 2;

}  // namespace

void BVAdvertisementManager::loadBanner(bool autoShow) {
    if (!IsMediationReady()) return;
    _isBannerAutoShowEnabled = autoShow;
    StartRoutine(LoadBannerWhenSettled());
}

// The SDK's height is in dp and is turned into pixels here.
float BVAdvertisementManager::GetBannerHeight() const {
    return IsMediationReady() ? BrevandAdsAndroid::ConvertDpToPixel(_sdk->GetAdaptiveBannerHeight()) : -1;
}

Routine BVAdvertisementManager::LoadBannerWhenSettled() {
    // The wait is the full two seconds, not what is left of them: a call 1500 ms after the start
    // sends its request at about 3500 ms. From 2001 ms on there is no wait.
    if (SdkUtils::Timestamp() - _mediationInitializeTime <= SettlingSeconds * 1000)
        co_await RealSeconds(SettlingSeconds);
    RequestBanner();
    if (const auto color = ParseColor(_bannerBackgroundColor)) _sdk->SetBannerBackgroundColor(_bannerAdUnit, *color);
}

void BVAdvertisementManager::RequestBanner() {
    logs::Events("RequestBanner");
    // Moved on before the report, so that the request and what follows it share one number.
    ++bannerAdCycleId;
    Olvend::AdEventV2("OnBannerRequested",
                      Ilrd::CreateIlrd(_bannerAdUnit, BVAdFormat::Banner, bannerAdCycleId).ConvertToJson());
    if (_publishingAdapter) _publishingAdapter->LogAdLoadStarted(_bannerAdUnit);
    if (_preBidBannerSlotId.empty()) return CreateMediationBanner();
    AskPreBid(_preBidBannerSlotId, PreBidBannerSize, _bannerAdUnit, "Banner", [this] { CreateMediationBanner(); });
}

void BVAdvertisementManager::CreateMediationBanner() {
    _sdk->CreateBanner(_bannerAdUnit, IMediationSdk::BannerPosition::BottomCenter);
    _sdk->SetBannerPlacement(_bannerAdUnit, "MY_BANNER_PLACEMENT");
    _sdk->SetExtraParameter(_bannerAdUnit, "adaptive_banner", _isAdaptiveBannerEnabled ? "True" : "False");
}

void BVAdvertisementManager::OnAdLoadedEvent(const AdInfo& info) {
    logs::Events("OnAdLoadedEvent: {}", ToJson(info));
    // The next failure begins again with the first delay.
    bannerRequestTimerIndex = 0;
    ReportBanner("OnAdLoadedEvent", info);
    PublishLoad(AdFormat::Banner, info, {});
    OnBrevandAdsAdLoadedEvent.Raise();
    if (_isBannerAutoShowEnabled) showBanner();
    RestoreSound();
}

void BVAdvertisementManager::OnAdFailedEvent(const ErrorInfo& error) {
    logs::Events("OnAdFailedEvent: {}", ToJson(error));
    // The routine waits its delay first, so the reports below still carry the cycle number of the
    // failed request; the retry gets a new one.
    StartRoutine(RetryLater(bannerRequestTimerIndex, [this] { loadBanner(true); }));
    Olvend::AdEventV2("OnAdFailedEvent", Ilrd::CreateError(error, BVAdFormat::Banner, bannerAdCycleId).ConvertToJson());
    PublishLoadFailure(error, {});
    OnBrevandAdsAdFailedEvent.Raise(error.message);
}

void BVAdvertisementManager::OnAdClickedEvent(const AdInfo& info) {
    ReportBanner("OnAdClickedEvent", info);
    PublishClick(info);
    OnBrevandAdsAdClickedEvent.Raise();
}

void BVAdvertisementManager::OnAdCollapsedEvent(const AdInfo& info) {
    ReportBanner("OnAdCollapsedEvent", info);
    OnBrevandAdsAdCollapsedEvent.Raise(info.networkName);
}

void BVAdvertisementManager::OnAdExpandedEvent(const AdInfo& info) {
    ReportBanner("OnAdExpandedEvent", info);
    OnBrevandAdsAdExpandedEvent.Raise(info.networkName);
}

void BVAdvertisementManager::ReportBanner(std::string_view event, const AdInfo& info) const {
    Olvend::AdEventV2(event, Ilrd::CreateIlrd(info, BVAdFormat::Banner, bannerAdCycleId, false).ConvertToJson());
}

}  // namespace BrevandGames::Advertisements
