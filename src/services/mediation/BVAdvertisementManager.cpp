/*
 * Starts the adverts, runs work handed over by other threads, and holds the load and retry steps
 * that the formats share. OnCreate makes the SDK parts and gives the mediation SDK to both sets of
 * full-screen units, OnStart begins the mediation, and OnUpdate empties the action queue. A
 * full-screen load passes through StartLoad, which may ask the pre-bid network before
 * AdUnits::Load; RequestAgain waits through RetryLater and then calls AdUnits::Retry.
 */
#include "services/mediation/BVAdvertisementManager.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "services/mediation/Common.h"
#include "services/mediation/reports/NetworkVersionReporter.h"
#include "services/mediation/sdk/LocalMediationSdk.h"
#include "services/mediation/sdk/LocalPreBidNetwork.h"

namespace BrevandGames::Advertisements {
namespace {

constexpr Vec2i PreBidVideoSize{320, 480};

// Workers use these, so they cannot be a Static. A new app's manager empties the queue instead.
std::mutex actionsMutex;
std::deque<Action> _actions;

// Only the removal is locked. The action runs after the lock is released, so it may itself call
// ExecuteOnMainThread without a deadlock.
Action TakeAction() {
    const std::lock_guard lock(actionsMutex);
    return _actions.empty() ? Action() : TakeAt(_actions, 0);
}

}  // namespace

Ref<BVAdvertisementManager> BVAdvertisementManager::Instance() {
    if (!instance) instance = Scenes::Find<BVAdvertisementManager>();
    if (!instance) instance = Node::Create("BVAdvertisementManager").Add<BVAdvertisementManager>();
    return instance;
}

BVAdvertisementManager::BVAdvertisementManager()
    : _interstitials(AdFormat::Interstitial, [this](const Text& id) { RequestInterstitial(id); }),
      _rewarded(AdFormat::Rewarded, [this](const Text& id) { RequestRewardedAd(id); }) {}

void BVAdvertisementManager::OnCreate() {
    if (!Scenes::KeepFirstCopy(instance, *this)) {
        SetEnabled(false);
        return;
    }
    // Old actions are taken out and dropped, not run.
    while (TakeAction()) {
    }

    // A build with real adverts names its own two classes here.
    _sdk = node.Add<LocalMediationSdk>();
    _preBid = node.Add<LocalPreBidNetwork>();
    _interstitials.sdk = _rewarded.sdk = _sdk;

    if (const Ref<OlvendCore> core = OlvendCore::Instance()) {
        _attributionAdapter = core->attributionAdapter;
        _socialAdapter = core->socialAdapter;
        _publishingAdapter = core->publishingAdapter;
        _analyticsAdapter = core->analyticsAdapter;
    }
    NetworkVersionReporter::ReportVersionsToCrashReporter();
    StartAnalytics();
    BrevandAdsAndroid::Init();
}

void BVAdvertisementManager::OnStart() {
    const Ref<OlvendCore> core = OlvendCore::Instance();
    _isAdFreeDay = core && core->CheckAdFreePeriod();
    InitMediation("consent_disabled");
}

// An empty action is refused, since OnUpdate reads one as the end of the queue and would leave the
// rest for the next frame.
void BVAdvertisementManager::ExecuteOnMainThread(Action action) {
    const std::lock_guard lock(actionsMutex);
    if (action) _actions.push_back(std::move(action));
}

void BVAdvertisementManager::OnUpdate() {
    while (const Action action = TakeAction()) Guarded(action);
}

bool BVAdvertisementManager::IsMediationReady() const {
    if (!_isMediationInitialized) {
        Log::Error(
            "BVAdvertisementManager is not initialized properly! Please make sure that you registered "
            "OnSdkInitializedEvent event");
    }
    return _isMediationInitialized;
}

// Only the first load of a set goes through the pre-bid network: the exchange gives true once and
// clears the flag. With no slot the exchange is not reached, and the flag stays set. The units are
// captured by reference because they are members of this manager, the id by copy because the
// answer may come after the caller's text is gone.
void BVAdvertisementManager::StartLoad(AdUnits& units, const Text& id) {
    if (_publishingAdapter) _publishingAdapter->LogAdLoadStarted(id);
    if (units.preBidSlotId.empty() || !std::exchange(units.isFirstRequest, false)) return units.Load(id);
    AskPreBid(units.preBidSlotId, PreBidVideoSize, id, EnumName(units.format), [&units, id] { units.Load(id); });
}

void BVAdvertisementManager::AskPreBid(const Text& slotId, Vec2i size, const Text& unit, std::string_view what,
                                       Action load) {
    _preBid->Request(slotId, size, [this, unit, what = Text(what), load](const IPreBidNetwork::Answer& answer) {
        logs::PreBid("{} {}: {}", what, answer.isSuccess ? "success" : "failed", answer.text);
        // Set before the load starts, so that the load can carry it. A failed answer still leads
        // to a load, with the error in place of the bid.
        _sdk->SetLocalExtraParameter(unit, answer.isSuccess ? "prebid_response" : "prebid_error", answer.text);
        load();
    });
}

Routine BVAdvertisementManager::RetryLater(int& timerIndex, Action retry) {
    if (timers.empty()) {
        Log::Error("BVAdvertisementManager has not been initialized!");
        co_return;
    }
    co_await RealSeconds(static_cast<float>(timers.at(timerIndex % timers.size())));
    // The index wraps: with three delays, index 2 is followed by index 0. It is written after the
    // wait, so the caller's variable must outlive the routine.
    timerIndex = (timerIndex + 1) % Count(timers);
    retry();
}

void BVAdvertisementManager::RequestAgain(AdUnits& units, const Text& id) {
    StartRoutine(RetryLater(units.requestTimerIndex, [&units, id] { units.Retry(id); }));
}

void BVAdvertisementManager::RestoreSound() {
    StartRoutine(Olvend::ResetSoundWithDelay());
}

}  // namespace BrevandGames::Advertisements
