/*
 * Declares the component that loads, shows and reports interstitial, rewarded and banner adverts.
 * Game code calls the public methods and listens to the static events, while the private event
 * handlers take what the SDK reports. Each full-screen format has an AdUnits that chooses the
 * unit, and the rules classes answer whether an interstitial or a banner may be shown. The formats
 * share one SDK, one list of retry delays and the reporting adapters, but each keeps its own place
 * in that list.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "services/mediation/AdUnits.h"
#include "services/mediation/reports/BrevandInterstitialAd.h"
#include "services/mediation/reports/BrevandRewardedAd.h"
#include "services/mediation/reports/RecentEcpms.h"
#include "services/mediation/rules/BannerRules.h"
#include "services/mediation/rules/InterstitialRules.h"
#include "services/mediation/sdk/IPreBidNetwork.h"

namespace OlvendSDK {
// Only pointers and references to these appear below, so their headers are not needed here, and a
// change in one does not rebuild every user of this header.
struct AdConfig;
class AnalyticsAdapter;
class AttributionAdapter;
class LtvManager;
class PublishingAdapter;
class SocialAdapter;
}  // namespace OlvendSDK

namespace BrevandGames::Utils {
class RevenueForwardingUtils;
}

namespace BrevandGames::Advertisements {

/// Which formats to load first.
struct AdInitConfig {
    bool loadInterstitial = true;
    bool loadRewarded = true;
    bool loadBanner = false;
};

// Only the interstitial failure event carries this. The rewarded one gives the unit and the
// message, the banner one the message alone.
struct MediationError {
    std::string description;
    int code = 0;
};

/// The publisher's wrapper round the mediation SDK, alive for the whole run: it keeps adverts loaded, shows them, and
/// reports every step. Call Init before its first frame.
class BVAdvertisementManager final : public engine::Component {
public:
    using Text = std::string;

    /// Made on first use.
    static engine::Ref<BVAdvertisementManager> Instance();
    // Unlike Instance, this never makes a manager, so it suits code that must not bring one to
    // life.
    static bool Exists() { return static_cast<bool>(instance); }
    static void StartAdManager() { Instance(); }
    /// Safe on any thread.
    static void ExecuteOnMainThread(engine::Action action);

    BVAdvertisementManager();
    // The flag is ignored. The default config asks for interstitial and rewarded adverts but no
    // banner.
    void init(bool /*isDebugEnabled*/) { Init(); }
    void Init(AdInitConfig config = {});
    /// Logs an error when it is not.
    bool IsMediationReady() const;
    // A chain takes precedence: while it exists, AdUnits reports neither the tiers nor the default
    // unit as in use.
    bool IsInterstitialPostBidActive() const { return _interstitials.chain.has_value(); }
    bool IsRewardedPostBidActive() const { return _rewarded.chain.has_value(); }

    // Gives an answer and shows nothing. The ad-free flag is false until OnStart, so an earlier
    // call counts the day as an ordinary one.
    AdShowResult ShouldShowInterstitial() const { return _interstitialRules.Check(_isAdFreeDay); }
    bool isInterstitialReady();
    void showInterstitial(BrevandInterstitialAd::InterstitialAdSource source);

    bool isRewardedVideoAvailable();
    /// The result goes to `rewardedAdResultCallback`. When nothing is available, none comes.
    void showRewardedVideo(BrevandRewardedAd::RewardedAdCategory category, BrevandRewardedAd::RewardedAdSource source,
                           const Text& item);
    // One slot, not an event: assigning a second function replaces the first.
    std::function<void(BVRewardedAdResult)> rewardedAdResultCallback;

    AdShowResult ShouldShowBanner() const { return _bannerRules.Check(_isAdFreeDay); }
    // Before the mediation is ready this only logs an error and remembers nothing, so the call
    // must be made again later. With autoShow false, the loaded banner waits for showBanner.
    void loadBanner(bool autoShow);
    // This and the next two go straight to the SDK without a readiness check. The SDK reference is
    // null until OnCreate, so that must have run.
    void showBanner() { _sdk->ShowBanner(_bannerAdUnit); }
    void hideBanner() { _sdk->HideBanner(_bannerAdUnit); }
    void destroyBanner() { _sdk->DestroyBanner(_bannerAdUnit); }
    /// As "#rrggbb". This and the next hold from the next load.
    void SetBannerBackground(Text colour) { _bannerBackgroundColor = std::move(colour); }
    void SetAdaptiveBannerEnabled(bool enabled) { _isAdaptiveBannerEnabled = enabled; }
    /// In pixels; -1 before the mediation is ready.
    float GetBannerHeight() const;

    // A text is the network's name, unless the event tells of a failure.
    static inline engine::Event<> OnBrevandAdsSdkInitializedEvent;
    // The events are static, so listeners can subscribe before the manager exists and without
    // making one.
    static inline engine::Event<> OnAnalyticsAdapterInitialized;

    // The banner's events, down to the collapsed one. The load is announced before the automatic
    // show is asked for.
    static inline engine::Event<> OnBrevandAdsAdLoadedEvent;
    static inline engine::Event<Text> OnBrevandAdsAdFailedEvent;
    static inline engine::Event<> OnBrevandAdsAdClickedEvent;
    static inline engine::Event<Text> OnBrevandAdsAdExpandedEvent;
    static inline engine::Event<Text> OnBrevandAdsAdCollapsedEvent;

    static inline engine::Event<Text> OnBrevandAdsInterstitialLoadedEvent;
    static inline engine::Event<MediationError> OnBrevandAdsInterstitialFailedEvent;
    static inline engine::Event<> OnBrevandAdsInterstitialShownEvent;
    static inline engine::Event<> OnBrevandAdsInterstitialAdShowFailedEvent;
    static inline engine::Event<> OnBrevandAdsInterstitialClickedEvent;
    static inline engine::Event<> OnBrevandAdsInterstitialDismissedEvent;

    // An interstitial that stands in for a rewarded advert raises these, not the ones above.
    static inline engine::Event<Text> OnBrevandAdsRewardedVideoLoadedEvent;
    /// The unit, and the message.
    static inline engine::Event<Text, Text> OnBrevandAdsRewardedVideoFailedEvent;
    static inline engine::Event<> OnBrevandAdsRewardedVideoShownEvent;
    static inline engine::Event<> OnBrevandAdsRewardedVideoFailedToPlayEvent;
    static inline engine::Event<> OnBrevandAdsRewardedVideoClickedEvent;
    static inline engine::Event<Text> OnBrevandAdsRewardedVideoReceivedRewardEvent;
    static inline engine::Event<> OnBrevandAdsRewardedVideoClosedEvent;

    // The mediation SDK has no callback for these two, so they are never raised.
    static inline engine::Event<Text> OnBrevandAdsInterstitialExpiredEvent;
    static inline engine::Event<Text> OnBrevandAdsRewardedVideoLeavingApplicationEvent;

private:
    using AdInfo = mediation::AdInfo;
    using ErrorInfo = mediation::ErrorInfo;
    using RequestTime = std::optional<engine::DateTime>;

    /// The rewarded request that an interstitial stands in for.
    struct ReplacementImpression {
        // Own copies of the texts, since late reports may read them after the arguments of the
        // show are gone.
        Text adUnitId, adUuid, category, source, item, reason;
    };

    // Start-up.
    void OnCreate() override;
    void OnStart() override;
    // Runs the actions given to ExecuteOnMainThread until the queue is empty, so one queued by
    // another action still runs in the same frame.
    void OnUpdate() override;
    void StartAnalytics();
    void OnAnalyticsReady();
    void InitInternal();
    void ValidateBidFloorTestIds();
    void InitializePostBidFlow(const OlvendSDK::AdConfig& config);
    void InitMediation(std::string_view message);
    void InitPreBidNetwork();
    engine::Routine SetUserIdWhenAttributed();
    void SetSegmentTargeting();
    void SubscribeToSdk();
    void OnSdkInitializedEvent();
    engine::Routine FirstLoads();
    engine::Routine ReportInitialization();

    // What the formats share.
    void StartLoad(AdUnits& units, const Text& id);
    void AskPreBid(const Text& slotId, engine::Vec2i size, const Text& unit, std::string_view what,
                   engine::Action load);
    /// Waits the delay at `timerIndex`, and moves that on.
    engine::Routine RetryLater(int& timerIndex, engine::Action retry);
    void RequestAgain(AdUnits& units, const Text& id);
    void RestoreSound();

    // Reports.
    void Report(std::string_view event, Ilrd ilrd) const;
    // A banner passes an empty adUuid here and to the next method.
    void PublishLoad(mediation::AdFormat format, const AdInfo& info, const Text& adUuid) const;
    void PublishLoadFailure(const ErrorInfo& error, const Text& adUuid) const;
    void PublishShowFailure(const ErrorInfo& error, const AdInfo& info, const Text& adUuid) const;
    void PublishClick(const AdInfo& info) const;
    static std::optional<int64_t> TakeDisplayDuration(RequestTime& requestedAt);
    void LogRevenue(const AdInfo& details, mediation::AdFormat format);
    engine::Json RecordImpression(const AdInfo& details, mediation::AdFormat format);

    // Interstitials.
    std::optional<Text> SelectInterstitialUnitToShow();
    void ReportInterstitialShowCall(const Text& id, bool isReady);
    void RequestInterstitial(Text id);
    // Each full-screen format moves its own delay index, so failures of one do not change the
    // waits of the other.
    void RequestInterstitialAgain(const Text& id) { RequestAgain(_interstitials, id); }
    void OnInterstitialLoadedEvent(const AdInfo& info);
    void OnInterstitialFailedEvent(const ErrorInfo& error);
    void OnInterstitialShownEvent(const AdInfo& info);
    void OnInterstitialClickedEvent(const AdInfo& info);
    void OnInterstitialDismissedEvent(const AdInfo& info);
    void OnInterstitialFailedToShowEvent(const ErrorInfo& error, const AdInfo& info);
    bool ShowFallbackInterstitial(const Text& failedId);

    // Rewarded adverts.
    bool IsAnyRewardedUnitReady();
    std::optional<Text> SelectRewardedUnitToShow();
    void RequestRewardedAd(const Text& id);
    void RequestRewardedAgain(const Text& id) { RequestAgain(_rewarded, id); }
    void OnRewardedVideoLoadedEvent(const AdInfo& info);
    void OnRewardedVideoFailedEvent(const ErrorInfo& error);
    void OnRewardedVideoShownEvent(const AdInfo& info);
    void OnRewardedVideoClickedEvent(const AdInfo& info);
    void OnRewardedVideoReceivedRewardEvent(const AdInfo& info);
    void OnRewardedVideoClosedEvent(const AdInfo& info);
    void OnRewardedVideoFailedToPlayEvent(const ErrorInfo& error, const AdInfo& info);
    bool HandRewardedShowOn(const Text& failedId);
    void EarnReward(const AdInfo& info);
    void CheckReward();
    void Answer(BVRewardedAdResult result) const;

    // An interstitial in place of a rewarded advert.
    bool IsNoFillReplacementAvailable();
    std::optional<Text> GetRewardedReplacementInterstitialUnit();
    bool IsInterstitialUnitEligibleForReplacement(const Text& id);
    bool PassesNoFillEcpmGuard(const Text& id);
    bool HasNoFillGuardTimedOut() const;
    void ReportNoFillGuardBlock(const Text& id, double multiplier, double average, double ecpm);
    void ShowReplacement(const Text& id);
    bool IsActiveReplacement(const Text& id) const;
    void MarkAsReplacement(Ilrd& ilrd) const;
    void FinishReplacement(const AdInfo& info);
    void FallbackToRewardedAfterReplacementFailure();
    void ReportReplacementRewardedFailure();

    // The banner.
    engine::Routine LoadBannerWhenSettled();
    void RequestBanner();
    void CreateMediationBanner();
    void OnAdLoadedEvent(const AdInfo& info);
    void OnAdFailedEvent(const ErrorInfo& error);
    void OnAdClickedEvent(const AdInfo& info);
    void OnAdCollapsedEvent(const AdInfo& info);
    void OnAdExpandedEvent(const AdInfo& info);
    void ReportBanner(std::string_view event, const AdInfo& info) const;

    // Set by Instance or by the first copy's OnCreate. A later copy disables itself and leaves
    // this as it is.
    static inline engine::Ref<BVAdvertisementManager> instance;

    // Null until OnCreate. Both AdUnits hold the same reference, so replacing it here alone would
    // split the formats between two SDKs.
    engine::Ref<mediation::IMediationSdk> _sdk;
    engine::Ref<mediation::IPreBidNetwork> _preBid;
    // The four adapters are taken from the core in OnCreate. They stay null when there is no core,
    // so test one before use.
    std::shared_ptr<OlvendSDK::AttributionAdapter> _attributionAdapter;
    std::shared_ptr<OlvendSDK::SocialAdapter> _socialAdapter;
    std::shared_ptr<OlvendSDK::PublishingAdapter> _publishingAdapter;
    std::shared_ptr<OlvendSDK::AnalyticsAdapter> _analyticsAdapter;
    /// Set by Init; both last as long as the app.
    Utils::RevenueForwardingUtils* _revenueForwardingUtils = nullptr;
    OlvendSDK::LtvManager* _ltvManager = nullptr;

    AdInitConfig _adInitConfig;
    Text _appKey, _preBidAppId;
    bool _isBidFloorEnabled = false;
    bool _isBidFloorTestFlowEnabled = false;
    // IsMediationReady looks at the next flag, not at this one.
    bool _hasInitMediationStarted = false;
    bool _isMediationInitialized = false;
    // In milliseconds: LoadBannerWhenSettled compares the time passed since then with a limit of
    // 2000.
    int64_t _mediationInitializeTime = 0;
    bool _isAdFreeDay = false;
    /// Retry delays in seconds; empty before Init.
    std::vector<int> timers;
    std::map<Text, double> _loadedEcpmByAdUnit;
    RecentEcpms _recentEcpms;

    // Waiting retries and pre-bid answers hold references to this and to the rewarded units, so
    // neither may be moved or destroyed before they are done.
    AdUnits _interstitials;
    InterstitialRules _interstitialRules;
    BrevandInterstitialAd _brevandInterstitialAd;
    RequestTime _interstitialShowRequestedAt;
    bool _hasReportedShowCall = false;
    bool _lastShowCallIsReady = false;
    Text _lastShowCallAdUnitId;
    double _lastShowCallEventAt = 0;
    int _suppressedShowCallCount = 0;

    AdUnits _rewarded;
    BrevandRewardedAd _brevandRewardedAd;
    RequestTime _rewardedShowRequestedAt;
    bool _isRewardAvailable = false;
    double _lastRewardedPresenceAt = 0;
    /// Set while a replacement is in flight.
    std::optional<Text> _replacementRequestedUnitId;
    /// It outlasts the show, for the revenue and the clicks that come late.
    std::optional<ReplacementImpression> _activeReplacementImpression;
    bool _noFillGuardBlockReported = false;

    BannerRules _bannerRules;
    // With no slot id the banner skips the pre-bid network. The colour is kept as text and parsed
    // at each load; one that does not parse is not sent to the SDK.
    Text _bannerAdUnit, _preBidBannerSlotId, _bannerBackgroundColor;
    // Read when a banner arrives, not when it is asked for, so the latest accepted loadBanner call
    // decides.
    bool _isBannerAutoShowEnabled = true;
    bool _isAdaptiveBannerEnabled = false;
    // A place in the list of retry delays, moved on after each wait and set back to 0 by a banner
    // that loads. RetryLater holds it by reference during the wait.
    int bannerRequestTimerIndex = 0;
    // Goes up by one at each request, so the first has 1. The reports that follow carry the same
    // number until the next request, which ties them together.
    int bannerAdCycleId = 0;
};

}  // namespace BrevandGames::Advertisements
