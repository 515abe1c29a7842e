/*
 * Counts each run at its start, measures the time since the saved last login by the server's clock
 * and turns the tier that it reaches into waiting gifts. The landing step later claims them, which
 * grants the goods and moves the last login to now. Pause, lost focus and quit move it too, unless
 * gifts still wait. The session counter and its last synced value together tell whether the saved
 * login is recent enough to measure from. Both counters and the login live in one record, which is
 * written back after each change.
 */
#include "game/events/welcomeback/WelcomeBackManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "game/economy/goods/ShopGood.h"
#include "game/events/welcomeback/WelcomeBackLandingStep.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ClockMark.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral {
namespace {

using engine::DateKind;
using engine::DateTime;

/// The coin and the goods from no-ads to the free shuffle, which the gift knows by name.
bool IsMappedGoodType(int rawGoodType) {
    return rawGoodType == static_cast<int>(GoodType::Coin1) ||
           (rawGoodType >= static_cast<int>(GoodType::NoAds) && rawGoodType <= static_cast<int>(GoodType::FreeShuffle));
}

}  // namespace

namespace WelcomeBackUtilities {

void ApplyGoods(const WelcomeBackReward& reward, const std::string& source) {
    const auto type = static_cast<GoodType>(reward.rawGoodType);
    if (type != GoodType::NoAds && reward.amount < 1) return;
    ApplyGood(ShopGood{type, reward.amount, reward.coinEquivalent}, source);
}

}  // namespace WelcomeBackUtilities

WelcomeBackManager::WelcomeBackManager() {
    DontDestroyLoad = true;
}

void WelcomeBackManager::OnCreate() {
    Singleton::OnCreate();
    LandingStepOrder.Join("WelcomeBackLandingStep", *this, [] { return std::make_unique<WelcomeBackLandingStep>(); });
}

// The order matters: the evaluation needs the repaired tiers and the loaded save, and it compares
// the session counter that has just been raised. Listeners hear of the start last, when any gifts
// are already waiting.
void WelcomeBackManager::OnStart() {
    LoadRemoteConfig();
    LoadPlayerData();
    // A saved count may hold any number: at the largest it stays there, rather than wrap to below 0.
    _welcomeBackPlayerData->sessionCounter = engine::SaturatingAdd(_welcomeBackPlayerData->sessionCounter, 1);
    SavePlayerData();
    EvaluatePendingRewardsOnce();
    _isInitialized = true;
    OnManagerInitialized.Raise();
}

void WelcomeBackManager::LoadRemoteConfig() {
    try {
        _welcomeBackRemoteConfig = RemoteManager::RecordOrDefault<WelcomeBackRemoteConfig>();
        // Repair runs on both paths, since the tier lookup relies on what it guarantees: a sorted
        // list without missing tiers, each with a reward list.
        _welcomeBackRemoteConfig.Repair();
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format(
            "[WelcomeBackManager] Failed to load remote config, falling down to default: {}", error.what()));
        // The default record has enabled set to false, so a failed load switches the gift off for
        // this run.
        _welcomeBackRemoteConfig = WelcomeBackRemoteConfig();
        _welcomeBackRemoteConfig.Repair();
    }
    _isEnabled = _welcomeBackRemoteConfig.enabled;
    _unlockLevel = _welcomeBackRemoteConfig.unlockLevel;
}

void WelcomeBackManager::LoadPlayerData() {
    _welcomeBackPlayerData = PlayerData::WelcomeBackPlayerDataJson.Load<WelcomeBackPlayerData>(
        {"[WelcomeBackManager] Failed to load playerData, falling down to default: ", engine::Log::Level::Warning});
}

void WelcomeBackManager::SavePlayerData() {
    if (!_welcomeBackPlayerData) _welcomeBackPlayerData = WelcomeBackPlayerData::Default();
    PlayerData::WelcomeBackPlayerDataJson.Set(engine::ToJson(*_welcomeBackPlayerData));
}

// The server's time is part of the condition, so an unlocked and enabled gift still counts as
// locked until that time is ready.
bool WelcomeBackManager::IsUnlockedAndEnabled() const {
    const Ref<ServerTimeProvider> time = ServerTimeProvider::Instance();
    return _isEnabled && PlayerData::LevelNumber() >= _unlockLevel && time && time->IsReady();
}

std::optional<DateTime> WelcomeBackManager::ServerNow() {
    const std::optional<DateTime> now = ServerTimeProvider::TryGetServerUtcNow();
    if (!now) return std::nullopt;
    return now->WithKind(DateKind::Utc);
}

int64_t WelcomeBackManager::LastLoginUtcTicks() const {
    return _welcomeBackPlayerData ? _welcomeBackPlayerData->lastLoginUtcTicks : 0;
}

void WelcomeBackManager::SetLastLoginUtcTicks(int64_t ticks) {
    if (!_welcomeBackPlayerData) _welcomeBackPlayerData = WelcomeBackPlayerData::Default();
    _welcomeBackPlayerData->lastLoginUtcTicks = ticks;
    SavePlayerData();
}

void WelcomeBackManager::MoveLastLoginTo(int64_t nowTicks) {
    // A clock turned back is no login: the last one stays where it was, or each turn back and forward again would be
    // an absence, and a gift, of its own. Only one far ahead of the clock gives way, kept aside until the clock is
    // back.
    SettleLastLogin(nowTicks);
    // The last login is read only after settling, which may have replaced it. With a last login of
    // 1000, a now of 900 leaves it at 1000 and a now of 1200 moves it to 1200.
    if (nowTicks < LastLoginUtcTicks()) return;
    SetLastLoginUtcTicks(nowTicks);
}

void WelcomeBackManager::SettleLastLogin(int64_t nowTicks) {
    // Below 1 there has been no login yet, so there is nothing to settle.
    if (!_welcomeBackPlayerData || _welcomeBackPlayerData->lastLoginUtcTicks < 1) return;
    WelcomeBackPlayerData& data = *_welcomeBackPlayerData;
    if (ClockMark::Settle(data.lastLoginUtcTicks, data.asideLoginUtcTicks, nowTicks)) SavePlayerData();
}

// The pointer leads into the loaded config and holds only until that config or its tiers are
// replaced. The tier itself is there, since the lookup passes over empty entries.
const WelcomeBackRemoteConfig::Tier* WelcomeBackManager::SelectTier(int64_t elapsedSeconds) const {
    const int id = GetTierIdForElapsedSeconds(elapsedSeconds);
    return id < 0 ? nullptr : &*(*_welcomeBackRemoteConfig.tiers)[static_cast<size_t>(id)];
}

// The last match wins, which is the highest threshold only because Repair sorted the tiers in
// rising order. With thresholds of 100, 300 and 700, an absence of 500 gives 1 and one of 50 gives
// -1. The id is thus the place in the sorted list, not in the config as it was sent.
int WelcomeBackManager::GetTierIdForElapsedSeconds(int64_t elapsedSeconds) const {
    if (!_welcomeBackRemoteConfig.enabled || !_welcomeBackRemoteConfig.tiers) return -1;
    int id = -1;
    const auto& tiers = *_welcomeBackRemoteConfig.tiers;
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i] && tiers[i]->minSeconds <= elapsedSeconds) id = static_cast<int>(i);
    }
    return id;
}

void WelcomeBackManager::EvaluatePendingRewardsOnce() {
    if (_evaluatedThisSession) return;
    // Set before the checks below, so a later call in the same run returns at once, even when this
    // one found the gift locked.
    _evaluatedThisSession = true;
    _pendingRewards.clear();
    _hasPendingRewards = false;
    _claimedThisSession = false;
    if (IsUnlockedAndEnabled()) {
        const std::optional<DateTime> now = ServerNow();
        if (!now) return;
        // Settled before measuring, or a last login far ahead of the clock would make the absence
        // 0.
        SettleLastLogin(now->Ticks());
        WelcomeBackPlayerData& data = *_welcomeBackPlayerData;
        // A login counts only when it was written on the server's clock in this run or the run before it.
        const bool recent = data.lastServerSyncedSessionCounter <= 0 ||
                            data.sessionCounter <= engine::SaturatingAdd(data.lastServerSyncedSessionCounter, 1);
        // With a synced counter of 7, run 8 still measures the absence. In run 9 a run without the
        // server's time lies between, so the login only restarts from now and no gift is given.
        // The same happens on the first run, where no login is saved.
        if (data.lastLoginUtcTicks < 1 || !recent) {
            MoveLastLoginTo(now->Ticks());
        } else {
            // Ticks outside the range of DateTime cannot be made into a date, so the evaluation
            // ends without a gift, but its listeners are still told.
            if (!DateTime::IsInRange(data.lastLoginUtcTicks)) {
                OnPendingEvaluated.Raise();
                return;
            }
            // In 64 bits: an absence of more than 68 years, or a last login far ahead, must not wrap.
            const int64_t elapsed = std::max<int64_t>(
                0, static_cast<int64_t>((*now - DateTime(data.lastLoginUtcTicks, DateKind::Utc)).TotalSeconds()));
            // A last login slightly ahead of the clock counts as an absence of 0, which can still
            // reach a tier whose threshold is 0.
            const WelcomeBackRemoteConfig::Tier* tier = SelectTier(elapsed);
            // Repair gave every tier a reward list, so it can be read without a check. A tier with
            // an empty list is treated like no tier: the absence starts again from now.
            if (tier && !tier->rewards->empty()) {
                _pendingTierId = GetTierIdForElapsedSeconds(elapsed);
                for (const std::optional<WelcomeBackRemoteConfig::RewardEntry>& entry : *tier->rewards) {
                    // This drops no-ads too when its amount is below 1, although ApplyGoods would
                    // let it through.
                    if (!entry || entry->amount <= 0) continue;
                    if (!IsMappedGoodType(entry->goodType)) {
                        engine::Log::Warning(
                            fmt::format("Unknown good type {} in remote config, skipping reward. "
                                        "Please update mapping or remove mapping completely.",
                                        entry->goodType));
                    }
                    _pendingRewards.push_back({entry->goodType, entry->amount, entry->coinEquivalent});
                }
                // When every entry was dropped, nothing waits, and the next pause or quit is free
                // to move the last login.
                _hasPendingRewards = !_pendingRewards.empty();
            } else {
                MoveLastLoginTo(now->Ticks());
            }
        }
        // Also written while gifts wait. The last login then stays, and the next run still finds
        // it recent, so gifts left unclaimed are measured again from the same login.
        data.lastServerSyncedSessionCounter = data.sessionCounter;
        SavePlayerData();
    }
    OnPendingEvaluated.Raise();
}

bool WelcomeBackManager::ClaimPendingRewardsNow() {
    if (!_hasPendingRewards || _pendingRewards.empty()) return false;
    // The time is read before the first grant, because the claim must end by moving the last login
    // to it. Without it, the goods would be given while the absence that earned them stayed in the
    // save.
    const std::optional<DateTime> now = ServerNow();
    if (!now) return false;
    for (const WelcomeBackReward& reward : _pendingRewards) {
        if (!IsMappedGoodType(reward.rawGoodType)) {
            engine::Log::Warning(
                fmt::format("Unknown good type {} in pending rewards, skipping reward. Please update "
                            "mapping or remove mapping completely.",
                            reward.rawGoodType));
        }
        WelcomeBackUtilities::ApplyGoods(reward, Source);
    }
    // The tier id is the place in the sorted tiers, so the same id can mean another threshold once
    // the config changes.
    AnalyticsManager::Event("welcome_back_claimed", PlayerData::LevelNumber(),
                            Params::New().Set("claimed_utc", now->ToIsoRoundTrip()).Set("tier_id", _pendingTierId));
    _claimedThisSession = true;
    // Marks the login written below as made in this run, so that the next run accepts it.
    _welcomeBackPlayerData->lastServerSyncedSessionCounter = _welcomeBackPlayerData->sessionCounter;
    SavePlayerData();
    MoveLastLoginTo(now->Ticks());
    // From here on a second call returns false, so one evaluation's gifts are granted once. A span
    // taken earlier from PendingRewards must not be used after this.
    _pendingRewards.clear();
    _hasPendingRewards = false;
    return true;
}

void WelcomeBackManager::OnPause(bool paused) {
    if (paused) UpdateLastLoginIfSafe();
}

void WelcomeBackManager::OnFocus(bool focused) {
    if (!focused) UpdateLastLoginIfSafe();
}

void WelcomeBackManager::OnQuit() {
    UpdateLastLoginIfSafe();
}

// Moving the last login while gifts wait would erase the absence that earned them, and a run
// closed before the claim would lose them.
void WelcomeBackManager::UpdateLastLoginIfSafe() {
    if (!IsUnlockedAndEnabled() || (_hasPendingRewards && !_claimedThisSession)) return;
    const std::optional<DateTime> now = ServerNow();
    if (!now) return;
    if (!_welcomeBackPlayerData) _welcomeBackPlayerData = WelcomeBackPlayerData::Default();
    _welcomeBackPlayerData->lastServerSyncedSessionCounter = _welcomeBackPlayerData->sessionCounter;
    // Saved here because MoveLastLoginTo may write nothing when the clock lies behind the last
    // login, and the synced counter must be kept even then.
    SavePlayerData();
    MoveLastLoginTo(now->Ticks());
}

}  // namespace vintral
