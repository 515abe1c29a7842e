#pragma once

#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "game/events/streak/ConsecutiveWinConfig.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// The win streak, "Vizeva'd Uder": the levels won in a row from its unlock level, up to five (three in the short
/// variant). The tier that the count has reached puts its magic needles on the board at the start of every level; a
/// loss of any kind ends the streak and its needles. The count lives in the player's data; the level manager keeps it
/// aside while the app is away in the middle of a level and puts it back on the return.
class ConsecutiveWinManager final : public Singleton<ConsecutiveWinManager> {
public:
    static constexpr int LongStreakWins = 5;
    static constexpr int ShortStreakWins = 3;
    static constexpr int ShortStreakVariant = 2;
    static constexpr int DefaultUnlockLevel = 50;
    static constexpr int DefaultVariant = 1;

    /// The count that the last counted loss ended, for the bars to run back from.
    static inline engine::Static<int> LastWinCountBeforeReset{0};
    /// Read and cleared by the home screen's shelf: its first build after launch shows the count as it stands.
    static inline engine::Static<bool> SkipDecrementOnFirstInitUI{true};
    /// A counted win whose star the shelf has still to fly.
    static inline engine::Static<bool> PendingStarAnimation{false};

    static inline engine::Event<> OnManagerInitialized;
    static inline engine::Event<int> OnWinCountChanged;
    static inline engine::Event<> OnFirstTimePopupNeeded;
    static inline engine::Event<> OnProgressReset;

    /// Editor-set in the template: what each count gives.
    ConsecutiveWinRewardConfig rewardConfig;

    ConsecutiveWinManager();

    static int ConsecutiveWinCount();
    static void SetConsecutiveWinCount(int count);
    static bool HasReachedMaxConsecutiveWinsOnce();
    static void SetHasReachedMaxConsecutiveWinsOnce(bool reached);
    static bool HasSeenEventPopup();
    static void SetHasSeenEventPopup(bool seen);

    bool IsActive() const { return _isActive; }
    int UnlockLevel() const { return _unlockLevel; }
    int Variant() const { return _variant; }
    int MaxWinsAccordingToVariant() const { return _maxWinsAccordingToVariant; }
    bool IsInitialized() const { return _isInitialized; }

    /// Whether the streak is on and unlocked. At the unlock level itself every call empties it, so that the first
    /// win there counts one.
    bool ShouldShowSystem();
    void OnLevelCompleted();
    void OnLevelFailed();
    /// What the count in force gives; nothing while the streak is not shown.
    ConsecutiveWinRewards GetCurrentRewards();
    /// The needles of the count in force.
    int CurrentMagicNeedles();

    void DebugAddWin() { OnLevelCompleted(); }
    void DebugResetProgress() { ResetProgress(); }
    void DebugForceShowPopup();

private:
    void OnAwakeEvent() override;
    void OnStart() override;
    void Initialize();
    void ResetProgress();

    bool _isActive = false;
    int _unlockLevel = DefaultUnlockLevel;
    int _variant = DefaultVariant;
    int _maxWinsAccordingToVariant = LongStreakWins;
    bool _isInitialized = false;
};

}  // namespace vintral
