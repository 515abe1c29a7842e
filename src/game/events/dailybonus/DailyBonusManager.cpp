/*
 * Decides once per session whether a board is due, draws the reward when a box is tapped, and pays
 * it. Time is cut into daily windows, and the saved tick of the last claim tells whether the
 * current window is used up. A claim runs in two steps: ClaimSelectedIndex saves the reward as a
 * pending grant and builds the board for the view, then GrantRevealedRewardNow pays it. If the
 * second step does not happen, the next Initialize pays the grant silently. Whether the board was
 * shown is kept in statics, apart from the saved data.
 */
#include "game/events/dailybonus/DailyBonusManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ClockMark.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral {
namespace {

using engine::DateKind;
using engine::DateTime;
using engine::TimeSpan;
using Entry = DailyBonusRemoteConfig::RewardEntry;

DateTime NowOrDevice() {
    return ServerTimeProvider::UtcNowOrDevice().WithKind(DateKind::Utc);
}

}  // namespace

namespace DailyBonusUtilities {

// Returns false for an unknown number, with mapped set to Coin1. The range test relies on the
// order of GoodType: what lies between NoAds and FreeShuffle counts as known.
bool TryMapGoodType(int rawGoodType, GoodType& mapped) {
    const bool known =
        rawGoodType == static_cast<int>(GoodType::Coin1) ||
        (rawGoodType >= static_cast<int>(GoodType::NoAds) && rawGoodType <= static_cast<int>(GoodType::FreeShuffle));
    mapped = known ? static_cast<GoodType>(rawGoodType) : GoodType::Coin1;
    return known;
}

void ApplyGoods(GoodType type, int amount, int coinEquivalent, const std::string& source) {
    ApplyPrizeGood(ShopGood{type, amount, coinEquivalent}, source);
}

}  // namespace DailyBonusUtilities

DailyBonusManager::DailyBonusManager() {
    DontDestroyLoad = true;
    _revealedBoardRewards.reserve(DailyBonusRemoteConfig::BoardSize);
}

void DailyBonusManager::OnStart() {
    Initialize();
}

void DailyBonusManager::Initialize() {
    // Unlike the other features, the bonus loads and evaluates when it is off too: its landing step waits for it.
    LoadRemoteConfig();
    LoadPlayerData();
    // Needs the player data loaded above, and runs before the evaluation so that a reward left
    // from an earlier run is settled first.
    TryGrantPendingSilently();
    EvaluatePendingOnce();
    // OnPendingEvaluated has been raised by now, while this flag was still false; a listener that
    // needs both has to wait for OnManagerInitialized.
    _isInitialized = true;
    OnManagerInitialized.Raise();
}

void DailyBonusManager::LoadRemoteConfig() {
    try {
        _dailyBonusRemoteConfig = RemoteManager::RecordOrDefault<DailyBonusRemoteConfig>();
        _dailyBonusRemoteConfig->Clamp();
    } catch (const std::exception& error) {
        engine::Log::Error(
            fmt::format("[DailyBonusManager] Failed to load remote config, falling down to default: {}", error.what()));
        // The default goes through Clamp as well, so the code below meets a clamped config on
        // either path.
        _dailyBonusRemoteConfig = DailyBonusRemoteConfig();
        _dailyBonusRemoteConfig->Clamp();
    }
    _isEnabled = _dailyBonusRemoteConfig->enabled;
    _unlockLevel = _dailyBonusRemoteConfig->unlockLevel;
}

void DailyBonusManager::LoadPlayerData() {
    _dailyBonusPlayerData = PlayerData::DailyBonusPlayerDataJson.Load<DailyBonusPlayerData>(
        {"[DailyBonusManager] Failed to load playerData, falling down to default: ", engine::Log::Level::Warning});
}

void DailyBonusManager::SavePlayerData() {
    if (!_dailyBonusPlayerData) _dailyBonusPlayerData = DailyBonusPlayerData::Default();
    PlayerData::DailyBonusPlayerDataJson.Set(engine::ToJson(*_dailyBonusPlayerData));
}

// Server time has to be ready too, so without it the feature counts as locked, whatever the level.
bool DailyBonusManager::IsUnlockedAndEnabled() const {
    const Ref<ServerTimeProvider> time = ServerTimeProvider::Instance();
    return _isEnabled && PlayerData::LevelNumber() >= _unlockLevel && time && time->IsReady();
}

std::optional<DateTime> DailyBonusManager::ServerNow() {
    const std::optional<DateTime> now = ServerTimeProvider::TryGetServerUtcNow();
    if (!now) return std::nullopt;
    return now->WithKind(DateKind::Utc);
}

int64_t DailyBonusManager::LastClaimUtcTicks() const {
    return _dailyBonusPlayerData ? _dailyBonusPlayerData->lastClaimUtcTicks : 0;
}

void DailyBonusManager::SetLastClaimUtcTicks(int64_t ticks) {
    if (!_dailyBonusPlayerData) _dailyBonusPlayerData = DailyBonusPlayerData::Default();
    _dailyBonusPlayerData->lastClaimUtcTicks = ticks;
    SavePlayerData();
}

// Shifts the time back by the claim hour and packs the date as year, month, day. With hour 6,
// 05:59 on the 5th still belongs to the window of the 4th, and 06:00 opens that of the 5th. Keys
// are compared for equality, so a window lasts 24 hours.
int DailyBonusManager::GetWindowKey(DateTime utcDateTime, int claimAfterHourUtc) {
    const DateTime start = utcDateTime - TimeSpan::FromMinutes(60.0 * std::clamp(claimAfterHourUtc, 0, 23));
    return start.Year() * 10000 + start.Month() * 100 + start.Day();
}

// Packs year, month, day, hour and minute into decimal digits. The arithmetic is unsigned because
// the year times 100,000,000 does not fit 32 bits and signed overflow would be undefined.
int32_t DailyBonusManager::SeedOf(DateTime utcDateTime) {
    // Wrapped on purpose: every client must draw the same board from the same minute.
    const uint32_t seed =
        static_cast<uint32_t>(utcDateTime.Year()) * 100000000u + static_cast<uint32_t>(utcDateTime.Month()) * 1000000u +
        static_cast<uint32_t>(utcDateTime.Day()) * 10000u + static_cast<uint32_t>(utcDateTime.Hour()) * 100u +
        static_cast<uint32_t>(utcDateTime.Minute());
    return static_cast<int32_t>(seed);
}

bool DailyBonusManager::IsPoolUsable() const {
    if (!_dailyBonusRemoteConfig) return false;
    const std::vector<Entry> pool = _dailyBonusRemoteConfig->Pool();
    // The pool must fill the board exactly: one entry wins and the rest go to the other boxes.
    if (pool.size() != DailyBonusRemoteConfig::BoardSize) return false;
    double sum = 0;
    for (const Entry& entry : pool) {
        // Written as a negation so that a NaN chance is refused as well.
        if (entry.amount < 1 || !(entry.chancePercent > 0)) return false;
        sum += entry.chancePercent;
    }
    return sum > 0;
}

void DailyBonusManager::SettleLastClaim(DateTime nowUtc) {
    // A claim a little ahead of the clock blocks the board until the clock is past it; one far ahead gives way, kept
    // aside until the clock reaches it, so that a clock once far ahead and put right opens the next real day once.
    if (!_dailyBonusPlayerData || _dailyBonusPlayerData->lastClaimUtcTicks < 1) return;
    DailyBonusPlayerData& data = *_dailyBonusPlayerData;
    if (ClockMark::Settle(data.lastClaimUtcTicks, data.asideClaimUtcTicks, nowUtc.Ticks())) SavePlayerData();
}

bool DailyBonusManager::HasClaimedInSameWindow(DateTime nowUtc) const {
    if (!_dailyBonusPlayerData || _dailyBonusPlayerData->lastClaimUtcTicks <= 0) return false;
    // Ticks that DateTime cannot hold count as no claim.
    if (!DateTime::IsInRange(_dailyBonusPlayerData->lastClaimUtcTicks)) return false;
    const DateTime last(_dailyBonusPlayerData->lastClaimUtcTicks, DateKind::Utc);
    // Reached by a claim ahead of the clock that SettleLastClaim left in place; it blocks as if
    // the window were used.
    if (nowUtc < last) {
        engine::Log::Warning(
            fmt::format("[DailyBonusManager] Clock rollback detected. nowUtc({}) < lastUtc({}). Blocking daily bonus.",
                        nowUtc.ToIsoRoundTrip(), last.ToIsoRoundTrip()));
        return true;
    }
    const int hour = _dailyBonusRemoteConfig ? _dailyBonusRemoteConfig->claimAfterHourUtc : 0;
    return GetWindowKey(nowUtc, hour) == GetWindowKey(last, hour);
}

void DailyBonusManager::EvaluatePendingOnce() {
    // A repeated call returns without raising OnPendingEvaluated; ForceReEvaluateForDebug clears
    // the flag to get past this.
    if (_evaluatedThisSession) return;
    _hasPendingBoard = false;
    _claimedThisSession = false;
    _evaluatedThisSession = true;
    ClearRevealedBoard();
    // When the feature is locked or there is no server time, nothing is pending, but the event
    // below is still raised so that waiting listeners go on.
    const std::optional<DateTime> now = IsUnlockedAndEnabled() ? ServerNow() : std::nullopt;
    if (now) {
        TryResetShownThisSessionIfWindowChanged(*now);
        // Has to run before the window check, which reads the tick this may change.
        SettleLastClaim(*now);
        if (!HasClaimedInSameWindow(*now)) {
            // The first look after unlocking only stamps the time: the first board comes with the next window.
            if (!_dailyBonusPlayerData || _dailyBonusPlayerData->lastClaimUtcTicks < 1) {
                // With hour 0, a first look on Monday at 10:00 uses up Monday, and a look from
                // Tuesday 00:00 UTC on can find a board.
                SetLastClaimUtcTicks(now->Ticks());
            } else if (IsPoolUsable()) {
                _hasPendingBoard = true;
            }
        }
    }
    OnPendingEvaluated.Raise();
}

void DailyBonusManager::TryResetShownThisSessionIfWindowChanged(DateTime nowUtc) {
    if (!IsShownThisSession() || !_dailyBonusRemoteConfig) return;
    const int current = GetWindowKey(nowUtc, _dailyBonusRemoteConfig->claimAfterHourUtc);
    // A key of -1 means that no showing has been recorded.
    if (*s_lastShownWindowKey == -1 || *s_lastShownWindowKey == current) return;
    engine::Log::Info(fmt::format(
        "[DailyBonusManager] Window changed (lastShown={}, current={}), resetting IsShownThisSession=false.",
        *s_lastShownWindowKey, current));
    s_isShownThisSession = false;
    s_lastShownWindowKey = current;
}

void DailyBonusManager::MarkShownThisSession() {
    s_isShownThisSession = true;
    const int hour = _dailyBonusRemoteConfig ? _dailyBonusRemoteConfig->claimAfterHourUtc : 0;
    // Uses the device clock when server time is missing, so that a showing still gets a window
    // key.
    s_lastShownWindowKey = GetWindowKey(ServerNow().value_or(NowOrDevice()), hour);
}

// Draws a point on the summed chances and takes the entry whose running total first reaches it.
// With chances 50, 30 and 20 and a draw of 0.6 the target is 60; the totals run 50, 80, so index 1
// wins. The chances need not add up to 100.
bool DailyBonusManager::TryPickWeightedIndex(std::span<const Entry> pool, engine::SubtractiveRandom& rng,
                                             int& pickedIndex) {
    pickedIndex = -1;
    double sum = 0;
    for (const Entry& entry : pool) sum += static_cast<double>(entry.chancePercent);
    if (sum <= 0) return false;
    const double target = sum * rng.NextDouble();
    double running = 0;
    for (size_t i = 0; i < pool.size(); ++i) {
        running += static_cast<double>(pool[i].chancePercent);
        if (running >= target) {
            pickedIndex = static_cast<int>(i);
            return true;
        }
    }
    // Keeps the index valid should the loop end without a hit; the positive sum above has shown
    // that the pool is not empty.
    pickedIndex = static_cast<int>(pool.size()) - 1;
    return true;
}

// Puts the drawn entry into the tapped box and shuffles the rest into the others. With entry 4
// drawn and box 0 tapped, boxes 1 to 8 get the other eight entries.
void DailyBonusManager::BuildRevealedBoard(std::span<const Entry> pool, int pickedPoolIndex, int selectedBoardIndex,
                                           engine::SubtractiveRandom& rng) {
    _revealedBoardRewards.assign(DailyBonusRemoteConfig::BoardSize, DailyBonusReward());
    _revealedBoardRewards[static_cast<size_t>(selectedBoardIndex)] =
        DailyBonusReward::From(pool[static_cast<size_t>(pickedPoolIndex)]);
    std::vector<Entry> others;
    others.reserve(DailyBonusRemoteConfig::BoardSize - 1);
    for (size_t i = 0; i < pool.size(); ++i) {
        if (static_cast<int>(i) != pickedPoolIndex) others.push_back(pool[i]);
    }
    Shuffle(others, rng);
    size_t next = 0;
    for (int box = 0; box < DailyBonusRemoteConfig::BoardSize && next < others.size(); ++box) {
        if (box != selectedBoardIndex)
            _revealedBoardRewards[static_cast<size_t>(box)] = DailyBonusReward::From(others[next++]);
    }
}

// Checks again what the evaluation checked, since time has passed since then and the window may
// have changed. A refusal returns false and grants nothing.
bool DailyBonusManager::ClaimSelectedIndex(int selectedIndex) {
    if (!_hasPendingBoard || selectedIndex < 0 || selectedIndex >= DailyBonusRemoteConfig::BoardSize) return false;
    if (_claimedThisSession || !IsUnlockedAndEnabled()) return false;
    const std::optional<DateTime> now = ServerNow();
    if (!now) return false;
    SettleLastClaim(*now);
    if (HasClaimedInSameWindow(*now) || !IsPoolUsable()) return false;

    // The one generator serves the draw first and the shuffle after it; swapping them would change
    // the boards a seed gives. The tapped index has no part in the draw.
    engine::SubtractiveRandom rng(SeedOf(*now));
    const std::vector<Entry> pool = _dailyBonusRemoteConfig->Pool();
    int picked = -1;
    if (!TryPickWeightedIndex(pool, rng, picked)) return false;
    const Entry& entry = pool[static_cast<size_t>(picked)];
    // The player data exists here, because a board becomes pending just in the branch that found a
    // saved claim.
    _dailyBonusPlayerData->hasPendingGrant = true;
    _dailyBonusPlayerData->pendingGoodType = entry.goodType;
    _dailyBonusPlayerData->pendingAmount = entry.amount;
    _dailyBonusPlayerData->pendingCoinEquivalent = entry.coinEquivalent;
    // This saves the tick together with the grant filled in above, so a used window is not stored
    // without its reward.
    SetLastClaimUtcTicks(now->Ticks());
    _claimedThisSession = true;
    _hasPendingBoard = false;

    BuildRevealedBoard(pool, picked, selectedIndex, rng);
    _hasRevealedBoard = true;
    _revealedSelectedIndex = selectedIndex;
    SavePlayerData();
    return true;
}

// Callers make sure that the player data exists and holds a grant. An amount of zero or less pays
// nothing, but the grant is still cleared.
void DailyBonusManager::PayPending() {
    DailyBonusPlayerData& data = *_dailyBonusPlayerData;
    GoodType mapped = GoodType::Coin1;
    if (!DailyBonusUtilities::TryMapGoodType(data.pendingGoodType, mapped)) {
        engine::Log::Warning(fmt::format("Unknown good type {}, please update mapping or remove mapping completely.",
                                         data.pendingGoodType));
    }
    if (data.pendingAmount > 0) {
        DailyBonusUtilities::ApplyGoods(static_cast<GoodType>(data.pendingGoodType), data.pendingAmount,
                                        data.pendingCoinEquivalent, Source);
    }
    data.hasPendingGrant = false;
    data.pendingGoodType = 0;
    data.pendingAmount = 0;
    data.pendingCoinEquivalent = 0;
    SavePlayerData();
}

bool DailyBonusManager::GrantRevealedRewardNow() {
    if (!_dailyBonusPlayerData) _dailyBonusPlayerData = DailyBonusPlayerData::Default();
    if (!_dailyBonusPlayerData->hasPendingGrant) return false;
    const DateTime now = ServerNow().value_or(NowOrDevice());
    // Sent before PayPending, which sets the reported fields to zero.
    AnalyticsManager::Event("daily_bonus_claimed", PlayerData::LevelNumber(),
                            Params::New()
                                .Set("claimed_utc", now.ToIsoRoundTrip())
                                .Set("good_type", _dailyBonusPlayerData->pendingGoodType)
                                .Set("amount", _dailyBonusPlayerData->pendingAmount));
    PayPending();
    // Empties the list behind RevealedBoardRewards, so a caller that still needs the reward copies
    // it first.
    ClearRevealedBoard();
    return true;
}

// Sends no claim event and shows no reward screen, unlike GrantRevealedRewardNow.
void DailyBonusManager::TryGrantPendingSilently() {
    if (_dailyBonusPlayerData && _dailyBonusPlayerData->hasPendingGrant) PayPending();
}

void DailyBonusManager::ClearRevealedBoard() {
    _hasRevealedBoard = false;
    _revealedSelectedIndex = -1;
    _revealedBoardRewards.clear();
}

void DailyBonusManager::ResetShownThisSessionForDebug() {
    s_isShownThisSession = false;
    s_lastShownWindowKey = -1;
}

// The saved claim stays as it is, so a window already used still gives no board.
void DailyBonusManager::ForceReEvaluateForDebug() {
    _evaluatedThisSession = false;
    EvaluatePendingOnce();
}

}  // namespace vintral
