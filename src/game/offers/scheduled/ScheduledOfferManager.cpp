/*
 * Runs the weekly offer from remote config to saved purchases. Initialize loads the config, checks
 * the unlock level, loads the player's record and calls SetNewOffer, which recalculates the
 * schedule and picks an offer from that record. The schedule calls back through its hooks when a
 * new offer is due, and the button and popup follow the static events raised here. Purchases go
 * into the record, where they are counted against the offer's stock. Code that reads the state or
 * the current offer depends on SetNewOffer having run first.
 */
#include "game/offers/scheduled/ScheduledOfferManager.h"

#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/config/ForceShowWithTimeIntervalRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/offers/common/OfferPurchase.h"
#include "game/offers/scheduled/ScheduledOfferForcePopupShowStep.h"
#include "game/offers/scheduled/ScheduledOfferPopUp.h"

namespace vintral {

// The hooks capture this and refer to _playerData and _curOffer. _schedule is declared after both,
// so they exist when it is built and are destroyed after it.
ScheduledOfferManager::ScheduledOfferManager(const OfferThemeManagerSo* themeManager)
    : OfferShelf(themeManager), _schedule(*this, ScheduleHooks()) {
    DontDestroyLoad = true;
}

WeeklyScheduleHooks ScheduledOfferManager::ScheduleHooks() {
    return {
        .logName = "ScheduledOfferManager",
        .recordedAnchorTicks = LastSeenAnchorOf(_playerData),
        .hasCurrentOffer = [this] { return _curOffer.has_value(); },
        .setNewOffer = [this] { SetNewOffer(); },
        .stateChanged = &OnStateChanged,
        .timerChanged = &OnTimerChanged,
        .offerExpired = &OnOfferExpired,
        .arrive =
            [this](int64_t anchorTicks, TimeSpan bound) {
                return ArriveAndSave(_playerData, anchorTicks, WindowRules(), bound, [this] { SavePlayerData(); });
            },
    };
}

// Tells the window keeper how to treat this kind of record: which field names its window, how a
// window starts afresh, and how one is sold out.
WindowKeeper::Rules<ScheduledOfferPlayerData> ScheduledOfferManager::WindowRules() const {
    return {
        .anchorOf = [](const ScheduledOfferPlayerData& data) { return data.lastSeenAnchorUtcTicks; },
        .fresh =
            [this](ScheduledOfferPlayerData& data, int64_t anchorTicks) {
                // The new record is stamped with the anchor and occurrence at once. With the
                // default occurrence of -1, SetNewOffer would take the window for a new one and
                // reset the record again.
                data = ScheduledOfferPlayerData::Default();
                data.lastSeenAnchorUtcTicks = anchorTicks;
                data.lastSeenOfferOccurrenceIndex = _schedule.CurrentOccurrenceIndex();
            },
        // A window seen before whose record is no longer kept comes back sold out: each offer with a stock is
        // counted bought up to it, so that the window sells none of them again.
        .spend =
            [this](ScheduledOfferPlayerData& data) {
                for (const std::optional<ScheduledOffer>& offer : _scheduledOfferRemoteConfig.scheduledOffers) {
                    if (!offer) continue;
                    // With a limit of 3 and one purchase recorded, two more copies are added. A
                    // negative limit means unlimited stock, and the loop then adds nothing.
                    for (int bought = data.GetPurchaseCount(*offer); bought < offer->buyCountLimit; ++bought) {
                        data.purchasedOffers.push_back(*offer);
                    }
                }
            },
    };
}

void ScheduledOfferManager::OnCreate() {
    Singleton::OnCreate();
    LatePurchaseRescue.Join("ScheduledOfferManager.SavePurchase", *this,
                            [this](const std::string& productId) { return RescuePurchase(productId); });
    LandingStepOrder.Join("ScheduledOfferForcePopupShowStep", *this,
                          [] { return std::make_unique<ScheduledOfferForcePopupShowStep>(); });
}

void ScheduledOfferManager::OnStart() {
    // Starts at once when purchasing is already up; the subscription below covers the case where
    // it comes up later.
    if (*PurchasingManager::Initialized) Initialize();
    PurchasingManager::OnManagerInitialized.Subscribe(this, &ScheduledOfferManager::Initialize);
    // After a purchase closes the popup, the offer is chosen again from a record that already
    // holds that purchase.
    ScheduledOfferPopUp::OnCloseAfterBuy.Subscribe(this, &ScheduledOfferManager::SetNewOffer);
}

void ScheduledOfferManager::OnDestroy() {
    // The loop's hooks point back into this object, so it must not run on after the manager is
    // gone.
    _schedule.StopTimerLoop();
}

// The config comes first because the unlock check reads values from it. When the offer is disabled
// or the level is too low, IsInitialized stays false and no event is raised, so the button and
// popup keep waiting. CurrentState is read only after SetNewOffer has recalculated it.
void ScheduledOfferManager::Initialize() {
    LoadRemoteConfig();
    if (!IsUnlockedAndEnabled()) return;
    LoadPlayerData();
    SetNewOffer();
    if (CurrentState() == CycleState::Active) {
        // An unseen offer takes precedence over the interval, so at most one reason is scheduled
        // here.
        if (!HasSeenScheduledOfferPopup()) {
            SchedulePopupForNextLanding(ForcePopupReason::NewOffer);
        } else if (ShouldForceShowPopup()) {
            SchedulePopupForNextLanding(ForcePopupReason::ForceShow);
        }
    }
    IsInitialized = true;
    OnManagerInitialized.Raise();
}

void ScheduledOfferManager::LoadRemoteConfig() {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    _scheduledOfferRemoteConfig = RemoteManager::RecordOrDefault<ScheduledOfferRemoteConfig>();
    // Clamped before the fields are copied out or passed to the schedule, so that both work from
    // the adjusted values.
    _scheduledOfferRemoteConfig.Clamp();
    IsEnabled = _scheduledOfferRemoteConfig.enabled;
    _unlockLevel = _scheduledOfferRemoteConfig.unlockLevel;
    _priceDisplayMethod = _scheduledOfferRemoteConfig.priceDisplayMethod;
    _schedule.Configure(WeeklyScheduleSettings::From(_scheduledOfferRemoteConfig), hub && hub->IsEventsUsingServerTime);
}

void ScheduledOfferManager::LoadPlayerData() {
    _playerData = PlayerData::ScheduledOfferPlayerDataJson.Load<ScheduledOfferPlayerData>(
        "[ScheduledOfferManager] Failed to load player data, falling down to default player data: ");
}

void ScheduledOfferManager::SavePlayerData() {
    try {
        // Record loads the data first if nothing has been loaded yet. An exception is logged and
        // goes no further; the record in memory stays as it is.
        PlayerData::ScheduledOfferPlayerDataJson.Save(Record());
    } catch (const std::exception& error) {
        Log::Error("[ScheduledOfferManager] Failed to save player data: {}", error.what());
    }
}

void ScheduledOfferManager::ResetPlayerData() {
    ResetKeepingWindows(_playerData);
    SavePlayerData();
}

// Loads on first use, so code that has called this may dereference _playerData directly
// afterwards, as SetNewOffer does.
ScheduledOfferPlayerData& ScheduledOfferManager::Record() {
    if (!_playerData) LoadPlayerData();
    return *_playerData;
}

// Brings the state up to date, then chooses the current offer or clears it outside an Active
// window. The record is saved and OnNewOfferSet raised in both cases, so listeners must also cope
// with having no offer.
void ScheduledOfferManager::SetNewOffer() {
    _schedule.RecalculateState();
    if (CurrentState() == CycleState::Active) {
        const int occurrence = _schedule.CurrentOccurrenceIndex();
        // Behind the recorded window, the clock was turned back: the record, its stock among it, stays that window's.
        const bool behind = _schedule.IsBehindRecordedAnchor();
        // If the record says occurrence 4 and the schedule says 5, the record is reset before the
        // choice, so the offer is picked without the old window's purchases. Within the same
        // occurrence the purchases stay and count.
        if (!behind && Record().lastSeenOfferOccurrenceIndex != occurrence) ResetPlayerData();
        _curOffer = _scheduledOfferRemoteConfig.GetActiveScheduledOffer(Record());
        _playerData->activatedOffer = _curOffer;
        // Only a window that is not behind the recorded one may move the marks. Overwriting them
        // after the clock was turned back would make the later window look new again, and its
        // stock with it.
        if (!behind) {
            _playerData->lastSeenOfferOccurrenceIndex = occurrence;
            _playerData->lastSeenAnchorUtcTicks = _schedule.CurrentWindow().anchor.Ticks();
        }
    } else {
        _curOffer.reset();
    }
    SavePlayerData();
    OnNewOfferSet.Raise();
}

bool ScheduledOfferManager::IsUnlockedAndEnabled() const {
    return IsEnabled && PlayerData::LevelNumber() >= _unlockLevel;
}

bool ScheduledOfferManager::ShouldShowSystem() const {
    return IsUnlockedAndEnabled() && _curOffer && CurrentState() == CycleState::Active;
}

// Reads and clears the request in one step, so that one request is handed out only once.
ScheduledOfferManager::ForcePopupReason ScheduledOfferManager::ConsumeAutoPopupForNextLanding() {
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

bool ScheduledOfferManager::HasSeenScheduledOfferPopup() {
    // No offer counts as seen, so that no popup is scheduled with nothing to show.
    if (!_curOffer) return true;
    return Record().lastSeenUniqueId == _curOffer->uniqueId;
}

// Compares the time since the last look with the configured interval. Without a loaded record or a
// config hub, or with the interval disabled, the answer is no.
bool ScheduledOfferManager::ShouldForceShowPopup() const {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    if (!_playerData || !hub) return false;
    ForceShowWithTimeIntervalRemoteConfig interval = hub->Record<ForceShowWithTimeIntervalRemoteConfig>();
    if (!interval.enabled) return false;
    // The record starts at 0 ticks, which means that no look has been recorded yet; the popup is
    // then due at once.
    if (_playerData->lastPopUpSeenUtcTicks < 1) return true;
    interval.Clamp();
    const DateTime now = ServerTimeProvider::UtcNowOrDevice();
    const TimeSpan since = TimeSpan::FromTicks(now.Ticks() - _playerData->lastPopUpSeenUtcTicks);
    // With an interval of 3600, a last look 3600 seconds ago is enough and one 3599 seconds ago is
    // not. A clock set back before the last look gives a negative span, which does not qualify.
    return since.TotalSeconds() >= interval.timeIntervalInSeconds;
}

void ScheduledOfferManager::SetLastSeenScheduledOffer() {
    // Without an offer the id seen last is left untouched.
    if (!_curOffer) return;
    Record().lastSeenUniqueId = _curOffer->uniqueId;
    SavePlayerData();
}

void ScheduledOfferManager::RecordPopUpSeen() {
    Record().lastPopUpSeenUtcTicks = ServerTimeProvider::UtcNowOrDevice().ToUtc().Ticks();
    SavePlayerData();
}

// The popup and the rescue pass the offer that was bought, so that the purchase is counted under
// its own id even if the current offer has changed meanwhile.
void ScheduledOfferManager::SavePurchase(const ScheduledOffer* offer) {
    if (!offer && !_curOffer) return;
    Record().purchasedOffers.push_back(offer ? *offer : *_curOffer);
    SavePlayerData();
}

// Returns -1 for unlimited stock and 0 when there is no offer. With a limit of 3 and one purchase
// the result is 2; with more purchases than the limit it is held at 0, so it never passes for the
// unlimited -1.
int ScheduledOfferManager::HowManyCurOfferSaleAvailable() const {
    if (!_curOffer) return 0;
    if (_curOffer->buyCountLimit < 0) return -1;
    const int bought = _playerData ? _playerData->GetPurchaseCount(*_curOffer) : 0;
    return std::max(_curOffer->buyCountLimit - bought, 0);
}

std::optional<Offer::Theme> ScheduledOfferManager::CurrentOfferTheme() const {
    return _curOffer ? std::optional(_curOffer->theme) : std::nullopt;
}

void ScheduledOfferManager::PrintSave() const {
    Log::Info("[ScheduledOfferManager] PlayerDataJson: {}", PlayerData::ScheduledOfferPlayerDataJson.Get());
}

void ScheduledOfferManager::ResetSystemForDebug() {
    // The console starts the offer afresh: the windows kept aside and seen go too.
    ResetPlayerData();
    // ResetPlayerData has saved through Record, so _playerData holds a value here. The second save
    // is needed to store what Forget changes.
    WindowKeeper::Forget(*_playerData);
    SavePlayerData();
}

// Completes a purchase from the offer text saved when it was started. A missing offer or another
// product id returns false and leaves the saved text alone.
bool ScheduledOfferManager::RescuePurchase(const std::string& productId) {
    const std::optional<ScheduledOffer> offer = PlayerData::ScheduledOfferToRescue.Load<std::optional<ScheduledOffer>>(
        "[ScheduledOfferManager] The purchase to rescue could not be read: ", std::nullopt);
    if (!offer || offer->productId != productId) return false;
    offer->Use("scheduled_offer_rescue");
    PlayerData::ScheduledOfferToRescue.Set("");
    OfferPurchase::ShowRescuedGoods(offer->goods);
    // Recorded before SetNewOffer, which chooses from the record and so takes this purchase into
    // account.
    SavePurchase(&*offer);
    SetNewOffer();
    return true;
}

// A goods list with a bad item keeps the others, as the purchase is granted all the same.
Reading PlayerData::Reads::ScheduledOfferToRescue(std::string_view text, std::string* rewritten) {
    return ReadingOf<std::optional<ScheduledOffer>, JsonMode::Tolerant>(text, rewritten);
}

}  // namespace vintral
