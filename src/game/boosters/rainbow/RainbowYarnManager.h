#pragma once

#include <optional>

#include "game/boosters/rainbow/RainbowYarnRemoteConfig.h"
#include "game/foundation/Singleton.h"

namespace vintral::RainbowYarnSystem {

/// Counts wins until the rainbow yarn is armed. It then serves in every level, until one is lost. Outlives scenes.
class RainbowYarnManager final : public Singleton<RainbowYarnManager> {
public:
    /// What the main menu's meter has yet to show: a rise, or with `reset` a drain.
    struct PendingAnimation {
        bool reset = false;
        int fromStep = 0;
        int toStep = 0;
    };
    using PendingInGameState = RainbowInGameSettings;
    enum class ForcePopupReason { None, TutorialUnlock };

    /// The main menu and the booster bar ask for the count in their own start handlers.
    static constexpr int StartsAt = -1000;

    static inline Static<std::optional<PendingAnimation>> PendingAnimationForUI;
    /// Present while the yarn is armed.
    static inline Static<std::optional<PendingInGameState>> PendingStateForInGame;
    static inline Static<int> TotalWinCount{0};
    static inline Static<bool> HasSeenPopup{false};
    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline Static<int> LastWinCountBeforeReset{0};
    /// The count when the level started; -1 before the first one of this run.
    static inline Static<int> LevelStartStepSnapshot{-1};

    static inline Event<> OnManagerInitialized;
    static inline Event<> OnProgressReset;
    static inline Event<> OnUnlocked;
    static inline Event<int> OnWinCountChanged;

    static void CaptureStepSnapshotOnLevelStart() { LevelStartStepSnapshot = *TotalWinCount; }
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();

    /// Stays false when the feature is off.
    bool IsInitialized() const { return _isInitialized; }
    bool IsActive() const { return _config.enabled; }
    int UnlockLevel() const { return _config.unlockLevel; }
    int Threshold() const { return _config.threshold; }
    bool UseDecayMode() const { return _config.useDecayMode; }
    const RainbowYarnRemoteConfig& GetRainbowYarnRemoteConfig() const { return _config; }

    /// On the unlock level itself these two also empty the count, so ask neither between a win and the next level.
    bool ShouldShowSystem();
    bool IsRainbowYarnRewardActive() { return ShouldShowSystem() && IsFull(); }

    void OnLevelCompleted();
    void OnLevelFailed();
    void ResetProgress();

    bool WillFailOnNextStart() const { return _willFailOnNextStart; }
    void SetWillFailOnNextStart(bool willFail);

    void SavePlayerData() const;
    void LoadPlayerData();

private:
    int StartOrder() const override { return StartsAt; }
    void OnAwakeEvent() override;
    void OnStart() override;
    bool IsFull() const { return *TotalWinCount >= Threshold(); }
    void Arm();

    RainbowYarnRemoteConfig _config;
    bool _isInitialized = false;
    bool _willFailOnNextStart = false;
};

}  // namespace vintral::RainbowYarnSystem
