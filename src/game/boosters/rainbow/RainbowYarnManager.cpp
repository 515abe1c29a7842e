/*
 * Turns level results into a win count and, at the threshold, into settings that arm the yarn.
 * OnStart reads the config first and the saved record second, and only then lets saves through.
 * Level events then move the count, which is kept in statics along with a pending animation for
 * the menu and the pending state for the level. The armed state itself is not saved but rebuilt
 * from the count.
 */
#include "game/boosters/rainbow/RainbowYarnManager.h"

#include "game/boosters/rainbow/RainbowYarnPlayerData.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"

namespace vintral::RainbowYarnSystem {

void RainbowYarnManager::OnAwakeEvent() {
    LevelCompleted.Join("RainbowYarnManager.OnLevelCompleted", *this, [this](const LevelEnd&) { OnLevelCompleted(); });
    LevelFailed.Join("RainbowYarnManager.OnLevelFailed", *this, [this](const LevelEnd&) { OnLevelFailed(); });
    // A level left in the middle by leaving the app counts as lost when the home screen next opens.
    AppLeaving.Join("RainbowYarnManager.WillFailOnNextStart", *this, [this] { SetWillFailOnNextStart(true); });
    AppReturning.Join("RainbowYarnManager.WillFailOnNextStart", *this, [this] { SetWillFailOnNextStart(false); });
    MainMenuDeferredFailures.Join("RainbowYarnManager.WillFailOnNextStart", *this, [this] {
        if (!_willFailOnNextStart) return;
        // Cleared before the loss is counted, so that one departure cannot count twice.
        SetWillFailOnNextStart(false);
        OnLevelFailed();
    });
}

void RainbowYarnManager::OnStart() {
    _config = RemoteManager::RecordOrDefault<RainbowYarnRemoteConfig>();
    // With the feature off, _isInitialized stays false, so SavePlayerData leaves the stored record
    // as it was.
    if (!IsActive()) return;
    LoadPlayerData();
    if (IsFull()) Arm();
    _isInitialized = true;
    OnManagerInitialized.Raise();
}

// Brings the count down to the threshold if it is above: a saved 12 becomes 10 when 10 are needed.
// Settings already pending are kept, and new ones copy just the in-level part of _config.
void RainbowYarnManager::Arm() {
    TotalWinCount = Threshold();
    if (!PendingStateForInGame->has_value()) PendingStateForInGame->emplace(_config);
}

bool RainbowYarnManager::ShouldShowSystem() {
    if (!IsActive()) return false;
    const int level = PlayerData::LevelNumber();
    if (level == UnlockLevel()) ResetProgress();
    return level >= UnlockLevel();
}

void RainbowYarnManager::OnLevelCompleted() {
    if (!ShouldShowSystem()) return;
    if (IsFull()) {
        PendingAnimationForUI->reset();
        Arm();
    } else {
        // With a threshold of 10, the win at 9 leaves an animation from 9 to 10, then arms the
        // yarn and raises OnUnlocked. Later wins take the branch above, with nothing to animate.
        const int before = (*TotalWinCount)++;
        *PendingAnimationForUI = PendingAnimation{.fromStep = before, .toStep = before + 1};
        if (IsFull()) {
            Arm();
            OnUnlocked.Raise();
        }
    }
    SavePlayerData();
    OnWinCountChanged.Raise(*TotalWinCount);
}

void RainbowYarnManager::OnLevelFailed() {
    if (!ShouldShowSystem()) return;
    // Noted before ResetProgress empties the count, because the drain starts from it. A loss at 7
    // of 10 keeps all 7 wins.
    LastWinCountBeforeReset = *TotalWinCount;
    if (IsFull()) {
        ResetProgress();
        *PendingAnimationForUI = PendingAnimation{.reset = true, .fromStep = *LastWinCountBeforeReset};
        PendingStateForInGame->reset();
    }
    SavePlayerData();
}

void RainbowYarnManager::ResetProgress() {
    TotalWinCount = 0;
    OnWinCountChanged.Raise(0);
    OnProgressReset.Raise();
    SavePlayerData();
}

void RainbowYarnManager::SetWillFailOnNextStart(bool willFail) {
    _willFailOnNextStart = willFail;
    SavePlayerData();
}

RainbowYarnManager::ForcePopupReason RainbowYarnManager::ConsumeAutoPopupForNextLanding() {
    // Reading the reason also clears it, so one request opens one popup at most.
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

void RainbowYarnManager::SavePlayerData() const {
    // The record has not been read, and would be overwritten with zeros.
    if (!_isInitialized) return;
    PlayerData::RainbowYarnPlayerDataJson.Save(
        RainbowYarnPlayerData{*TotalWinCount, *HasSeenPopup, _willFailOnNextStart});
}

void RainbowYarnManager::LoadPlayerData() {
    const auto record =
        PlayerData::RainbowYarnPlayerDataJson.Load<RainbowYarnPlayerData>("[RainbowYarnManager] Failed to load: ");
    TotalWinCount = record.totalWinCount;
    HasSeenPopup = record.hasSeenPopup;
    _willFailOnNextStart = record.willFailOnNextStart;
}

}  // namespace vintral::RainbowYarnSystem
