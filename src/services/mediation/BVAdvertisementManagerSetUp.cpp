/*
 * Brings the advert system up in stages. Init reads the configuration and fills in the units,
 * tiers, chains and retry periods; InitMediation then writes the SDK's settings, initializes it
 * and connects the callbacks. Once the SDK reports that it is ready, the units are registered and
 * two routines start: one spaces out the first loads, the other waits a limited time for the
 * attribution id before announcing the start. Analytics is started separately, through
 * StartAnalytics.
 */
#include <utility>

#include "engine/core/Parse.h"
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/Common.h"
#include "services/mediation/reports/RevenueForwardingUtils.h"
#include "services/publisher/Consent.h"
#include "services/publisher/LtvManager.h"
#include "services/publisher/OpenResponse.h"

namespace BrevandGames::Advertisements {
namespace {

// Waited before the first interstitial request, and again before the rewarded and banner ones.
constexpr float FirstLoadSpacingSeconds = 1;
// Used when the configuration gives no retry_periods. The values are text, like those of the
// configuration, and InitInternal parses both alike.
const std::vector<std::string> defaultTimerList{"2", "4", "8", "16"};

// An id from remote config takes precedence over the built-in table; an empty one counts as not
// set.
std::string DefaultUnit(std::string_view remoteKey, const AdIds::Format& ids) {
    const std::string custom = Remote().Get(remoteKey, {});
    return custom.empty() ? ids.unit : custom;
}

// Builds the name of the setting that is empty, such as TestInterstitialHighAdUnitAndroid, so the
// log tells which id to fill in.
void ListEmptyTestIds(std::vector<std::string>& missing, std::string_view format, const AdIds::Tiers& tiers) {
    for (const auto& [tier, id] : {std::pair{"High", tiers.high}, {"Mid", tiers.mid}, {"Normal", tiers.normal}}) {
        if (id.empty()) missing.push_back(fmt::format("Test{}{}AdUnitAndroid", format, tier));
    }
}

}  // namespace

void BVAdvertisementManager::StartAnalytics() {
    // Without an adapter, OnAnalyticsReady never runs and its event is not raised; only this
    // notice is left.
    if (!_analyticsAdapter) {
        return OlvendLog::OnCrashlyticsUnavailable("The analytics adapter is null; its initialization was skipped");
    }
    _analyticsAdapter->Initialize([this] { OnAnalyticsReady(); });
}

void BVAdvertisementManager::OnAnalyticsReady() {
    logs::Events("The analytics adapter is initialized");
    OnAnalyticsAdapterInitialized.Raise();
    _analyticsAdapter->isAnalyticsCollectionEnabled = true;
    _analyticsAdapter->GetInstanceId([](const Text& id) {
        if (!id.empty()) Olvend::Event("analytics_user_id", Olvend::NoLevel, Params::New().Set("id", id));
    });

    const OlvendCore& core = *OlvendCore::Instance();
    _analyticsAdapter->crashUserId = core.userId;
    if (!Remote().userTag.empty()) OlvendLog::LogCustomKey("user_tag", Remote().userTag);

    if (!core.consentAdapter) return logs::Events.Error("The consent platform's adapter is null");
    const auto& [analytics, crashReports] = *core.consentAdapter;
    if (analytics && Remote().GetBool("consent_mode_v2_enabled", false))
        _analyticsAdapter->analyticsConsent = analytics;
    // A missing choice leaves crash collection as it is, while a choice of false turns it off.
    if (crashReports) _analyticsAdapter->isCrashCollectionEnabled = *crashReports;
}

// Only stores which formats to load; FirstLoads acts on it once the SDK is ready.
void BVAdvertisementManager::Init(AdInitConfig config) {
    _adInitConfig = config;
    Olvend::Event("ads_init", Olvend::NoLevel,
                  Params::New()
                      .Set("load_interstitial", int{config.loadInterstitial})
                      .Set("load_rewarded", int{config.loadRewarded})
                      .Set("load_banner", int{config.loadBanner}));
    InitInternal();
}

void BVAdvertisementManager::InitInternal() {
    const AdIds& table = AdIds::Table();
    const Ref<OlvendCore> core = OlvendCore::Instance();
    // Without a core, a default configuration is used, so the set-up still runs to its end.
    const AdConfig config = core ? core->openResponse->ad_config : AdConfig{};
    _appKey = table.sdkKey;
    _preBidAppId = table.preBidAppId;
    _isBidFloorEnabled = config.bidfloor_enabled;
    _isBidFloorTestFlowEnabled = config.bidfloor_test_flow_enabled;
    // Has to come before setUp, because it may turn off the test flow, and setUp picks the test or
    // the live tiers by that flag.
    ValidateBidFloorTestIds();

    const auto setUp = [&](AdUnits& units, const AdIds::Format& ids, std::string_view customUnitKey, bool hasTiers) {
        units.defaultUnit = DefaultUnit(customUnitKey, ids);
        units.tiers = _isBidFloorTestFlowEnabled ? ids.testTiers : ids.tiers;
        // Tiers need both the general switch and the format's own. With bidfloor_enabled on,
        // bidfloor_int_enabled on and bidfloor_rw_enabled off, only interstitials use the tier
        // flow.
        units.isTierFlowEnabled = _isBidFloorEnabled && hasTiers;
        units.preBidSlotId = ids.preBidSlot;
    };
    setUp(_interstitials, table.interstitial, "bv_custom_interstitial_ad_unit_id_android", config.bidfloor_int_enabled);
    setUp(_rewarded, table.rewarded, "bv_custom_rewarded_ad_unit_id_android", config.bidfloor_rw_enabled);
    _bannerAdUnit = DefaultUnit("bv_custom_banner_ad_unit_id_android", table.banner);
    _preBidBannerSlotId = table.banner.preBidSlot;
    InitializePostBidFlow(config);

    // Emptied first, so that running the set-up again does not append a second list.
    timers.clear();
    for (const Text& period : config.GetList("retry_periods", defaultTimerList)) {
        // Text that is not a number becomes 0 and keeps its place, so the later periods do not
        // shift: 2, x, 8 gives 2, 0, 8.
        timers.push_back(ParseInt(period).value_or(0));
    }
    _revenueForwardingUtils = &Utils::RevenueForwardingUtils::GetInstance(
        Remote().GetDouble("rev_fw_threshold", 1000), Remote().GetInt("rev_fw_frequency_percentage", 10));
    _ltvManager = &LtvManager::GetInstance();
    _recentEcpms.Load();
}

void BVAdvertisementManager::InitializePostBidFlow(const AdConfig& config) {
    _interstitials.BuildChain(config.postbid_interstitial, AdIds::Table().interstitial);
    _rewarded.BuildChain(config.postbid_rewarded, AdIds::Table().rewarded);
}

// The test flow is all or nothing: one empty test id in either format turns it off for both, and
// the event lists the names that are missing.
void BVAdvertisementManager::ValidateBidFloorTestIds() {
    if (!_isBidFloorTestFlowEnabled) return;
    std::vector<Text> missing;
    ListEmptyTestIds(missing, "Interstitial", AdIds::Table().interstitial.testTiers);
    ListEmptyTestIds(missing, "Rewarded", AdIds::Table().rewarded.testTiers);
    if (missing.empty()) return Olvend::Event("bidfloor_test_flow_enabled", Olvend::NoLevel);

    const Text list = Join(missing, ",");
    logs::BidFloor("Bid floor test flow disabled due to missing IDs: {}", list);
    Olvend::Event("bidfloor_test_flow_disabled", Olvend::NoLevel, Params::New().Set("missing_ids", list));
    _isBidFloorTestFlowEnabled = false;
}

void BVAdvertisementManager::InitMediation(std::string_view message) {
    const Ref<OlvendCore> core = OlvendCore::Instance();
    // Returns before the started flag is set, so a later call can still go ahead if the
    // configuration has changed.
    if (core && core->openResponse->internal_config.ads_disabled) return logs::Mediation("Ads are disabled via config");
    // Sets the flag and tests its old value together, so a second call only logs and cannot
    // subscribe the callbacks twice.
    if (std::exchange(_hasInitMediationStarted, true))
        return logs::Mediation("Mediation initialization already started");
    logs::Mediation("Starting mediation initialization with consent: {}", message);

    // Both formats write the one parameter, so it ends up with the rewarded ids when there are any.
    for (const AdUnits* units : {&_interstitials, &_rewarded}) {
        if (!_isBidFloorEnabled || !units->tiers.HasAny()) continue;
        _sdk->settings.extraParameters["disable_b2b_ad_unit_ids"] = Join(units->tiers.All(), ",");
    }
    InitPreBidNetwork();
    _sdk->settings.sdkKey = _appKey;
    _sdk->settings.verboseLogging = Remote().GetBool("pallux_ads_verbose_logging_enabled", false);
    // Runs alongside the rest, since the attribution id may arrive long after the SDK has been
    // initialized.
    if (_attributionAdapter) StartRoutine(SetUserIdWhenAttributed());
    // Like the settings above, the segments are written before Initialize.
    SetSegmentTargeting();
    _sdk->Initialize();
    SubscribeToSdk();

    OlvendComplianceManager& consent = OlvendComplianceManager::GetInstance();
    // The setting is the opposite of the answer: a player who accepts gets doNotSell false.
    consent.OnCCPAStateChangeEvent.Subscribe(this, [this](bool accepted) { _sdk->settings.doNotSell = !accepted; });
    consent.OnGDPRStateChangeEvent.Subscribe(this, [this](bool accepted) { _sdk->settings.hasUserConsent = accepted; });
}

void BVAdvertisementManager::InitPreBidNetwork() {
    // An empty app id means the pre-bid network is not used.
    if (_preBidAppId.empty()) return;
    _preBid->Initialize({.appId = _preBidAppId,
                         .mediator = Text(_sdk->PlatformName()),
                         .richMediaPolicy = IPreBidNetwork::RichMediaPolicy::Custom,
                         .richMediaVersions = {"1.0", "2.0", "3.0"}});
}

// Waits with no time limit until the attribution id is known, then joins the two ids with a bar:
// user u1 with adid a9 gives u1|a9. Until then the SDK's user id is not set here.
Routine BVAdvertisementManager::SetUserIdWhenAttributed() {
    const Ref<OlvendCore> core = OlvendCore::Instance();
    co_await While([&] { return core->adid.empty(); });
    _sdk->settings.userId = fmt::format("{}|{}", core->userId, core->adid);
}

// Connects each format's callbacks to the handlers for that format. The parameters they receive
// must match the handlers' signatures, so a handler cannot be changed on its own.
void BVAdvertisementManager::SubscribeToSdk() {
    using Self = BVAdvertisementManager;
    _sdk->OnInitialized.Subscribe(this, &Self::OnSdkInitializedEvent);

    AdCallbacks& interstitial = _sdk->Callbacks(AdFormat::Interstitial);
    interstitial.OnLoaded.Subscribe(this, &Self::OnInterstitialLoadedEvent);
    interstitial.OnLoadFailed.Subscribe(this, &Self::OnInterstitialFailedEvent);
    interstitial.OnDisplayed.Subscribe(this, &Self::OnInterstitialShownEvent);
    interstitial.OnClicked.Subscribe(this, &Self::OnInterstitialClickedEvent);
    interstitial.OnHidden.Subscribe(this, &Self::OnInterstitialDismissedEvent);
    interstitial.OnDisplayFailed.Subscribe(this, &Self::OnInterstitialFailedToShowEvent);

    AdCallbacks& rewarded = _sdk->Callbacks(AdFormat::Rewarded);
    rewarded.OnLoaded.Subscribe(this, &Self::OnRewardedVideoLoadedEvent);
    rewarded.OnLoadFailed.Subscribe(this, &Self::OnRewardedVideoFailedEvent);
    rewarded.OnDisplayed.Subscribe(this, &Self::OnRewardedVideoShownEvent);
    rewarded.OnClicked.Subscribe(this, &Self::OnRewardedVideoClickedEvent);
    rewarded.OnHidden.Subscribe(this, &Self::OnRewardedVideoClosedEvent);
    rewarded.OnDisplayFailed.Subscribe(this, &Self::OnRewardedVideoFailedToPlayEvent);
    rewarded.OnReceivedReward.Subscribe(this, &Self::OnRewardedVideoReceivedRewardEvent);

    AdCallbacks& banner = _sdk->Callbacks(AdFormat::Banner);
    banner.OnLoaded.Subscribe(this, &Self::OnAdLoadedEvent);
    banner.OnLoadFailed.Subscribe(this, &Self::OnAdFailedEvent);
    banner.OnClicked.Subscribe(this, &Self::OnAdClickedEvent);
    banner.OnCollapsed.Subscribe(this, &Self::OnAdCollapsedEvent);
    banner.OnExpanded.Subscribe(this, &Self::OnAdExpandedEvent);

    for (const AdFormat format : AllFormats) {
        _sdk->Callbacks(format).onRevenuePaid = [this, format](const AdInfo& details) {
            // The details are captured by copy, because this runs later on the main thread, when
            // the reference given to the callback may no longer be valid.
            ExecuteOnMainThread([this, details, format] { LogRevenue(details, format); });
        };
    }
}

// Registers the units before FirstLoads starts, since that routine requests them. The id wait has
// a routine of its own, so that a slow attribution service does not hold up the first loads.
void BVAdvertisementManager::OnSdkInitializedEvent() {
    _interstitials.Register(_isBidFloorEnabled);
    _rewarded.Register(_isBidFloorEnabled);
    StartRoutine(FirstLoads());
    _isMediationInitialized = true;
    // Starts the no-fill guard's clock, so its time-out is not already over before a rewarded
    // advert has had time to load.
    _lastRewardedPresenceAt = Time::Real();
    _mediationInitializeTime = SdkUtils::Timestamp();
    StartRoutine(ReportInitialization());
    if (Remote().GetBool("pallux_mediation_debugger_enabled", false)) _sdk->ShowMediationDebugger();
}

// Sets up the rules first and then spaces the requests: the interstitial after one second, the
// rewarded advert and the banner after two. Both pauses are taken even when a format is not to be
// loaded.
Routine BVAdvertisementManager::FirstLoads() {
    _interstitialRules.InitInterstitialRules();
    _bannerRules.InitBannerRules();
    co_await RealSeconds(FirstLoadSpacingSeconds);
    if (_adInitConfig.loadInterstitial) _interstitials.RequestFirst();
    co_await RealSeconds(FirstLoadSpacingSeconds);
    if (_adInitConfig.loadRewarded) _rewarded.RequestFirst();
    if (_adInitConfig.loadBanner) loadBanner(false);
    _bannerBackgroundColor = "#ffffff";
}

// Gives the attribution id a limited time to arrive, one second by default, and then announces the
// start whether it came or not. Without an attribution adapter there is no wait.
Routine BVAdvertisementManager::ReportInitialization() {
    if (_attributionAdapter) {
        const float timeout = Remote().GetFloat("adid_fetch_timeout_seconds", 1);
        // Shared with the callback because the answer may come after the wait has timed out and
        // this routine has ended; a reference to a local would then dangle.
        const auto hasArrived = std::make_shared<bool>(false);
        _attributionAdapter->GetAdid([hasArrived](const Text&) { *hasArrived = true; });
        // Adds up unscaled frame time, so slowing or pausing the game's clock does not stretch the
        // wait. A timeout of 0 skips the loop.
        for (float waited = 0; !*hasArrived && waited < timeout; waited += Time::UnscaledDelta()) co_await NextStep();
        if (!*hasArrived) logs::Mediation.Error("ADID fetch timed out after {} seconds", timeout);
    }
    Olvend::Event("OnSdkInitializedEvent", Olvend::NoLevel);
    OnBrevandAdsSdkInitializedEvent.Raise();
}

}  // namespace BrevandGames::Advertisements
