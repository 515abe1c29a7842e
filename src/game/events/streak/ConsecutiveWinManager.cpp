/*
 * Keeps the count of consecutive wins in the saved player data and turns it into rewards for the
 * level in play. Hooks joined in OnAwakeEvent bring in wins, losses and the app's leaving, and
 * answer the fail and home screens. Wins, losses and reward queries pass through ShouldShowSystem,
 * which can itself reset the streak, so even a query may write the save and raise events. Until
 * Initialize has read the remote config, _isActive is false and these calls do nothing.
 */
#include "game/events/streak/ConsecutiveWinManager.h"

#include <algorithm>

#include "game/events/streak/ConsecutiveWinFailUIController.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/menus/MainMenuPlaces.h"

namespace vintral {

ConsecutiveWinManager::ConsecutiveWinManager() {
    DontDestroyLoad = true;
}

int ConsecutiveWinManager::ConsecutiveWinCount() {
    return PlayerData::EventConsecutiveWinCount.Get();
}

void ConsecutiveWinManager::SetConsecutiveWinCount(int count) {
    PlayerData::EventConsecutiveWinCount.Set(count);
}

bool ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce() {
    return PlayerData::HasReachedMaxConsecutiveWinsOnce.Get();
}

void ConsecutiveWinManager::SetHasReachedMaxConsecutiveWinsOnce(bool reached) {
    PlayerData::HasReachedMaxConsecutiveWinsOnce.Set(reached);
}

bool ConsecutiveWinManager::HasSeenEventPopup() {
    return PlayerData::HasSeenConsecutiveWinPopup.Get();
}

void ConsecutiveWinManager::SetHasSeenEventPopup(bool seen) {
    PlayerData::HasSeenConsecutiveWinPopup.Set(seen);
}

void ConsecutiveWinManager::OnAwakeEvent() {
    // First of the completion hooks, before the level's index moves on.
    LevelCompleted.Join("ConsecutiveWinManager.OnLevelCompleted", *this,
                        [this](const LevelEnd&) { OnLevelCompleted(); });
    LevelFailed.Join("ConsecutiveWinManager.OnLevelFailed", *this, [this](const LevelEnd&) { OnLevelFailed(); });
    // The level manager has put the count aside already, and writes it back if the player returns.
    AppLeaving.Join("ConsecutiveWinManager.OnLevelFailed", *this, [this] { OnLevelFailed(); });
    // Writes the count out and answers true just when there are needles to lose; otherwise the
    // caller's count is left untouched.
    MagicNeedlesAtStake.Join("ConsecutiveWinManager.GetCurrentRewards", *this, [this](int& count) {
        const int needles = CurrentMagicNeedles();
        if (needles > 0) count = needles;
        return needles > 0;
    });
    FailScreenShowsStreak.Join("ConsecutiveWinManager", *this, [this] { return ShouldShowSystem(); });
    FailScreenViews.Join("ConsecutiveWinFailUIController", *this, [](Node& parent) -> Ref<OutcomeView> {
        return ConsecutiveWinFailUIController::Build(parent);
    });
    HomeShowsWinStreak.Join("ConsecutiveWinManager", *this, [this] { return ShouldShowSystem(); });
}

void ConsecutiveWinManager::OnStart() {
    Initialize();
    // Must follow Initialize: before it _isActive is still false, and the introduction would never
    // be asked for.
    if (ShouldShowSystem() && !HasSeenEventPopup()) OnFirstTimePopupNeeded.Raise();
}

void ConsecutiveWinManager::Initialize() {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    const DynamicCwRemoteConfig config =
        hub ? hub->Record<DynamicCwRemoteConfig>() : DynamicCwRemoteConfig::RemoteDefault();
    _isActive = config.consecutiveWinEnabled;
    _unlockLevel = config.consecutiveWinUnlockLevel;
    _variant = config.consecutiveWinVariantType;
    // Variant 2 caps the streak at 3 wins; any other value, known or not, falls to the long cap of
    // 5.
    _maxWinsAccordingToVariant = _variant == ShortStreakVariant ? ShortStreakWins : LongStreakWins;
    // A switch to the short streak keeps a full streak full.
    if (ConsecutiveWinCount() > _maxWinsAccordingToVariant) SetConsecutiveWinCount(_maxWinsAccordingToVariant);
    _isInitialized = true;
    OnManagerInitialized.Raise();
}

bool ConsecutiveWinManager::ShouldShowSystem() {
    if (!_isActive) return false;
    const int level = PlayerData::LevelNumber();
    // The level number stays the same through retries of the unlock level, so this runs again on
    // each query there. With the unlock at 50, a win on 50 first drops the count to 0 and then
    // counts 1; from 51 on the count is left alone.
    if (level == _unlockLevel) ResetProgress();
    return level >= _unlockLevel;
}

void ConsecutiveWinManager::ResetProgress() {
    SetConsecutiveWinCount(0);
    SetHasReachedMaxConsecutiveWinsOnce(false);
    OnWinCountChanged.Raise(0);
    OnProgressReset.Raise();
}

void ConsecutiveWinManager::OnLevelCompleted() {
    if (!ShouldShowSystem()) return;
    int count = ConsecutiveWinCount();
    // The win that fills the bar does not set this mark; the next one does. In the long variant a
    // win at 4 stores 5 and asks for a star, and the following win finds 5, sets the mark, adds
    // nothing and asks for no star.
    if (count >= _maxWinsAccordingToVariant && !HasReachedMaxConsecutiveWinsOnce()) {
        count = _maxWinsAccordingToVariant;
        SetConsecutiveWinCount(count);
        SetHasReachedMaxConsecutiveWinsOnce(true);
    }
    if (count < _maxWinsAccordingToVariant) {
        SetConsecutiveWinCount(++count);
        PendingStarAnimation = true;
    }
    // Raised with an unchanged count too, when the streak is already full.
    OnWinCountChanged.Raise(count);
}

void ConsecutiveWinManager::OnLevelFailed() {
    if (!ShouldShowSystem()) return;
    const int count = ConsecutiveWinCount();
    // Stored before ResetProgress, whose events let listeners read the count that was lost. A loss
    // at zero stores 0 and raises nothing from here.
    LastWinCountBeforeReset = std::max(count, 0);
    if (count > 0) ResetProgress();
}

ConsecutiveWinRewards ConsecutiveWinManager::GetCurrentRewards() {
    if (!ShouldShowSystem()) return {};
    return rewardConfig.GetRewards(ConsecutiveWinCount(), _variant);
}

int ConsecutiveWinManager::CurrentMagicNeedles() {
    if (!_isActive) return 0;
    const ConsecutiveWinRewards rewards = GetCurrentRewards();
    const auto needles = rewards.find(ConsecutiveWinRewardType::Magic_Needle);
    // A tier without needles, or with a negative number of them, gives 0.
    return needles == rewards.end() ? 0 : std::max(needles->second, 0);
}

void ConsecutiveWinManager::DebugForceShowPopup() {
    // The mark is cleared so that closing the popup leads on to the rules again.
    SetHasSeenEventPopup(false);
    OnFirstTimePopupNeeded.Raise();
}

}  // namespace vintral
