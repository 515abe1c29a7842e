#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/events/quest/ButtonQuestPlayerData.h"
#include "game/events/quest/ButtonQuestRemoteConfig.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// The weekly quest of token cards: while a window of its schedule is Active, every won level adds the current
/// multiplier's tokens to the chain of cards and climbs the multiplier's ladder; a lost level drops it to the first
/// step. A card that fills queues its rewards, which are paid once the screens have shown them. It outlives the scenes.
class ButtonQuestManager final : public Singleton<ButtonQuestManager> {
public:
    using Card = ButtonQuestRemoteConfig::Card;
    using PendingReward = ButtonQuestPlayerData::PendingReward;

    /// What the last counted win did, for the win screen to read and the home screen's widget to play.
    struct PendingAnimation {
        int previousCardId = 0;
        int previousTokenCount = 0;
        int previousCardTargetTokenCount = 1;
        int previousMultiplier = 1;
        int gainedTokens = 0;
        int preDoubleGainedTokens = 0;
        bool doubleRewardAppliedThisWin = false;
        int newMultiplier = 1;
        bool cardCompletedThisWin = false;
        int newCardId = 0;
        int newCardCurrentTokenCount = 0;
        int rewardGoodType = 0;
        int rewardAmount = 0;
        int pendingRewardStartIndex = 0;
        int pendingRewardCount = 0;
        int completedCardCount = 0;
    };

    /// What the last counted loss did to the multiplier, for the fail screen.
    struct PendingFailAnimation {
        int previousMultiplier = 1;
        int newMultiplier = 1;
    };

    /// Left in memory only: the app's end loses them.
    static inline Static<std::optional<PendingAnimation>> PendingAnimationForUI;
    static inline Static<std::optional<PendingFailAnimation>> PendingFailAnimationForUI;

    static inline Event<> OnManagerInitialized;
    static inline Event<> OnCycleStarted;
    static inline Event<CycleState> OnStateChanged;
    static inline Event<const Card&> OnCardCompleted;

    ButtonQuestManager();

    bool IsInitialized = false;
    bool IsEnabled = false;
    int UnlockLevel = 200;

    CycleState CurrentState() const { return _schedule.CurrentState(); }
    int DurationSeconds() const { return _schedule.DurationSeconds(); }
    int CooldownSeconds() const;

    void Initialize();
    bool ShouldShowSystem() const;
    void OnLevelCompleted();
    void OnLevelFailed();
    void HandleAppExit();
    void HandleAppReturn();

    std::span<const int> MultiplierSteps() const;
    int MinMultiplier() const { return MultiplierSteps().front(); }
    int CurrentMultiplier() const;
    int GetMultiplierIndex(int value) const;
    int GetNextMultiplier(int current) const;
    bool AreAllCardsCompleted() const;
    int CurrentCardId() const;
    int CurrentTokenCount() const;
    const std::vector<std::optional<Card>>* Cards() const;
    int CardCount() const;
    const Card* GetCardById(int id) const;

    /// The Active time left by the clock; false once the window is over.
    bool TryGetActiveRemaining(TimeSpan& remaining) { return _schedule.TryGetActiveRemaining(remaining); }
    void RecalculateState();
    void RefreshStateNow() { RecalculateState(); }
    /// A countdown on screen: when the window has run out while the quest still counts as Active, the state is
    /// worked out anew, so that no win is counted after the window. True while time is left.
    bool TryGetRemainingOrRecalculate(TimeSpan& remaining);
    /// A new Active window found by the clock, as when one begins as the one before ends, is taken at once: its
    /// progress starts afresh. True when it was.
    bool RecalculateIfWindowTurned();

    std::vector<PendingReward> GetPendingRewardsForRange(int startIndex, int count) const;
    void ClaimPendingRewardsNow();

    bool HasSeenPopup() const { return _playerData && _playerData->hasSeenPopup; }
    void SetHasSeenPopup(bool seen);
    bool HasSeenTutorial() const { return _playerData && _playerData->hasSeenTutorial; }
    int64_t LastSeenWindowAnchorUtcTicks() const { return _playerData ? _playerData->lastSeenWindowAnchorUtcTicks : 0; }
    int64_t ProgressAnchorUtcTicks() const { return _playerData ? _playerData->lastProgressAnchorUtcTicks : 0; }
    void MarkTutorialSeenAndWindowSeen();
    void MarkCurrentWindowSeen();
    TimeSpan MaxAllowedRemainingDays() const;

    /// "button_quest_step" and "button_quest_multiplier" of the level's analytics.
    std::array<std::string, 2> EventParameters() const;

private:
    /// The main rewards of a window's completed cards, by kind, for its analytics.
    struct RewardTotals {
        int coin = 0;
        int booster = 0;
        int life = 0;
    };

    void OnAwakeEvent() override;
    void JoinPlaces();
    void OnStart() override;
    void OnDestroy() override;
    void LoadRemoteConfig();
    void LoadPlayerData();
    void SavePlayerData();
    ButtonQuestPlayerData& Record();
    WeeklyScheduleHooks ScheduleHooks();
    WindowKeeper::Rules<ButtonQuestPlayerData> WindowRules();
    /// Brings the record to the window of the anchor through the keeper of the windows.
    WindowKeeper::Arrival ArriveAt(int64_t anchorTicks, TimeSpan bound);
    /// Pays the record's queue and empties it, without saving.
    static void PayQueue(ButtonQuestPlayerData& data);
    void SetState(CycleState state);
    void ApplyTokenGain(int gain, int multiplierUsed);
    void GrantCardReward(const Card& card);
    void ForceSetMultiplier(int multiplier);
    static void ApplyGoods(const PendingReward& reward);
    bool IsEventTracked() const;
    int GetCurrentStep() const;
    RewardTotals ComputeSeasonRewardTotals() const;
    std::pair<DateTime, DateTime> GetSeasonDatesForAnchor(DateTime anchor) const;
    void TrackStepCompleted(int cardIndex, int multiplier);
    void TrackSeasonCompleted();
    void TrackSeasonStarted(DateTime anchor, DateTime activeEnd);
    void TrackSeasonEndedIfIncomplete(int64_t anchorTicks);

    std::optional<ButtonQuestRemoteConfig> _buttonQuestRemoteConfig;
    std::optional<ButtonQuestPlayerData> _playerData;
    int _exitSnapshotMultiplier = 1;
    bool _hasExitSnapshot = false;
    bool _isInitializing = false;
    Event<> _stateChanged;
    WeeklySchedule _schedule;
};

}  // namespace vintral
