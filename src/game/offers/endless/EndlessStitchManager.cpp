/*
 * Runs the endless stitch: a chain of cards that the player takes in order during a recurring
 * window of time. Initialize loads the config and the saved record, works out the state and leaves
 * a popup request for the next landing. RecalculateState then moves the cycle between its states,
 * and the shared cycle object works on the record through hooks. Cards are addressed by one
 * running index, the saved progress, which passes from the primary cards into the loop. Taking a
 * card means granting its goods and advancing that index.
 */
#include "game/offers/endless/EndlessStitchManager.h"

#include "game/collection/CollectionPackDeliveryManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/ShopGood.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/offers/endless/EndlessStitchForcePopupShowStep.h"
#include "game/offers/weekly/ForcedPopupRule.h"

namespace vintral {
// The hooks let the shared cycle code work on this offer's record. A reset puts the progress back
// to 0, while spending puts it where GetFirstPaidIndex points, past the free cards before it.
EndlessStitchManager::EndlessStitchManager()
    : _cycle(BandedCycleHooks<EndlessStitchPlayerData>{
          .logName = "EndlessStitchManager",
          .anchorGuardWarning =
              "[EndlessStitch] SkewAnchor: recorded anchor too far ahead; normalized to computed anchor.",
          .modeValueInRangeError = "[EndlessStitchManager] Change your remote! SegmentationMethod.ModeValueInRange is "
                                   "not available for Endless Stitch segmentation. Defaulting to Mode Value band.",
          .resetProgress = [](EndlessStitchPlayerData& saved) { saved.progressIndex = 0; },
          .spend = [this](EndlessStitchPlayerData& saved) { saved.progressIndex = GetFirstPaidIndex(); },
          .carry =
              [](const EndlessStitchPlayerData& left, EndlessStitchPlayerData& arrived) {
                  // The popup's history and the cycle's starting LTV move to the arriving record;
                  // its progress index is left as it is.
                  arrived.hasSeenPopup = left.hasSeenPopup;
                  arrived.lastPopUpSeenUtcTicks = left.lastPopUpSeenUtcTicks;
                  arrived.lastCycleStartLtv = left.lastCycleStartLtv;
              },
          .record = [this]() -> EndlessStitchPlayerData& { return Record(); },
          .loadedRecord = [this] { return _playerData ? &*_playerData : nullptr; },
          .save = [this] { SavePlayerData(); },
          .cycleStarted = &OnCycleStarted,
          .stateChanged = &OnStateChanged,
      }) {
    DontDestroyLoad = true;
}

void EndlessStitchManager::OnCreate() {
    Singleton::OnCreate();
    LatePurchaseRescue.Join("EndlessStitchManager.RescueEndlessStitchPurchase", *this,
                            [this](const std::string& productId) {
                                const Card* card = nullptr;
                                // Only the card the player stands on is recognised; for other
                                // products the answer is false and nothing is granted.
                                if (!IsESProduct(productId, card)) return false;
                                RescueEndlessStitchPurchase(*card);
                                return true;
                            });
    LandingStepOrder.Join("EndlessStitchForcePopupShowStep", *this,
                          [] { return std::make_unique<EndlessStitchForcePopupShowStep>(); });
}

void EndlessStitchManager::OnStart() {
    if (*PurchasingManager::Initialized) {
        Initialize();
    } else {
        PurchasingManager::OnManagerInitialized.Subscribe(this, &EndlessStitchManager::Initialize);
    }
}

void EndlessStitchManager::Initialize() {
    // Unsubscribing first keeps a repeated event from initializing the manager twice.
    PurchasingManager::OnManagerInitialized.Unsubscribe(this, &EndlessStitchManager::Initialize);
    LoadRemoteConfig();
    LoadPlayerData();
    // Needs both loads above: it reads the config's switches and the saved anchor.
    RecalculateState();
    if (CurrentState() == CycleState::Active) {
        // The first unlock goes before the timed reminder, so a player who has not seen the popup
        // gets FirstUnlock even when both apply.
        if (!_playerData || !_playerData->hasSeenPopup) {
            SchedulePopupForNextLanding(ForcePopupReason::FirstUnlock);
        } else if (ShouldForceShowPopup()) {
            SchedulePopupForNextLanding(ForcePopupReason::ForceShow);
        }
    }
    // Set before the event, so listeners that check the flag find it true and the popup request
    // already stored.
    IsInitialized = true;
    OnManagerInitialized.Raise();
    StartRoutine(decltype(_cycle)::WatchForDueCycle(
        _cycle, [this] { return IsNewCycleDue(); }, [this] { RecalculateState(); }));
}

void EndlessStitchManager::LoadRemoteConfig() {
    _cycle.LoadRemote(RemoteManager::RecordOrDefault<SegmentedEndlessStitchRemoteConfig>());
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    // Without a RemoteManager the device's clock is used.
    _isEventsUsingServerTime = hub && hub->IsEventsUsingServerTime;
}

void EndlessStitchManager::LoadPlayerData() {
    _playerData = PlayerData::EndlessStitchPlayerDataJson.Load<EndlessStitchPlayerData>(
        "[EndlessStitchManager] Failed to load playerData, falling down to default playerData: ");
}

void EndlessStitchManager::SavePlayerData() {
    PlayerData::EndlessStitchPlayerDataJson.Save(Record());
}

EndlessStitchPlayerData& EndlessStitchManager::Record() {
    // Creates the default record on first use. Callers that must tell "nothing loaded" from a
    // default look at _playerData instead.
    if (!_playerData) _playerData = EndlessStitchPlayerData::Default();
    return *_playerData;
}

// The cycle.

bool EndlessStitchManager::TryComputeStateFromRecordedAnchor(DateTime now, DateTime& activeEnd,
                                                             CycleState& state) const {
    state = CycleState::Waiting;
    // An anchor of 0 or less means that no cycle was saved, so the state stays Waiting and the
    // answer is false.
    if (!_playerData || _playerData->lastProgressAnchorUtcTicks <= 0) return false;
    const std::optional<DateTime> anchor = DateTime::FromTicks(_playerData->lastProgressAnchorUtcTicks, DateKind::Utc);
    if (!anchor) return false;
    DateTime cooldownEnd;
    state = _cycle.ComputeState(now, *anchor, activeEnd, cooldownEnd);
    return true;
}

// Goes from the outermost condition inwards: the master switch, the clock, the binding of the
// config, skewed time, and last the start of a cycle. Each early return leaves the later steps
// undone, so a locked offer or an unknown server time cannot start a cycle.
void EndlessStitchManager::RecalculateState() {
    EndlessStitchPlayerData& saved = Record();
    if (!_cycle.MasterEnabled) return _cycle.SetState(CycleState::Locked);

    DateTime now = DateTime::UtcNow();
    if (_isEventsUsingServerTime) {
        if (const std::optional<DateTime> server = ServerTimeProvider::TryGetServerUtcNow()) {
            now = *server;
        } else {
            // No cycle starts until the server's time is known: the saved one alone is followed.
            _cycle.BindFromLtv(saved.lastProgressAnchorUtcTicks > 0);
            CycleState state = CycleState::Locked;
            if (_cycle.IsUnlockedAndEnabled()) {
                DateTime activeEnd;
                if (!TryComputeStateFromRecordedAnchor(now, activeEnd, state)) state = CycleState::Waiting;
            }
            return _cycle.SetState(state);
        }
    }

    // Tells whether the saved cycle is still the one to follow: this week's window must be open,
    // and the saved anchor must be this one or one that the new anchor is behind. With an anchor
    // on Monday and a length of two days, it can hold on Tuesday but not on Thursday.
    bool useLast = false;
    if (saved.lastProgressAnchorUtcTicks >= 1) {
        _cycle.BindFromLtv(true);
        const DateTime anchor = _cycle.GetThisWeeksAnchorUtc(now);
        if (_cycle.RestoreAside(anchor)) _cycle.BindFromLtv(true);
        useLast = now < anchor.AddSeconds(_cycle.DurationSeconds) &&
                  (saved.lastProgressAnchorUtcTicks == anchor.Ticks() || _cycle.IsBehindSavedAnchor(anchor));
    }
    _cycle.BindFromLtv(useLast);
    if (!_cycle.IsUnlockedAndEnabled()) return _cycle.SetState(CycleState::Locked);

    const DateTime anchor = _cycle.GetThisWeeksAnchorUtc(now);
    // When skewed time was found and dealt with, the method ends here, before a cycle could be
    // started from that reading.
    if (_cycle.DetectAndFixTimeSkewWindow(now, anchor)) return;
    const CycleState state = _cycle.ComputeState(now, anchor);
    // A saved anchor equal to this one means that the cycle has already begun, so recalculating
    // during the window does not start it again.
    if (state == CycleState::Active && saved.lastProgressAnchorUtcTicks != anchor.Ticks() &&
        !_cycle.IsBehindSavedAnchor(anchor)) {
        if (_cycle.DetectAndFixTimeSkewAgainstAnchor(anchor)) return;
        _cycle.StartCycle(anchor);
    }
    // Comes after StartCycle, so those who hear of the Active state find the cycle started.
    _cycle.SetState(state);
}

bool EndlessStitchManager::ShouldShowSystem() const {
    return _cycle.IsUnlockedAndEnabled() && CurrentState() == CycleState::Active;
}

bool EndlessStitchManager::TryGetActiveRemaining(TimeSpan& remaining) const {
    // Cleared first, so the caller reads zero whenever the answer is false.
    remaining = TimeSpan();
    if (CurrentState() != CycleState::Active) return false;
    const DateTime device = DateTime::UtcNow();
    if (!_isEventsUsingServerTime) return _cycle.TryGetActiveRemaining(device, remaining);
    if (const std::optional<DateTime> server = ServerTimeProvider::TryGetServerUtcNow()) {
        return _cycle.TryGetActiveRemaining(*server, remaining);
    }
    DateTime activeEnd;
    CycleState state = CycleState::Waiting;
    // The server's time is wanted but unknown, so the saved anchor is measured against the
    // device's clock. Without a saved anchor there is no answer.
    if (!TryComputeStateFromRecordedAnchor(device, activeEnd, state) || state != CycleState::Active) return false;
    remaining = std::max(activeEnd - device, TimeSpan());
    return true;
}

bool EndlessStitchManager::IsNewCycleDue() const {
    // Before the server's time is known only the saved cycle is followed.
    const std::optional<DateTime> now =
        _isEventsUsingServerTime ? ServerTimeProvider::TryGetServerUtcNow() : DateTime::UtcNow();
    return _playerData && now && _cycle.IsNewCycleDue(*now, _playerData->lastProgressAnchorUtcTicks);
}

EndlessStitchManager::ForcePopupReason EndlessStitchManager::ConsumeAutoPopupForNextLanding() {
    // Reads and clears in one step, so one request opens one popup.
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

bool EndlessStitchManager::ShouldForceShowPopup() const {
    return _playerData && IsForcedPopupDue(_playerData->lastPopUpSeenUtcTicks);
}

void EndlessStitchManager::SetHasSeenPopup(bool value) {
    if (!_playerData) return;
    _playerData->hasSeenPopup = value;
    SavePlayerData();
}

void EndlessStitchManager::RecordPopUpSeen() {
    if (!_playerData) return;
    // ShouldForceShowPopup measures from this moment, so recording it puts off the next forced
    // popup.
    _playerData->lastPopUpSeenUtcTicks = ServerTimeProvider::UtcNowOrDevice().Ticks();
    SavePlayerData();
}

// The chain.

int EndlessStitchManager::GetProgressIndex() const {
    return _playerData ? std::max(_playerData->progressIndex, 0) : 0;
}

// With 3 primary cards and a loop of 2, indices 3, 4 and 5 give loop cards 0, 1 and 0 again.
// Without a loop, any index past the end gives the last primary card, and a negative one gives the
// first. The result is null when there are no primary cards or the entry is empty. It points into
// the bound config, so copy the card if the binding may change.
const EndlessStitchManager::Card* EndlessStitchManager::GetCardAtGlobal(int globalIndex) const {
    const auto& cards = _cycle.Bound().cards;
    const auto& loop = _cycle.Bound().loopCards;
    const int primary = PrimaryCount();
    if (primary < 1) return nullptr;
    const auto at = [](const std::optional<Card>& card) { return card ? &*card : nullptr; };
    if (globalIndex < primary) return at(cards[std::max(globalIndex, 0)]);
    if (!loop.empty()) {
        const int length = static_cast<int>(loop.size());
        return at(loop[((globalIndex - primary) % length + length) % length]);
    }
    return at(cards[primary - 1]);
}

std::vector<EndlessStitchManager::Card> EndlessStitchManager::GetWindow(int start, int count) const {
    std::vector<Card> window;
    for (int offset = 0; offset < count; ++offset) {
        // Empty entries are skipped, so the window can be shorter than `count`. Without a loop,
        // offsets past the end repeat the last card.
        if (const Card* card = GetCardAtGlobal(SaturatingAdd(start, offset))) window.push_back(*card);
    }
    return window;
}

int EndlessStitchManager::GetTailGlobalIndexForWindow(int start, int count) const {
    const int primary = PrimaryCount();
    if (primary < 1) return 0;
    const int tail = SaturatingAdd(start, count - 1);
    // With 3 primary cards, a start of 2 and a count of 3 the tail is 4 if there is a loop, and is
    // held at 2 if there is none.
    return HasLoop() ? tail : std::min(tail, primary - 1);
}

// In a loop the index keeps growing and GetCardAtGlobal wraps it. Without one it stops at the last
// card, where the answer is false and nothing is saved or raised.
bool EndlessStitchManager::TryAdvanceProgress() {
    const int primary = PrimaryCount();
    if (primary < 1 || CurrentState() != CycleState::Active) return false;
    EndlessStitchPlayerData& saved = Record();
    const int current = GetProgressIndex();
    int next = SaturatingAdd(current, 1);
    if (!HasLoop()) {
        next = std::min(next, primary - 1);
        if (next == current) return false;
    }
    saved.progressIndex = next;
    // Saved before the event, so listeners that read the progress see the new index.
    SavePlayerData();
    OnProgressChanged.Raise(next);
    return true;
}

// Looks through the primary cards and one round of the loop. With 3 and 2 of them `last` is 4:
// indices 0 to 3 are tested, and 4 is returned if none of them is paid, whatever card 4 is. An
// empty entry also ends the search.
int EndlessStitchManager::GetFirstPaidIndex() const {
    const int primary = PrimaryCount();
    const int last = SaturatingAdd(primary, static_cast<int>(_cycle.Bound().loopCards.size())) - 1;
    for (int index = 0; index < last; ++index) {
        const Card* card = GetCardAtGlobal(index);
        if (!card || card->buttonAction == EndlessStitchRemoteConfig::Paid) return index;
    }
    // With no cards at all `last` is -1, which becomes 0.
    return std::max(last, 0);
}

// Walks from the current card to the next paid one. Cards that are neither free nor paid are
// passed without being counted.
int EndlessStitchManager::GetFreeCardCountUntilPurchasable() const {
    const int primary = PrimaryCount();
    if (primary <= 0 || !GetCurrentCard()) return 0;
    const int loopLength = static_cast<int>(_cycle.Bound().loopCards.size());
    int count = 0;
    int loopSteps = 0;
    for (int index = GetProgressIndex();; ++index) {
        const Card* card = GetCardAtGlobal(index);
        if (!card || card->buttonAction == EndlessStitchRemoteConfig::Paid) break;
        if (card->buttonAction == EndlessStitchRemoteConfig::Free) ++count;
        // Past the last card of a chain without a loop, GetCardAtGlobal would return that card
        // forever.
        if (index >= primary - 1 && !HasLoop()) break;
        // Ends the walk after one full round of a loop with no paid card. With 2 primary and 2
        // loop cards, all free, a walk from 0 stops at index 3 and counts 4.
        if (index >= primary && ++loopSteps >= loopLength) break;
    }
    return count;
}

void EndlessStitchManager::ApplyGoods(const Card& card) const {
    const std::string source(Source);
    for (const EndlessStitchRemoteConfig::Good& good : card.goods) {
        // An unknown type is only warned about here; it goes on and may still be paid out in coins
        // below.
        if (!IsDefinedGoodType(good.goodType)) {
            Log::Warning("Unknown good type {}, please update mapping or remove mapping completely.", good.goodType);
        }
        const auto type = static_cast<GoodType>(good.goodType);
        if (good.goodType >= 0 && IsCoin(type)) {
            Inventory::Coin.Add(good.amount, source, true);
        } else if (type == GoodType::NoAds) {
            // One is added whatever the good's amount says.
            Inventory::NoAds.Add(1, source, true);
        } else if (good.goodType > 0 && good.goodType < static_cast<int>(GoodType::CollectionPack1)) {
            Inventory::Of(type)->Add(good.amount, source, true);
        } else if (good.goodType >= 0 && GoodTypePackMapping::IsPackGoodType(type)) {
            // A pack with an amount below 1 gives nothing and does not fall through to the coins.
            if (good.amount >= 1) {
                CollectionSystem::CollectionPackDeliveryManager::Grant(GoodTypePackMapping::ToPackId(type), good.amount,
                                                                       good.coinEquivalent, source);
            }
        } else if (IsCoinFallbackEnabled() && good.coinEquivalent > 0) {
            // The equivalent is paid once, not multiplied by the amount: a good with amount 3 and
            // an equivalent of 50 gives 50 coins. The source's suffix keeps these coins apart from
            // regular ones.
            Inventory::Coin.Add(good.coinEquivalent, source + "_fallback", true);
        }
    }
}

bool EndlessStitchManager::IsESProduct(const std::string& productId, const Card*& card) const {
    // `card` is set even when the answer is false, so callers must check the result before using
    // it.
    card = GetCardAtGlobal(GetProgressIndex());
    return card && card->productId == productId;
}

void EndlessStitchManager::RescueEndlessStitchPurchase(const Card& card) {
    // The card lives in the bound record, which the advance may not touch; a copy is granted.
    const Card bought = card;
    // The goods come first and do not depend on the advance, so they are granted even if
    // TryAdvanceProgress refuses because the window has closed or the chain is at its end.
    ApplyGoods(bought);
    TryAdvanceProgress();
}

}  // namespace vintral
