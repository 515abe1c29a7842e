/*
 * Picks the timed offer that runs now, records its start and follows it until its end time passes.
 * Initialize reads the remote config, sets the active offer and starts the timer routine;
 * SetNewOffer repeats the choice after a short wait, for instance when the popup closes after a
 * buy. _curOffer, _offerEndTime and _isOfferAvailable hold the result that the queries answer
 * from. The active offer's id and start are kept in PlayerData, so choosing the same offer again
 * resumes it instead of restarting it.
 */
#include "game/offers/timed/TimedOfferManager.h"

#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/config/ForceShowWithTimeIntervalRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/offers/common/OfferPurchase.h"
#include "game/offers/timed/TimedOfferForcePopupShowStep.h"
#include "game/offers/timed/TimedOfferSaveSystem.h"
#include "game/offers/timed/TimedOfferSystemPopUp.h"

namespace vintral {
namespace {

/// An offer without end runs for this long.
constexpr int EndlessYears = 150;
constexpr float NewOfferDelay = 0.2f;
// The timer looks every 30 seconds until the last 61 minutes, then every second.
constexpr double SlowTimerMinutes = 61;
constexpr float SlowWait = 30;
constexpr float FastWait = 1;

}  // namespace

TimedOfferManager::TimedOfferManager(const OfferThemeManagerSo* themeManager) : OfferShelf(themeManager) {
    DontDestroyLoad = true;
}

void TimedOfferManager::OnCreate() {
    Singleton::OnCreate();
    LatePurchaseRescue.Join("TimedOfferManager.LateSavePurchase", *this,
                            [this](const std::string& productId) { return RescuePurchase(productId); });
    LandingStepOrder.Join("TimedOfferForcePopupShowStep", *this,
                          [] { return std::make_unique<TimedOfferForcePopupShowStep>(); });
}

void TimedOfferManager::OnStart() {
    // If purchasing is ready before this object starts, Initialize runs here; otherwise the event
    // below brings it about.
    if (*PurchasingManager::Initialized) Initialize();
    PurchasingManager::OnManagerInitialized.Subscribe(this, &TimedOfferManager::Initialize);
    TimedOfferSystemPopUp::OnCloseAfterBuy.Subscribe(this, &TimedOfferManager::SetNewOffer);
}

void TimedOfferManager::OnDestroy() {
    StopAllRoutines();
}

void TimedOfferManager::OnFocus(bool /*focused*/) {
    // Brings the timer up to date on a focus change without waiting for the routine, whose next
    // look can be 30 seconds away.
    if (_isOfferSystemEnabled && _isOfferAvailable) UpdateTimer();
}

void TimedOfferManager::Initialize() {
    LoadRemoteConfig();
    SetActiveOffer();
    if (_isOfferAvailable) {
        // One reason at most is scheduled: an unseen offer comes first, and the interval since the
        // last look counts only for an offer already seen.
        if (!HasSeenTimedOfferPopup()) {
            SchedulePopupForNextLanding(ForcePopupReason::NewOffer);
        } else if (ShouldForceShowPopup()) {
            SchedulePopupForNextLanding(ForcePopupReason::ForceShow);
        }
    }
    // Set before the event is raised, so that listeners find the manager ready.
    IsInitialized = true;
    OnManagerInitialized.Raise();
    StartRoutine(CheckOfferTimer());
}

void TimedOfferManager::LoadRemoteConfig() {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    _timedOfferRemoteConfig = RemoteManager::RecordOrDefault<TimedOfferRemoteConfig>();
    _isOfferSystemEnabled = _timedOfferRemoteConfig.isEnabled;
    _priceDisplayMethod = _timedOfferRemoteConfig.priceDisplayMethod;
    _isEventsUsingServerTime = hub && hub->IsEventsUsingServerTime;
}

void TimedOfferManager::SetActiveOffer() {
    if (!_isOfferSystemEnabled) {
        _isOfferAvailable = false;
        return;
    }
    // The forced load replaces the cached save with what PlayerData holds, so the history lookups
    // and additions of the setup below work on that.
    TimedOfferSaveSystem::LoadSave(true);
    _curOffer = _timedOfferRemoteConfig.GetActiveTimedOffer();
    if (!_curOffer) {
        _isOfferAvailable = false;
        return;
    }
    if (_isEventsUsingServerTime) {
        NewOfferSetupLogic();
    } else {
        LegacyOfferSetupLogic();
    }
}

DateTime TimedOfferManager::EndFrom(DateTime start) const {
    // Duration is in minutes: 60 gives an end 3600 seconds after the start, and 0 ends at the
    // start itself. A negative one gives 150 * 365 = 54750 days, without leap days.
    return _curOffer->Duration < 0 ? start.AddDays(EndlessYears * 365.0) : start.AddSeconds(_curOffer->Duration * 60.0);
}

// Needs _curOffer to be set. The id and start go to PlayerData, where the setup methods recognise
// a running offer, and both also go into the save's history.
void TimedOfferManager::StartOffer(DateTime start) {
    PlayerData::ActiveTimedOfferUniqueId.Set(_curOffer->uniqueId);
    PlayerData::ActiveTimedOfferStartTime.Set(start.Ticks());
    _offerEndTime = EndFrom(start);
    TimedOfferSaveSystem::SaveActivatedOffer(*_curOffer, start.Ticks());
    _isOfferAvailable = true;
}

void TimedOfferManager::LegacyOfferSetupLogic() {
    const DateTime now = DateTime::UtcNow();
    if (PlayerData::ActiveTimedOfferUniqueId.Get() != _curOffer->uniqueId) {
        DateTime start = now;
        // A recorded start replaces now, so the offer keeps its old end: started at 10:00 for 60
        // minutes and chosen again at 10:40, it still ends at 11:00. Without a record, start comes
        // back as the current time.
        TimedOfferSaveSystem::LoadSave(false).activatedOfferData.GetActivatedOfferStartTime(*_curOffer, start);
        return StartOffer(start);
    }
    const DateTime start(PlayerData::ActiveTimedOfferStartTime.Get(), DateKind::Utc);
    _offerEndTime = EndFrom(start);
    // Both bounds are included. A clock set back to before the recorded start makes the offer
    // unavailable until that start is reached again.
    _isOfferAvailable = start <= now && now <= _offerEndTime;
}

void TimedOfferManager::NewOfferSetupLogic() {
    const std::optional<DateTime> serverNow = ServerTimeProvider::TryGetServerUtcNow();
    if (PlayerData::ActiveTimedOfferUniqueId.Get() != _curOffer->uniqueId) {
        // A new offer starts only by the server's clock.
        if (!serverNow) {
            _isOfferAvailable = false;
            return;
        }
        return StartOffer(*serverNow);
    }
    const DateTime start(PlayerData::ActiveTimedOfferStartTime.Get(), DateKind::Utc);
    // An offer already started goes on without server time, measured by the device clock.
    const DateTime now = serverNow.value_or(DateTime::UtcNow());
    _offerEndTime = EndFrom(start);
    _isOfferAvailable = start <= now && now <= _offerEndTime;
}

// Asks the remote manager afresh instead of using the flag copied in LoadRemoteConfig, and falls
// back to the device's UTC time when server time is off or unknown.
DateTime TimedOfferManager::Now() const {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    if (hub && hub->IsEventsUsingServerTime) {
        if (const std::optional<DateTime> server = ServerTimeProvider::TryGetServerUtcNow()) return *server;
    }
    return DateTime::UtcNow();
}

Routine TimedOfferManager::CheckOfferTimer() {
    // The loop ends for good once the offer is unavailable, so a newly set offer needs its own run
    // of this routine.
    while (_isOfferAvailable) {
        UpdateTimer();
        co_await Seconds(_waitSeconds);
    }
}

void TimedOfferManager::UpdateTimer() {
    if (!_curOffer) return;
    // Uses the remaining time as GetRemainingTime last stored it, not a fresh value: 90 minutes
    // give a wait of 30 seconds, 61 or fewer give 1 second.
    _waitSeconds = _remaining.TotalMinutes() > SlowTimerMinutes ? SlowWait : FastWait;
    if (PlayerData::ActiveTimedOfferUniqueId.Get() == _curOffer->uniqueId && Now() > _offerEndTime) {
        // Clearing the flag ends CheckOfferTimer's loop and keeps OnFocus from raising the expiry
        // again. The moment of _offerEndTime itself still belongs to the offer, as in the setup
        // methods.
        _isOfferAvailable = false;
        OnOfferExpired.Raise();
    }
    OnTimerChanged.Raise();
}

TimeSpan TimedOfferManager::GetRemainingTime() {
    // More than a getter: the stored value sets the next wait in UpdateTimer. Past the end it
    // stays at zero.
    _remaining = std::max(_offerEndTime - Now(), TimeSpan());
    return _remaining;
}

void TimedOfferManager::SetNewOffer() {
    // Stops the running timer and any switch still waiting, so several calls in a row end in one
    // switch and one timer.
    StopAllRoutines();
    StartRoutine(SwitchOffer());
}

Routine TimedOfferManager::SwitchOffer() {
    co_await Seconds(NewOfferDelay);
    SetActiveOffer();
    // Raised after the choice, because the button reads the new state in its handler. It is raised
    // without a new offer too, which lets the button disable itself.
    OnNewOfferSet.Raise();
    StartRoutine(CheckOfferTimer());
}

bool TimedOfferManager::HasSeenTimedOfferPopup() const {
    // Without a current offer the answer is true, so no popup is requested for it.
    return !_curOffer || PlayerData::LastSeenTimedOfferId.Get() == _curOffer->uniqueId;
}

bool TimedOfferManager::ShouldForceShowPopup() const {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    if (!hub) return false;
    ForceShowWithTimeIntervalRemoteConfig interval = hub->Record<ForceShowWithTimeIntervalRemoteConfig>();
    if (!interval.enabled) return false;
    const int64_t seen = PlayerData::TimedOfferPopUpSeenUtcTicks.Get();
    // With no look on record the popup is due at once.
    if (seen < 1) return true;
    interval.Clamp();
    const TimeSpan since = TimeSpan::FromTicks(ServerTimeProvider::UtcNowOrDevice().Ticks() - seen);
    // With a clamped interval of 3600, a look 3599 seconds ago gives false and one 3600 seconds
    // ago gives true. A clock that now stands before the last look gives a negative span, so
    // false.
    return since.TotalSeconds() >= interval.timeIntervalInSeconds;
}

TimedOfferManager::ForcePopupReason TimedOfferManager::ConsumeAutoPopupForNextLanding() {
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

void TimedOfferManager::SetLastSeenTimedOffer() {
    if (_curOffer) PlayerData::LastSeenTimedOfferId.Set(_curOffer->uniqueId);
}

void TimedOfferManager::RecordPopUpSeen() {
    PlayerData::TimedOfferPopUpSeenUtcTicks.Set(ServerTimeProvider::UtcNowOrDevice().ToUtc().Ticks());
}

void TimedOfferManager::SavePurchase() {
    if (_curOffer) TimedOfferSaveSystem::SavePurchase(*_curOffer, DateTime::UtcNow());
}

void TimedOfferManager::LateSavePurchase(const TimedOffer& offer) {
    TimedOfferSaveSystem::SavePurchase(offer, DateTime::UtcNow());
}

int TimedOfferManager::HowManyCurOfferSaleAvailable() const {
    if (!_curOffer) return 0;
    if (_curOffer->BuyCountLimit < 0) return -1;
    const int bought = TimedOfferSaveSystem::LoadSave(false).purchaseData.GetPurchaseCount(&*_curOffer);
    // A limit of 3 with 1 bought leaves 2. The floor of 0 matters because -1 means no limit: an
    // offer bought more often than its limit must not come out negative.
    return std::max(_curOffer->BuyCountLimit - bought, 0);
}

std::optional<Offer::Theme> TimedOfferManager::CurrentOfferTheme() const {
    return _curOffer ? std::optional(_curOffer->theme) : std::nullopt;
}

void TimedOfferManager::ResetSystemForDebug() {
    PlayerData::ActiveTimedOfferUniqueId.Set("");
    PlayerData::LastSeenTimedOfferId.Set("");
    PlayerData::TimedOfferSave.Set("");
    PlayerData::ActiveTimedOfferStartTime.Set(0);
    PlayerData::TimedOfferPopUpSeenUtcTicks.Set(0);
    TimedOfferSaveSystem::ClearSave();
    _remaining = TimeSpan();
    SetNewOffer();
    Log::Info("[TimedOfferEventManager] Debug: TimedOfferSystem is reset");
}

void TimedOfferManager::DebugSetNewOffer() {
    SetNewOffer();
    Log::Info("[TimedOfferEventManager] Debug: New TimedOffer Set");
}

void TimedOfferManager::DebugForceShowPopup() {
    // Opens nothing itself: it changes the id that HasSeenTimedOfferPopup compares with, which the
    // button checks at its next Open.
    PlayerData::LastSeenTimedOfferId.Set("");
    Log::Info("[TimedOfferEventManager] Debug: LastSeenTimedOfferPopUpId is set to None");
}

void TimedOfferManager::DebugIncreaseLife() {
    if (const Ref<LifeTimerController> lives = LifeTimerController::Instance()) lives->AddLife();
}

void TimedOfferManager::DebugDecreaseLife() {
    if (const Ref<LifeTimerController> lives = LifeTimerController::Instance()) lives->SpendLife();
}

void TimedOfferManager::PrintSaveLog() {
    TimedOfferSaveSystem::PrintSave();
}

void TimedOfferManager::PrintActiveOfferBuyCount() {
    if (!_curOffer) return;
    const int bought = TimedOfferSaveSystem::LoadSave(false).purchaseData.GetPurchaseCount(&*_curOffer);
    Log::Info("{}\n{} purchases made.", _curOffer->ToString(), bought);
}

void TimedOfferManager::DebugResetTimedOfferSystem() {
    ResetSystemForDebug();
}

bool TimedOfferManager::RescuePurchase(const std::string& productId) {
    const std::optional<TimedOffer> offer = PlayerData::TimedOfferToRescue.Load<std::optional<TimedOffer>>(
        "[TimedOfferManager] The purchase to rescue could not be read: ", std::nullopt);
    // A stored offer for another product is left untouched, and false tells the caller that this
    // purchase was not handled here.
    if (!offer || offer->productId != productId) return false;
    offer->Use("timed_offer_rescue");
    PlayerData::TimedOfferToRescue.Set("");
    OfferPurchase::ShowRescuedGoods(offer->goods);
    // Recorded before the new choice, whose forced load rereads the save and so finds this
    // purchase in it.
    LateSavePurchase(*offer);
    SetNewOffer();
    return true;
}

// A goods list with a bad item keeps the others, as the purchase is granted all the same.
Reading PlayerData::Reads::TimedOfferToRescue(std::string_view text, std::string* rewritten) {
    return ReadingOf<std::optional<TimedOffer>, JsonMode::Tolerant>(text, rewritten);
}

}  // namespace vintral
