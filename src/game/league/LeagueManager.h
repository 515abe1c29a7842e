#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/foundation/Singleton.h"
#include "game/league/records/LeaguePlayerData.h"
#include "game/league/records/LeagueRemoteConfig.h"
#include "services/publisher/Params.h"

namespace vintral {

struct BoardPlayer;
class LeagueVisualConfigSO;
class Tournament;
class TournamentResult;

/// The league: a ladder of leagues, each played as tournaments of the backend. The first level won after the unlock
/// (or after a claim) joins the current league's running tournament with the league as its segment; each won level
/// then scores its tokens, or the All Stars streak multiplier. A finished run's result is kept until the tournament
/// screen claims it, which adds league points and moves the player by points in the lower leagues and by the board's
/// zones above them. Seasons follow the server's clock. The screens hold no league state: they read it here, hear the
/// static events, and take the pending records when they are ready. It outlives the scenes.
class LeagueManager final : public Singleton<LeagueManager> {
public:
    /// What a scored win did, for the home screen's token animation.
    struct PendingAnimation {
        int gainedTokens = 0;
        bool isStreakMode = false;
        /// The streak multiplier before and after the win; 0 and 0 in a normal tournament.
        int previousMultiplier = 0;
        int newMultiplier = 0;
        /// A normal tournament's tokens were doubled for a first-try win.
        bool isFirstTryDouble = false;
        /// Before the doubling; in All Stars the multiplier used.
        int baseTokens = 0;
    };

    /// A streak multiplier lost to a lost level.
    struct PendingFailAnimation {
        int previousMultiplier = 0;
        /// The smallest step it fell back to.
        int newMultiplier = 0;
    };

    /// The progress cards that the tournament screen holds back for its hand-out.
    struct PendingProgressRewards {
        std::vector<LeagueRemoteConfig::Card> earnedCards;
    };

    /// A league change for the promotion or demotion popup.
    struct PendingLeagueUpgrade {
        int previousLeagueIndex = 0;
        int newLeagueIndex = 0;
        /// The season frame that the new league unlocked; -1 is none.
        int frameRewardId = -1;
    };

    enum class ForcePopupReason { None = 0, FirstTimeUnlock = 1, PlayOneLevelToJoin = 2 };

    /// The rank of a player who is not on the board.
    static constexpr int AbsentRank = 2147483647;
    /// How long a claim waits for an answer that settles it, on the server's clock from its first try: past that, a
    /// try that is answered without settling it settles it from the run's board as the backend gives it then.
    static constexpr int64_t ClaimWaitSeconds = 3600;
    /// How long a start's claim that was not settled waits before it is made again, on the real-time clock.
    static constexpr double ClaimRetrySeconds = 30;
    /// The All Stars steps when the configuration gives no five of its own.
    static constexpr std::array<int, 5> DefaultMultiplierSteps{1, 2, 4, 8, 10};

    // The hand-over to the screens, in memory only. A reader copies a record and empties its slot in one step.
    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline Static<std::optional<PendingAnimation>> PendingAnimationForUI;
    static inline Static<std::optional<PendingFailAnimation>> PendingFailAnimationForUI;
    static inline Static<std::optional<PendingProgressRewards>> PendingProgressRewardsForUI;
    static inline Static<std::optional<PendingLeagueUpgrade>> PendingLeagueUpgradeForUI;
    /// Mirrors the saved record: a season reset waits to be applied.
    static inline Static<bool> PendingSeasonReset{false};
    /// The unlock or play-one-level popup has opened in this run.
    static inline Static<bool> HasShownPopUpInSession{false};

    static inline Event<> OnManagerInitialized;
    /// The new league's index, after `PendingLeagueUpgradeForUI` was written.
    static inline Event<int> OnLeagueChanged;
    static inline Event<int> OnTournamentJoined;
    /// The reward entry (none when no entry matched), the tournament id and the final rank.
    static inline Event<const LeagueRewardEntry*, int, int> OnRewardApplied;
    static inline Event<> OnSeasonReset;
    static inline Event<> OnLastSeenStateUpdated;
    static inline Event<> OnPendingResultDetected;
    static inline Event<> OnRankUpdated;
    static inline Event<> OnTournamentClaimed;
    static inline Event<> OnRealtimeSeasonResetDetected;
    static inline Event<> OnFirstUnlocked;
    static inline Event<bool> OnOnlineStatusChanged;

    LeagueManager();
    ~LeagueManager() override;

    /// True: the server's time comes from the server time provider; false: from the tournaments' clock.
    bool useStp = true;
    /// The themes, which receive the league names at start-up.
    std::shared_ptr<LeagueVisualConfigSO> visualConfig;

    bool IsInitialized = false;
    bool IsEnabled = false;
    int UnlockLevel = 0;

    // Start-up, readiness and the online state.
    void Initialize();
    bool IsPlayerDataLoaded() const { return _playerData.has_value(); }
    bool IsOnline() const { return _isOnline; }
    bool IsTimeReady() const;
    bool IsLeagueBaseReady() const { return IsInitialized && IsTimeReady(); }
    bool IsLeagueRuntimeReady() const { return IsInitialized && IsTimeReady() && IsOnline(); }
    bool IsUnlockedAndEnabled() const;
    bool ShouldShowSystem() const { return IsUnlockedAndEnabled(); }
    bool ShouldShowMainMenuButton();
    const std::string& CurrentUserSocialId() const { return _currentUserSocialUserId; }
    int LeaderboardId() const;
    /// Only those that this app's version shows; none without a configuration.
    const std::vector<LeagueDefinition>* Leagues() const;
    /// The league at the clamped index; none without leagues.
    const LeagueDefinition* CurrentLeague() const;
    /// The stored index held within the ladder, for every read of the ladder and of the leagues' looks: a stored
    /// index past a ladder that has since shrunk reads as its last league.
    int ClampedLeagueIndex() const;
    /// The first league played by zones; -1 when none.
    int PDFloorIndex() const;
    bool HasPendingResult() const { return _pendingResult != nullptr; }
    int CachedTournamentRank() const { return _cachedTournamentRank; }
    bool HasPendingAutoJoin() const;
    void UpdateOnlineStatus();
    /// The configuration in use, or none.
    const LeagueRemoteConfig* RemoteConfig() const { return _remoteConfig ? &*_remoteConfig : nullptr; }
    /// The record, or none before it is loaded.
    const LeaguePlayerData* PlayerDataRecord() const { return _playerData ? &*_playerData : nullptr; }

    // The record's fields; each setter saves the whole record, and does nothing without one.
    int LeaguePoints() const { return _playerData ? _playerData->leaguePoints : 0; }
    void SetLeaguePoints(int value);
    int CurrentLeagueIndex() const { return _playerData ? _playerData->currentLeagueIndex : 0; }
    void SetCurrentLeagueIndex(int value);
    int LastJoinedTournamentId() const { return _playerData ? _playerData->lastJoinedTournamentId : -1; }
    void SetLastJoinedTournamentId(int value);
    int LastJoinedScheduleId() const { return _playerData ? _playerData->lastJoinedScheduleId : -1; }
    void SetLastJoinedScheduleId(int value);
    int LastProcessedSeasonIndex() const { return _playerData ? _playerData->lastProcessedSeasonIndex : -1; }
    void SetLastProcessedSeasonIndex(int value);
    int LastResetId() const { return _playerData ? _playerData->lastResetId : -1; }
    void SetLastResetId(int value);
    bool HasSeenUnlockPopup() const { return _playerData && _playerData->hasSeenUnlockPopup; }
    void SetHasSeenUnlockPopup(bool value);
    bool HasSeenInfoNormal() const { return _playerData && _playerData->hasSeenInfoNormal; }
    void SetHasSeenInfoNormal(bool value);
    bool HasSeenInfoAllStars() const { return _playerData && _playerData->hasSeenInfoAllStars; }
    void SetHasSeenInfoAllStars(bool value);
    bool HasCompletedOneLevelToJoinTournament() const {
        return _playerData && _playerData->hasCompletedOneLevelToJoinTournament;
    }
    void SetHasCompletedOneLevelToJoinTournament(bool value);
    bool HasEverJoinedTournamentThisSeason() const {
        return _playerData && _playerData->hasEverJoinedTournamentThisSeason;
    }
    void SetHasEverJoinedTournamentThisSeason(bool value);
    int CurrentTournamentTokenCount() const { return _playerData ? _playerData->currentTournamentTokenCount : 0; }
    void SetCurrentTournamentTokenCount(int value);
    int LastSeenCardId() const { return _playerData ? _playerData->lastSeenCardId : 0; }
    void SetLastSeenCardId(int value);
    int LastSeenTokenCount() const { return _playerData ? _playerData->lastSeenTokenCount : 0; }
    void SetLastSeenTokenCount(int value);
    int LastSeenRank() const { return _playerData ? _playerData->lastSeenRank : -1; }
    void SetLastSeenRank(int value);
    /// Writes the record, a fresh one when there is none.
    void SavePlayerData();

    // The hand-over and the landing's request.
    static void SchedulePopupForNextLanding(ForcePopupReason reason);
    /// The reason scheduled, once; `None` after.
    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    void UpdateUnlockSeenState();

    // Seasons.
    bool TryGetLeagueServerUnixTime(int64_t& serverUnix) const;
    int64_t CalculateNextResetUnix(int64_t serverUnix) const;
    bool TryGetSeasonRemaining(TimeSpan& remaining) const;
    void CheckSeasonReset();
    void ApplyPendingSeasonReset();
    void ResetSeason(int newSeasonIndex);
    void ResetHighestReachedRankThisSeason();
    void PersistPendingSeasonReset();

    // Joining.
    int GetActiveTournamentId() const;
    const LeagueTournamentConfig* GetTournamentConfig(int tournamentId) const;
    int64_t GetActiveTournamentRemainingSeconds() const;
    bool TryGetJoinedTournamentRemaining(TimeSpan& remaining) const;
    int GetTournamentJoinCutoffSeconds() const;
    bool IsActiveTournamentWithinJoinCutoff() const;
    bool IsNoEntryState() const;
    int GetFirstRunningTournamentIdFromSdk() const;
    void TryJoinActiveTournament();
    void HandleMainMenuLandingForLeague();
    void OnTournamentsUpdated();
    void FetchAndCacheTournamentRank();
    void UpdateCachedTournamentRank(int rank);
    int FindPlayerRank(const std::vector<BoardPlayer>& players) const;
    void ValidateTournamentIdConsistency();
    void TrySelfHealStaleTournamentState();

    // Scoring, the streak multiplier and the progress cards.
    std::span<const int> MultiplierSteps() const;
    int MinMultiplier() const { return MultiplierSteps().front(); }
    int MaxMultiplier() const { return MultiplierSteps().back(); }
    int CurrentMultiplier() const;
    /// Stores the value as given.
    void SetCurrentMultiplier(int value);
    int GetMultiplierIndex(int value) const;
    int GetNextMultiplier(int current) const;
    int GetCurrentTournamentMultiplier() const;
    void ForceSetMultiplier(int value);
    const std::vector<LeagueRemoteConfig::Card>* GetProgressCards(int tournamentId) const;
    const LeagueRemoteConfig::TournamentProgressConfig* GetTournamentProgressConfig(int tournamentId) const;
    const LeagueRemoteConfig::TournamentProgressConfig* GetCurrentTournamentProgressConfig() const;
    bool IsTournamentStreakRequired(int tournamentId) const;
    bool IsCurrentTournamentStreakRequired() const;
    /// (card index, tokens inside that card) of a token count.
    static std::pair<int, int> ComputeProgressState(int totalTokens,
                                                    const std::vector<LeagueRemoteConfig::Card>* cards);
    int GetCurrentCardId() const;
    int GetCurrentTokenCountInCard() const;
    int GetPendingRewardCount() const;
    std::vector<LeagueRemoteConfig::Card> GetEarnedCardsSinceLastSeen() const;
    void UpdateLastSeenState();
    void UpdateLastSeenRank(int rank);
    void ResetTournamentProgress();
    int GetBaseTokenGainForCurrentLevel() const;

    /// Giving up now would put the All Stars multiplier back to its first step.
    bool IsStreakAtStake() const;
    /// Giving up now would lose a normal tournament's first-try double.
    bool IsFirstTryAtStake() const;

    // The level's hooks, after the statistics' own.
    void OnLevelCompleted();
    void OnLevelFailed();
    void HandleAppExit();
    void HandleAppReturn();

    // Results, league points, promotion and demotion.
    void CheckAndClaimPendingResults();
    void TryDetectPendingResult();
    /// The pending result's board, or none without one.
    void GetPendingResultBoard(std::function<void(const std::vector<BoardPlayer>*)> callback);
    /// `onClaimed` has the reward entry, or none when nothing was pending or no entry matched.
    void ClaimPendingResult(std::function<void(const LeagueRewardEntry*)> onClaimed, std::function<void()> onFailed);
    const LeagueRewardEntry* GetRewardForRank(int tournamentId, int rank) const;
    void ApplyRewardAndRecalculateLeague(const LeagueRewardEntry* reward, int tournamentId, int finalRank,
                                         int totalPlayers);
    void ApplyPromotionDemotion(int finalRank, int totalPlayers);
    void RecalculateLeague(bool notifyUI);
    int GetLpToNextLeague() const;
    int GetNextLeagueMinLp() const;
    int GetNonPDPromotionAfterRank(int tournamentId, int totalPlayers) const;
    /// A zone's size: n times the percent, halves to even, within 0 .. n.
    static int ZoneSize(int totalPlayers, int percent);

    // The season's frames.
    bool HasAnySeasonFrame() const;
    void RegisterSeasonFramesIfAny();
    void UnregisterSeasonFramesIfAny();
    void UpdateSeasonFrames();
    int GetSeasonFrameId(int newIndex, int highestReached) const;
    bool IsLeagueFrame(int frameId) const;
    void TryUpdateHighestReachedRankThisSeason(int newIndex);

    // Analytics.
    /// Adds the league's five parameters to another feature's event and gives the same set back.
    static OlvendSDK::Params& AppendLeagueParams(OlvendSDK::Params& parameters);

    // The developer's operations; the changes only in the development environment.
    void Debug_PrintCoreState();
    void Debug_PrintRemoteConfigJson();
    void Debug_PrintPlayerDataJson();
    void Debug_CompareServerTimeSources();
    void Debug_ListTournamentsFromSdk();
    void Debug_ForceOnlineCheckNow();
    void Debug_CheckSeasonResetNow();
    void Debug_CheckAndClaimPendingResults();
    void Debug_TryJoinActiveTournament();
    void Debug_ForceLeagueIndexPlusOne();
    void Debug_ForceLeagueIndexMinusOne();
    void Debug_AddLeaguePoints(int amount);
    void Debug_RemoveLeaguePoints(int amount);
    static bool IsDevEnvironment();

private:
    /// The online check and the season's watch look once a second.
    static constexpr float LoopSeconds = 1;

    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoadRemoteConfig();
    /// Brings the league-points board's own score to the points, when that board's manager is there.
    static void SyncLeaderboard();
    void FilterLeaguesByAppVersion();
    void LoadPlayerData();
    void OnPlayerDataReset();
    void OnSocialReady();
    void OnSocialFailed(const std::string& error);
    void OnTournamentsReady();
    Routine OnlineCheckLoop();
    Routine SeasonWatcherLoop();
    void CheckSeasonResetWithRealtimeDetection();
    void OnOnlineAgain();
    /// The stored tournament of the social client, when one is stored and known.
    std::shared_ptr<Tournament> JoinedTournament() const;
    /// The player's finished run of that id and schedule, whatever the list now holds.
    static std::shared_ptr<TournamentResult> FindResult(int tournamentId, int scheduleId);
    /// The running tournament that a join may enter now; none while a season reset is pending, the league is not
    /// ready, the tournament is joined already (its ids are then stored) or its join has closed.
    std::shared_ptr<Tournament> TournamentToJoin();
    /// The qualifying win's score, as it stood when the join was sent.
    struct QualifyingScore {
        int score = 0;
        int baseScore = 0;
        bool isFirstTry = false;
        bool isStreak = false;
    };
    /// In memory and in the record, which the next start reads it back from.
    void KeepQualifyingScore(const QualifyingScore& qualifying);
    /// What a join that the server took changes: the run's progress starts anew, and the qualifying win and the wins
    /// made while the join was on its way are scored.
    void CompleteJoin(const std::shared_ptr<Tournament>& tournament, int segmentId, const QualifyingScore& qualifying);
    void SubmitQualifyingScore(const std::shared_ptr<Tournament>& tournament, int score, int baseScore, bool isFirstTry,
                               bool isStreak);
    /// A won level as it was when won.
    struct DeferredWin {
        int baseTokens = 0;
        bool isFirstTry = false;
    };
    void ScoreWin(const std::shared_ptr<Tournament>& tournament, const DeferredWin& win);
    void CacheRankFromBoard(const std::vector<BoardPlayer>& board);
    /// The claim in flight, in the record until an answer has settled it; its first try's time is kept.
    void KeepClaimInFlight(int tournamentId, int scheduleId);
    void DropClaimInFlight();
    /// How one try of a claim ended: paid, refused as a run that was never joined (dropped), or neither (kept).
    enum class ClaimEnd { Settled, NeverJoined, Unsettled };
    /// The one way that a finished run is claimed, from the tournament screen or again at a start: the claim is kept
    /// in flight until a board of its answer ranks the player, which pays it, or the backend says that the run was
    /// never joined. Past `ClaimWaitSeconds` of the server's clock, a try that does neither pays from the run's board
    /// as the backend gives it then; with none that ranks the player, the claim stays in flight and the run is left.
    /// `done` has the reward that was paid, if any.
    void MakeClaim(const std::shared_ptr<TournamentResult>& result,
                   std::function<void(ClaimEnd, const LeagueRewardEntry*)> done);
    /// The server's clock that the claim's wait counts on: the time service's, or the backend's own answer to the
    /// tournaments' list, never the device's time that stands in for it; none while it is not known.
    std::optional<int64_t> ClaimClockNow() const;
    /// Sets the first try's time to now when it is unknown or ahead of the server's clock, so that a clock put right
    /// after standing far ahead waits anew rather than not at all.
    void RestartClaimWaitIfUnknown(int64_t now);
    /// The claim in flight has waited its time for an answer, while the backend answers.
    bool IsClaimWaitOver(int64_t now) const;
    /// The run of the claim in flight is still the joined one.
    bool IsRunOfClaimJoined() const;
    /// Lets the league go on past a claim that waits on: its run's earned cards are paid and the run is left, so
    /// that the next win joins the next run, while the claim stays in flight.
    void LeaveRunOfClaim(const std::shared_ptr<TournamentResult>& result);
    /// What a claim's answer changes in the league: the result is gone, the run is left, the points and the moves.
    void CompleteClaim(const std::shared_ptr<TournamentResult>& result, int tournamentId, int rank, int totalPlayers,
                       const std::optional<LeagueRewardEntry>& reward);
    /// Makes the claim that the record holds in flight again, and pays what its answer gives.
    void SettleClaimInFlight();
    void ApplyZoneChange(int previousIndex, int newIndex);
    void SendTournamentStarted();
    void SendTournamentEnd(int rank, int leagueTier, const LeagueRemoteConfig::TournamentProgressConfig* progress,
                           int tokenCount);
    void SendTierChanged(int previousTier, int newTier);
    void JoinPlaces();
    /// Changes a field and saves the record; nothing without one.
    template <class Change>
    void Write(Change change) {
        if (!_playerData) return;
        change(*_playerData);
        SavePlayerData();
    }

    std::string _currentUserSocialUserId;
    std::optional<LeagueRemoteConfig> _remoteConfig;
    std::optional<LeaguePlayerData> _playerData;
    std::shared_ptr<TournamentResult> _pendingResult;
    int _pendingResultTournamentId = -1;
    bool _isClaimInProgress = false;
    bool _isJoinInProgress = false;
    int _cachedTournamentRank = 0;
    int _pendingJoinScore = 0;
    int _pendingJoinBaseScore = 0;
    bool _pendingJoinIsFirstTry = false;
    bool _pendingJoinIsStreak = false;
    /// The levels won while the join was in flight, scored once it has succeeded.
    std::vector<DeferredWin> _winsDuringJoin;
    bool _hasExitSnapshot = false;
    int _exitSnapshotMultiplier = 0;
    bool _isOnline = false;
    bool _onlineCheckRunning = false;
    bool _seasonWatcherRunning = false;
    bool _onlineCheckInProgress = false;
    int _pendingSeasonNewIndex = -1;
    bool _startRequested = false;
    /// When a start's claim that was not settled may be made again, on the real-time clock.
    double _nextClaimRetry = 0;
    /// Lets a late answer know that its manager is gone.
    std::shared_ptr<int> _life = std::make_shared<int>();
};

}  // namespace vintral
