/*
 * Runs the coin rush: counts wins towards coin tiers, keeps the purchase, and pays what a bought
 * cycle left unclaimed. The shared _cycle works out the state from the clock and the saved anchor
 * and calls back through the hooks given in the constructor, while _playerData is the one record
 * that those hooks and the methods here change and save. Initialize has to load the config and the
 * record, then work out the state, and only then pay, because paying depends on the state.
 */
#include "game/offers/coinrush/ProgressOfferManager.h"

#include "game/economy/currencies/Inventory.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/offers/coinrush/ProgressOfferForcePopupShowStep.h"
#include "game/offers/weekly/ForcedPopupRule.h"

namespace vintral {
namespace {

constexpr std::string_view LogName = "ProgressOfferManager";

void SendClaimed(std::optional<int> step, int coins, bool isSilent) {
    OlvendSDK::Params parameters;
    if (step) parameters.Set("step", *step);
    parameters.Set("coin", coins);
    if (isSilent) parameters.Set("silent", 1);
    AnalyticsManager::Event("coin_rush_claimed", PlayerData::LevelNumber(), parameters);
}

}  // namespace

// settle reads the wins, purchase and claims that resetProgress wipes, so it has to come first
// when one cycle replaces another.
ProgressOfferManager::ProgressOfferManager()
    : _cycle(BandedCycleHooks<ProgressOfferPlayerData>{
          .logName = std::string(LogName),
          .anchorGuardWarning =
              "[ProgressOfferManager] SkewAnchor: recorded anchor too far ahead; normalized to computed anchor.",
          .modeValueInRangeError = "[ProgressOfferManager] Change your remote! SegmentationMethod.ModeValueInRange is "
                                   "currently not supported. Falling back to ModeValue segmentation.",
          .settle = [this](ProgressOfferPlayerData& saved) { AccumulatePendingUnclaimedRewards(saved); },
          .resetProgress =
              [](ProgressOfferPlayerData& saved) {
                  // The seen count goes back to 0 too, because SetLastSeenTotalWinCount only ever
                  // raises it. Coins still pending are left alone.
                  saved.totalWinCount = 0;
                  saved.purchased = false;
                  saved.claimedTierIds.clear();
                  saved.lastSeenTotalWinCount = 0;
              },
          // A week already played whose record is gone shows bought, with every tier taken: nothing more to pay, and
          // nothing to buy that would pay nothing.
          .spend =
              [this](ProgressOfferPlayerData& saved) {
                  saved.purchased = true;
                  for (const Tier& tier : _cycle.Bound().TiersListed()) saved.claimedTierIds.push_back(tier.id);
              },
          .carry =
              [](const ProgressOfferPlayerData& left, ProgressOfferPlayerData& arrived) {
                  // What belongs to the player and not to one cycle moves to the arriving record;
                  // coins still owed would be lost without the last of these lines.
                  arrived.hasSeenPopup = left.hasSeenPopup;
                  arrived.lastPopUpSeenUtcTicks = left.lastPopUpSeenUtcTicks;
                  arrived.lastCycleStartLtv = left.lastCycleStartLtv;
                  arrived.pendingUnclaimedCoins = left.pendingUnclaimedCoins;
              },
          .record = [this]() -> ProgressOfferPlayerData& { return Record(); },
          .loadedRecord = [this] { return _playerData ? &*_playerData : nullptr; },
          .save = [this] { SavePlayerData(); },
          .cycleStarted = &OnCycleStarted,
          .stateChanged = &OnStateChanged,
      }) {
    DontDestroyLoad = true;
}

void ProgressOfferManager::OnCreate() {
    Singleton::OnCreate();
    LevelCompleted.Join("ProgressOfferManager.OnLevelCompleted", *this,
                        [this](const LevelEnd&) { OnLevelCompleted(); });
    LatePurchaseRescue.Join("ProgressOfferManager.SetPurchased", *this,
                            [this](const std::string& productId) { return RescuePurchase(productId); });
    LandingStepOrder.Join("ProgressOfferForcePopupShowStep", *this,
                          [] { return std::make_unique<ProgressOfferForcePopupShowStep>(); });
}

void ProgressOfferManager::OnStart() {
    if (*PurchasingManager::Initialized) {
        Initialize();
    } else {
        PurchasingManager::OnManagerInitialized.Subscribe(this, &ProgressOfferManager::Initialize);
    }
}

void ProgressOfferManager::Initialize() {
    // Keeps a later raise of the event from running all this again.
    PurchasingManager::OnManagerInitialized.Unsubscribe(this, &ProgressOfferManager::Initialize);
    LoadRemoteConfig();
    LoadPlayerData();
    RecalculateState();
    // RecalculateState may have just settled a finished cycle into the pending coins, so these are
    // paid after it. The next call covers a cycle that is over but not yet replaced by a new one.
    DistributePendingUnclaimedRewards();
    ClaimUnclaimedRewardsSilently();
    if (CurrentState() == CycleState::Active) {
        if (!_playerData || !_playerData->hasSeenPopup) {
            SchedulePopupForNextLanding(ForcePopupReason::FirstUnlock);
        } else if (ShouldForceShowPopup()) {
            SchedulePopupForNextLanding(ForcePopupReason::ForceShowDueToTime);
        }
    }
    IsInitialized = true;
    OnManagerInitialized.Raise();
    // A new cycle can fall due while the player sits idle, when no win would bring
    // RecalculateState about.
    StartRoutine(decltype(_cycle)::WatchForDueCycle(
        _cycle, [this] { return IsNewCycleDue(); }, [this] { RecalculateState(); }));
}

void ProgressOfferManager::LoadRemoteConfig() {
    try {
        _cycle.LoadRemote(RemoteManager::RecordOrDefault<SegmentedProgressOfferRemoteConfig>());
    } catch (const std::exception& error) {
        Log::Error("[ProgressOfferManager] Failed to load remote config: {}", error.what());
    }
}

void ProgressOfferManager::LoadPlayerData() {
    _playerData = PlayerData::ProgressOfferPlayerDataJson.Load<ProgressOfferPlayerData>(
        "[ProgressOfferManager] Failed to load playerData, falling down to default playerData: ");
}

void ProgressOfferManager::SavePlayerData() {
    PlayerData::ProgressOfferPlayerDataJson.Save(Record());
}

// Makes the default record on first use. Methods that must not create one test _playerData
// instead.
ProgressOfferPlayerData& ProgressOfferManager::Record() {
    if (!_playerData) _playerData = ProgressOfferPlayerData::Default();
    return *_playerData;
}

// The cycle.

void ProgressOfferManager::RecalculateState() {
    // The coin rush follows the device's clock alone.
    const DateTime now = DateTime::UtcNow();
    bool useLast = false;
    if (_playerData && _playerData->lastProgressAnchorUtcTicks > 0) {
        _cycle.BindFromLtv(true);
        const DateTime anchor = _cycle.GetThisWeeksAnchorUtc(now);
        if (_cycle.RestoreAside(anchor)) _cycle.BindFromLtv(true);
        // True only while the saved cycle is running: its anchor matches this week's, or this
        // week's is behind it, and the duration has not passed. With a saved anchor of Monday
        // 00:00 and 172800 seconds, Tuesday gives true and Wednesday 00:00 gives false.
        useLast = (_playerData->lastProgressAnchorUtcTicks == anchor.Ticks() || _cycle.IsBehindSavedAnchor(anchor)) &&
                  now < anchor.AddSeconds(_cycle.DurationSeconds);
    }
    _cycle.BindFromLtv(useLast);
    if (!_cycle.IsUnlockedAndEnabled()) return _cycle.SetState(CycleState::Locked);

    const DateTime anchor = _cycle.GetThisWeeksAnchorUtc(now);
    if (_cycle.DetectAndFixTimeSkewWindow(now, anchor)) return;
    const CycleState state = _cycle.ComputeState(now, anchor);
    // A cycle starts once per anchor. Without the comparison each later call in the same week,
    // such as the one after a win, would start it over.
    if (state == CycleState::Active && _playerData && _playerData->lastProgressAnchorUtcTicks != anchor.Ticks() &&
        !_cycle.IsBehindSavedAnchor(anchor)) {
        if (_cycle.DetectAndFixTimeSkewAgainstAnchor(anchor)) return;
        _cycle.StartCycle(anchor);
    }
    _cycle.SetState(state);
}

bool ProgressOfferManager::ShouldShowSystem() const {
    return _cycle.IsUnlockedAndEnabled() && CurrentState() == CycleState::Active;
}

bool ProgressOfferManager::TryGetActiveRemaining(TimeSpan& remaining) const {
    return _cycle.TryGetActiveRemaining(DateTime::UtcNow(), remaining);
}

bool ProgressOfferManager::IsNewCycleDue() const {
    return _playerData && _cycle.IsNewCycleDue(DateTime::UtcNow(), _playerData->lastProgressAnchorUtcTicks);
}

// Reading the reason also resets it, so one request opens the popup on one landing only.
ProgressOfferManager::ForcePopupReason ProgressOfferManager::ConsumeAutoPopupForNextLanding() {
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

bool ProgressOfferManager::ShouldForceShowPopup() const {
    return _playerData && IsForcedPopupDue(_playerData->lastPopUpSeenUtcTicks);
}

// Wins and tiers.

void ProgressOfferManager::OnLevelCompleted() {
    // Done first, so the win counts towards the cycle that is running now and not one that has
    // just ended.
    RecalculateState();
    if (!ShouldShowSystem()) return;
    ProgressOfferPlayerData& saved = Record();
    const int previous = saved.totalWinCount;
    // The count stops at the largest int, and a negative saved value is lifted to 0.
    saved.totalWinCount = std::max(SaturatingAdd(previous, 1), 0);
    SavePlayerData();
    if (ShouldForceShowAfterWin(previous, saved.totalWinCount)) {
        SchedulePopupForNextLanding(ForcePopupReason::ForceShowAtStep);
    }
    for (const Tier& tier : _cycle.Bound().TiersListed()) {
        // True only on the win that crosses the target: for a target of 3, going from 2 to 3
        // reports the step and going from 3 to 4 does not. A tier id of 0 is reported as step 1.
        if (previous < tier.targetWinCount && tier.targetWinCount <= saved.totalWinCount) {
            AnalyticsManager::Event("coin_rush_step_completed", PlayerData::LevelNumber(),
                                    OlvendSDK::Params::New().Set("step", SaturatingAdd(tier.id, 1)));
        }
    }
}

// forceShowSteps holds places in the ordered list, counted from 1, and not tier ids. With targets
// of 3, 5 and 10 and a step of 2, the win from 4 to 5 returns true.
bool ProgressOfferManager::ShouldForceShowAfterWin(int previous, int current) const {
    const ProgressOfferRemoteConfig& bound = _cycle.Bound();
    if (!_playerData || bound.forceShowSteps.empty()) return false;
    int position = 0;
    for (const Tier& tier : bound.TiersOrdered()) {
        ++position;
        if (previous < tier.targetWinCount && tier.targetWinCount <= current &&
            std::ranges::find(bound.forceShowSteps, position) != bound.forceShowSteps.end()) {
            return true;
        }
    }
    return false;
}

bool ProgressOfferManager::IsTierClaimed(int tierId) const {
    return _playerData && std::ranges::find(_playerData->claimedTierIds, tierId) != _playerData->claimedTierIds.end();
}

void ProgressOfferManager::MarkTierClaimed(int tierId) {
    ProgressOfferPlayerData& saved = Record();
    if (std::ranges::find(saved.claimedTierIds, tierId) == saved.claimedTierIds.end()) {
        saved.claimedTierIds.push_back(tierId);
    }
    SavePlayerData();
}

bool ProgressOfferManager::HasAnyUnclaimedTiers() const {
    return std::ranges::any_of(_cycle.Bound().TiersListed(),
                               [this](const Tier& tier) { return !IsTierClaimed(tier.id); });
}

// The last reached tier in order decides, and -1 means none, which SetPurchased reports as 0 after
// adding 1.
int ProgressOfferManager::GetCurrentProgressOfferStep() const {
    int step = -1;
    for (const Tier& tier : GetTiersOrdered()) {
        if (IsTierReached(tier)) step = tier.id;
    }
    return step;
}

void ProgressOfferManager::SetHasSeenPopup(bool value) {
    if (!_playerData) return;
    _playerData->hasSeenPopup = value;
    SavePlayerData();
}

// The count only rises: with 5 saved, a value of 3 changes and saves nothing.
void ProgressOfferManager::SetLastSeenTotalWinCount(int value) {
    value = std::max(value, 0);
    ProgressOfferPlayerData& saved = Record();
    if (value <= saved.lastSeenTotalWinCount) return;
    saved.lastSeenTotalWinCount = value;
    SavePlayerData();
}

void ProgressOfferManager::RecordPopUpSeen() {
    if (!_playerData) return;
    _playerData->lastPopUpSeenUtcTicks = ServerTimeProvider::UtcNowOrDevice().Ticks();
    SavePlayerData();
}

// Coins owed at the end of a cycle.

const ProgressOfferRemoteConfig& ProgressOfferManager::SavedCycleRecord() const {
    // The config stored with the saved cycle comes before the bound one, so a remote change does
    // not alter the tiers a player is paid for.
    if (_playerData && _playerData->lastCycleStartBand && _playerData->lastCycleStartBand->config) {
        return *_playerData->lastCycleStartBand->config;
    }
    return _cycle.Bound();
}

// Moves the coins of reached, unclaimed tiers into the pending sum, and only for a bought cycle.
// With 5 wins, targets of 3, 5 and 10 paying 100, 200 and 400, and the first tier claimed, it adds
// 200. Saving is left to the caller.
void ProgressOfferManager::AccumulatePendingUnclaimedRewards(ProgressOfferPlayerData& saved) const {
    if (!saved.purchased) return;
    const ProgressOfferRemoteConfig& record = saved.lastCycleStartBand && saved.lastCycleStartBand->config
                                                  ? *saved.lastCycleStartBand->config
                                                  : _cycle.Bound();
    for (const Tier& tier : record.TiersListed()) {
        const bool claimed = std::ranges::find(saved.claimedTierIds, tier.id) != saved.claimedTierIds.end();
        if (saved.totalWinCount >= tier.targetWinCount && !claimed) {
            saved.pendingUnclaimedCoins = SaturatingAdd(saved.pendingUnclaimedCoins, std::max(tier.rewardCoinCount, 0));
            // A tier that shares its id with another is paid once.
            saved.claimedTierIds.push_back(tier.id);
        }
    }
}

void ProgressOfferManager::DistributePendingUnclaimedRewards() {
    if (!_playerData || _playerData->pendingUnclaimedCoins <= 0) return;
    // Zeroed and saved before the coins are added, so an interruption cannot lead to paying them
    // twice.
    const int coins = std::exchange(_playerData->pendingUnclaimedCoins, 0);
    SavePlayerData();
    Inventory::Coin.Add(coins, std::string(Source), true);
    SendClaimed(std::nullopt, coins, true);
}

// Covers a cycle that ran out while the offer is no longer enabled for the player: the state then
// reads Locked, which by itself does not tell that coins are owed. The caller has to make sure
// that _playerData exists.
bool ProgressOfferManager::IsSavedCycleOverWithoutBand(DateTime now) const {
    if (CurrentState() != CycleState::Locked || !_cycle.MasterEnabled || _cycle.IsEnabled) return false;
    if (_playerData->lastProgressAnchorUtcTicks <= 0) return false;
    const std::optional<DateTime> anchor = DateTime::FromTicks(_playerData->lastProgressAnchorUtcTicks, DateKind::Utc);
    return anchor && now >= anchor->AddSeconds(SavedCycleRecord().durationSeconds);
}

// Pays a bought cycle that has ended, tier by tier. An active one is left for the player to claim.
void ProgressOfferManager::ClaimUnclaimedRewardsSilently() {
    if (!_playerData || !_playerData->purchased) return;
    const bool isOver = CurrentState() == CycleState::Cooldown || CurrentState() == CycleState::Waiting;
    if (!isOver && !IsSavedCycleOverWithoutBand(DateTime::UtcNow())) return;
    for (const Tier& tier : SavedCycleRecord().TiersOrdered()) {
        if (!IsTierReached(tier) || IsTierClaimed(tier.id)) continue;
        const int coins = std::max(tier.rewardCoinCount, 0);
        // A tier worth 0 or less adds no coins but is still reported and marked, so it is not met
        // again.
        if (coins > 0) Inventory::Coin.Add(coins, std::string(Source), true);
        SendClaimed(SaturatingAdd(tier.id, 1), coins, true);
        MarkTierClaimed(tier.id);
    }
}

// The purchase.

bool ProgressOfferManager::IsPoProduct(const std::string& productId) const {
    // An empty id is ruled out first, or an unset product would match an empty one.
    return !GetProductId().empty() && GetProductId() == productId;
}

bool ProgressOfferManager::RescuePurchase(const std::string& productId) {
    if (!IsPoProduct(productId)) return false;
    SetPurchased(true);
    return true;
}

void ProgressOfferManager::SetPurchased(bool value) {
    // The record is saved before anything is reported, so the purchase does not hang on the
    // analytics calls.
    Record().purchased = value;
    SavePlayerData();
    const auto [questStep, questMultiplier] = AnalyticsManager::GetButtonQuestEventParameters();
    OlvendSDK::Params parameters = OlvendSDK::Params::New()
                                       .Set("source", "home_offer")
                                       .Set("coin_rush_step", GetCurrentProgressOfferStep() + 1)
                                       .Set("button_quest_step", questStep)
                                       .Set("button_quest_multiplier", questMultiplier);
    AnalyticsParameterGroups.Run(parameters);
    AnalyticsManager::Event("iap_item_purchased", PlayerData::LevelNumber(), parameters);
}

}  // namespace vintral
