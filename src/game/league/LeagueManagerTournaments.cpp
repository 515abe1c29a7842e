// The league's tournaments: choosing and joining one, scoring won levels, the streak multiplier, the progress cards,
// and the result: its claim, the league points, and the moves by points and by the board's zones.

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "game/foundation/save/PlayerData.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/LeagueManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {
namespace {

const std::vector<std::shared_ptr<Tournament>>* ListedTournaments() {
    return TournamentManager::Service().IsInitialized() ? TournamentManager::GetTournaments() : nullptr;
}

std::shared_ptr<Tournament> FindTournament(int tournamentId) {
    const std::vector<std::shared_ptr<Tournament>>* tournaments = ListedTournaments();
    if (!tournaments) return nullptr;
    for (const std::shared_ptr<Tournament>& tournament : *tournaments) {
        if (tournament && tournament->TournamentId() == tournamentId) return tournament;
    }
    return nullptr;
}

/// The player's finished run of that id and schedule, whatever the list now holds.
std::shared_ptr<TournamentResult> FindResult(int tournamentId, int scheduleId) {
    if (!TournamentManager::Service().IsInitialized()) return nullptr;
    for (const std::shared_ptr<TournamentResult>& result : TournamentManager::Service().TournamentResults()) {
        if (result && result->TournamentId() == tournamentId && result->TournamentData.scheduleID == scheduleId) {
            return result;
        }
    }
    return nullptr;
}

}  // namespace

// Choosing the tournament.

std::shared_ptr<Tournament> LeagueManager::JoinedTournament() const {
    const int id = LastJoinedTournamentId();
    return id == -1 ? nullptr : FindTournament(id);
}

int LeagueManager::GetActiveTournamentId() const {
    const LeagueDefinition* league = CurrentLeague();
    const std::vector<std::shared_ptr<Tournament>>* tournaments = ListedTournaments();
    if (!league || !league->tournaments || league->tournaments->empty() || !tournaments || tournaments->empty()) {
        return -1;
    }
    for (const LeagueTournamentConfig& entry : *league->tournaments) {
        const std::shared_ptr<Tournament> tournament = FindTournament(entry.id);
        if (tournament && tournament->IsRunning()) return entry.id;
    }
    return -1;
}

const LeagueTournamentConfig* LeagueManager::GetTournamentConfig(int tournamentId) const {
    const LeagueDefinition* league = CurrentLeague();
    if (!league || !league->tournaments) return nullptr;
    for (const LeagueTournamentConfig& entry : *league->tournaments) {
        if (entry.id == tournamentId) return &entry;
    }
    return nullptr;
}

int64_t LeagueManager::GetActiveTournamentRemainingSeconds() const {
    const int id = GetActiveTournamentId();
    const std::shared_ptr<Tournament> tournament = id == -1 ? nullptr : FindTournament(id);
    return tournament ? tournament->GetRemainingSeconds() : -1;
}

bool LeagueManager::TryGetJoinedTournamentRemaining(TimeSpan& remaining) const {
    remaining = TimeSpan();
    const std::shared_ptr<Tournament> tournament = JoinedTournament();
    if (!tournament || !tournament->HasJoined || !tournament->IsRunning()) return false;
    remaining = TimeSpan::FromSeconds(static_cast<double>(tournament->GetRemainingSeconds()));
    return true;
}

int LeagueManager::GetTournamentJoinCutoffSeconds() const {
    return _remoteConfig ? _remoteConfig->tournamentJoinCutoffSeconds : 0;
}

bool LeagueManager::IsActiveTournamentWithinJoinCutoff() const {
    const int cutoff = GetTournamentJoinCutoffSeconds();
    if (cutoff <= 0) return false;
    const int id = GetActiveTournamentId();
    const std::shared_ptr<Tournament> tournament = id == -1 ? nullptr : FindTournament(id);
    if (!tournament || !tournament->IsRunning()) return false;
    const int64_t remaining = tournament->GetRemainingSeconds();
    return remaining > 0 && remaining < cutoff;
}

bool LeagueManager::IsNoEntryState() const {
    return LastJoinedTournamentId() == -1 && !HasPendingResult() && IsActiveTournamentWithinJoinCutoff();
}

int LeagueManager::GetFirstRunningTournamentIdFromSdk() const {
    const std::vector<std::shared_ptr<Tournament>>* tournaments = ListedTournaments();
    if (!tournaments) return -1;
    for (const std::shared_ptr<Tournament>& tournament : *tournaments) {
        if (tournament && tournament->IsRunning()) return tournament->TournamentId();
    }
    return -1;
}

// Joining.

void LeagueManager::TryJoinActiveTournament() {
    if (!IsUnlockedAndEnabled()) return;
    if (*PendingSeasonReset) {
        Log::Info("[LeagueManager] TryJoinActiveTournament: blocked — PendingSeasonReset is true.");
        return;
    }
    if (!IsLeagueRuntimeReady()) {
        Log::Info("LeagueManager: TryJoinActiveTournament: IsLeagueRuntimeReady not true!");
        return;
    }
    const int id = GetActiveTournamentId();
    if (id == -1) {
        Log::Info("[LeagueManager] No active tournament for current server time.");
        return;
    }
    const std::shared_ptr<Tournament> tournament = FindTournament(id);
    if (!tournament) {
        Log::Warning("[LeagueManager] Tournament {0} not found.", id);
        return;
    }
    if (!tournament->IsRunning()) {
        Log::Info("[LeagueManager] Tournament {0} is not running.", id);
        return;
    }
    if (tournament->HasJoined) {
        if (LastJoinedTournamentId() != id) SetLastJoinedTournamentId(id);
        SetLastJoinedScheduleId(tournament->TournamentData.scheduleID);
        return;
    }
    if (IsActiveTournamentWithinJoinCutoff()) {
        Log::Info("[LeagueManager] TryJoinActiveTournament: blocked — tournament {0} within join cutoff window ({1}s).",
                  id, GetTournamentJoinCutoffSeconds());
        if (HasCompletedOneLevelToJoinTournament()) SetHasCompletedOneLevelToJoinTournament(false);
        return;
    }
    if (_isJoinInProgress) return;
    _isJoinInProgress = true;
    const int segmentId = ClampedLeagueIndex();
    const int score = _pendingJoinScore;
    const int baseScore = _pendingJoinBaseScore;
    const bool isFirstTry = _pendingJoinIsFirstTry;
    const bool isStreak = _pendingJoinIsStreak;
    const std::weak_ptr<int> life = _life;
    tournament->Join(
        [this, life, tournament, segmentId, score, baseScore, isFirstTry, isStreak](const std::vector<BoardPlayer>&) {
            if (life.expired()) return;
            _isJoinInProgress = false;
            ResetTournamentProgress();
            _cachedTournamentRank = 0;
            SetLastJoinedTournamentId(tournament->TournamentId());
            SetLastJoinedScheduleId(tournament->TournamentData.scheduleID);
            SetHasEverJoinedTournamentThisSeason(true);
            SetHasCompletedOneLevelToJoinTournament(false);
            if (score > 0) SubmitQualifyingScore(tournament, score, baseScore, isFirstTry, isStreak);
            FetchAndCacheTournamentRank();
            const LeagueDefinition* league = CurrentLeague();
            Log::Info("[LeagueManager] Joined tournament {0} with segmentId={1} ({2})", tournament->TournamentId(),
                      segmentId, league ? league->name : std::string());
            SendTournamentStarted();
            OnTournamentJoined.Raise(tournament->TournamentId());
            // The levels won while the join was on its way count now, each as the win it was.
            for (const DeferredWin& win : std::exchange(_winsDuringJoin, {})) ScoreWin(tournament, win);
        },
        [this, life](const std::string& error) {
            if (life.expired()) return;
            _isJoinInProgress = false;
            Log::Error("[LeagueManager] Tournament join failed: {0}", error);
        },
        segmentId);
}

void LeagueManager::SubmitQualifyingScore(const std::shared_ptr<Tournament>& tournament, int score, int baseScore,
                                          bool isFirstTry, bool isStreak) {
    _pendingJoinScore = 0;
    _pendingJoinBaseScore = 0;
    _pendingJoinIsFirstTry = false;
    _pendingJoinIsStreak = false;
    const std::weak_ptr<int> life = _life;
    tournament->AddScore(
        score,
        [this, life, tournament, score] {
            if (life.expired()) return;
            Log::Info("[LeagueManager] Qualifying score +{0} submitted to tournament {1}", score,
                      tournament->TournamentId());
            tournament->GetBoard([this, life](const std::vector<BoardPlayer>& board) {
                if (!life.expired()) CacheRankFromBoard(board);
            });
        },
        [](const std::string& error) { Log::Error("[LeagueManager] Qualifying score AddScore failed: {0}", error); });
    SetCurrentTournamentTokenCount(CurrentTournamentTokenCount() + score);
    int previousMultiplier = 0;
    int newMultiplier = 0;
    if (isStreak) {
        previousMultiplier = MinMultiplier();
        newMultiplier = GetNextMultiplier(previousMultiplier);
        SetCurrentMultiplier(newMultiplier);
    }
    *PendingAnimationForUI =
        PendingAnimation{score, isStreak, previousMultiplier, newMultiplier, isFirstTry, baseScore};
}

void LeagueManager::HandleMainMenuLandingForLeague() {
    if (!IsInitialized || !IsUnlockedAndEnabled() || !HasPendingAutoJoin()) return;
    Log::Info("[LeagueManager] Auto-joining league tournament after required level success.");
    TryJoinActiveTournament();
}

void LeagueManager::OnTournamentsUpdated() {
    if (!IsInitialized || !IsTimeReady()) return;
    Log::Info("LeagueManager: OnTournamentsUpdated!");
    CheckAndClaimPendingResults();
    TrySelfHealStaleTournamentState();
    FetchAndCacheTournamentRank();
    if (HasPendingAutoJoin()) {
        Log::Info("[LeagueManager] OnTournamentsUpdated: HasPendingAutoJoin=true, retrying TryJoinActiveTournament.");
        TryJoinActiveTournament();
    }
}

void LeagueManager::CacheRankFromBoard(const std::vector<BoardPlayer>& board) {
    _cachedTournamentRank = FindPlayerRank(board);
    OnRankUpdated.Raise();
}

void LeagueManager::FetchAndCacheTournamentRank() {
    const std::weak_ptr<int> life = _life;
    auto cache = [this, life](const std::vector<BoardPlayer>& board) {
        if (!life.expired()) CacheRankFromBoard(board);
    };
    if (_pendingResult) {
        _pendingResult->GetBoard(cache);
        return;
    }
    const std::shared_ptr<Tournament> tournament = JoinedTournament();
    if (tournament && tournament->HasJoined) tournament->GetBoard(cache);
}

void LeagueManager::UpdateCachedTournamentRank(int rank) {
    if (rank < 1 || rank == _cachedTournamentRank) return;
    _cachedTournamentRank = rank;
    OnRankUpdated.Raise();
}

int LeagueManager::FindPlayerRank(const std::vector<BoardPlayer>& players) const {
    if (_currentUserSocialUserId.empty()) return AbsentRank;
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i].socialId == _currentUserSocialUserId) return static_cast<int>(i) + 1;
    }
    return AbsentRank;
}

void LeagueManager::ValidateTournamentIdConsistency() {
    const int id = LastJoinedTournamentId();
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (id < 0 || !leagues) return;
    for (const LeagueDefinition& league : *leagues) {
        if (!league.tournaments) continue;
        if (std::ranges::any_of(*league.tournaments, [id](const auto& entry) { return entry.id == id; })) return;
    }
    Log::Info(
        "[LeagueManager] ValidateTournamentIdConsistency: Stored tournamentId {0} not found in current config. "
        "Clearing tournament state.",
        id);
    SetLastJoinedTournamentId(-1);
    SetLastJoinedScheduleId(-1);
    SetCurrentTournamentTokenCount(0);
    SetLastSeenCardId(0);
    SetLastSeenTokenCount(0);
}

void LeagueManager::TrySelfHealStaleTournamentState() {
    const int id = LastJoinedTournamentId();
    const std::vector<std::shared_ptr<Tournament>>* tournaments = ListedTournaments();
    if (id == -1 || HasPendingResult() || _isClaimInProgress || !_isOnline || !tournaments || tournaments->empty()) {
        return;
    }
    const int scheduleId = LastJoinedScheduleId();
    // The run is still listed, in whatever state: its result comes with a later list.
    const std::shared_ptr<Tournament> tournament = FindTournament(id);
    if (tournament && tournament->TournamentData.scheduleID == scheduleId) return;
    if (FindResult(id, scheduleId)) return;
    Log::Warning(
        "[LeagueManager] Self-heal: stale tournament state detected. LastJoinedTournamentId={0}, "
        "ScheduleId={1}. Clearing so user can join a new tournament.",
        id, scheduleId);
    SetLastJoinedTournamentId(-1);
    SetLastJoinedScheduleId(-1);
    ResetTournamentProgress();
    OnTournamentClaimed.Raise();
}

// The streak multiplier.

std::span<const int> LeagueManager::MultiplierSteps() const {
    if (_remoteConfig && _remoteConfig->multipliers && _remoteConfig->multipliers->size() == 5) {
        return *_remoteConfig->multipliers;
    }
    return DefaultMultiplierSteps;
}

int LeagueManager::CurrentMultiplier() const {
    if (!_playerData) return MinMultiplier();
    return std::max(_playerData->currentMultiplier, MinMultiplier());
}

void LeagueManager::SetCurrentMultiplier(int value) {
    Write([value](LeaguePlayerData& data) { data.currentMultiplier = value; });
}

int LeagueManager::GetMultiplierIndex(int value) const {
    const std::span<const int> steps = MultiplierSteps();
    const auto found = std::ranges::find(steps, value);
    return found == steps.end() ? 0 : static_cast<int>(found - steps.begin());
}

int LeagueManager::GetNextMultiplier(int current) const {
    const std::span<const int> steps = MultiplierSteps();
    const auto found = std::ranges::find_if(steps, [current](int step) { return step > current; });
    return found == steps.end() ? steps.back() : *found;
}

int LeagueManager::GetCurrentTournamentMultiplier() const {
    const LeagueRemoteConfig::TournamentProgressConfig* progress = GetCurrentTournamentProgressConfig();
    if (!progress) return 0;
    if (progress->isStreakRequired) return CurrentMultiplier();
    return PlayerInGameStatsManager::LastLevelWasFirstTry() ? 2 : 1;
}

void LeagueManager::ForceSetMultiplier(int value) {
    if (!_playerData) return;
    _playerData->currentMultiplier = std::max(value, MinMultiplier());
    PendingFailAnimationForUI->reset();
    SavePlayerData();
}

// The progress cards.

const LeagueRemoteConfig::TournamentProgressConfig* LeagueManager::GetTournamentProgressConfig(int tournamentId) const {
    if (!_remoteConfig || !_remoteConfig->tournamentProgresses) return nullptr;
    for (const auto& progress : *_remoteConfig->tournamentProgresses) {
        if (progress.id == tournamentId) return &progress;
    }
    return nullptr;
}

const LeagueRemoteConfig::TournamentProgressConfig* LeagueManager::GetCurrentTournamentProgressConfig() const {
    return GetTournamentProgressConfig(LastJoinedTournamentId());
}

const std::vector<LeagueRemoteConfig::Card>* LeagueManager::GetProgressCards(int tournamentId) const {
    const auto* progress = GetTournamentProgressConfig(tournamentId);
    return progress && progress->cards ? &*progress->cards : nullptr;
}

bool LeagueManager::IsTournamentStreakRequired(int tournamentId) const {
    const auto* progress = GetTournamentProgressConfig(tournamentId);
    return progress && progress->isStreakRequired;
}

bool LeagueManager::IsCurrentTournamentStreakRequired() const {
    return IsTournamentStreakRequired(LastJoinedTournamentId());
}

std::pair<int, int> LeagueManager::ComputeProgressState(int totalTokens,
                                                        const std::vector<LeagueRemoteConfig::Card>* cards) {
    if (!cards) return {0, 0};
    int64_t before = 0;
    for (size_t i = 0; i < cards->size(); ++i) {
        const int64_t through = before + (*cards)[i].targetTokenCount;
        if (through > totalTokens) return {static_cast<int>(i), static_cast<int>(totalTokens - before)};
        before = through;
    }
    return {static_cast<int>(cards->size()), 0};
}

int LeagueManager::GetCurrentCardId() const {
    return ComputeProgressState(CurrentTournamentTokenCount(), GetProgressCards(LastJoinedTournamentId())).first;
}

int LeagueManager::GetCurrentTokenCountInCard() const {
    return ComputeProgressState(CurrentTournamentTokenCount(), GetProgressCards(LastJoinedTournamentId())).second;
}

int LeagueManager::GetPendingRewardCount() const {
    return std::max(0, GetCurrentCardId() - LastSeenCardId());
}

std::vector<LeagueRemoteConfig::Card> LeagueManager::GetEarnedCardsSinceLastSeen() const {
    const std::vector<LeagueRemoteConfig::Card>* cards = GetProgressCards(LastJoinedTournamentId());
    if (!cards) return {};
    const int count = static_cast<int>(cards->size());
    const int from = std::clamp(LastSeenCardId(), 0, count);
    const int to = std::clamp(GetCurrentCardId(), from, count);
    return {cards->begin() + from, cards->begin() + to};
}

void LeagueManager::UpdateLastSeenState() {
    const std::vector<LeagueRemoteConfig::Card>* cards = GetProgressCards(LastJoinedTournamentId());
    if (!cards || cards->empty()) return;
    const auto [card, tokens] = ComputeProgressState(CurrentTournamentTokenCount(), cards);
    SetLastSeenCardId(card);
    SetLastSeenTokenCount(tokens);
    OnLastSeenStateUpdated.Raise();
}

void LeagueManager::UpdateLastSeenRank(int rank) {
    SetLastSeenRank(rank);
}

void LeagueManager::ResetTournamentProgress() {
    SetCurrentTournamentTokenCount(0);
    SetLastSeenCardId(0);
    SetLastSeenTokenCount(0);
    SetCurrentMultiplier(MinMultiplier());
}

int LeagueManager::GetBaseTokenGainForCurrentLevel() const {
    int difficulty = 0;
    try {
        if (const Ref<LevelManager> level = LevelManager::Instance())
            difficulty = std::max(level->currentDifficultyId, 0);
    } catch (const std::exception& error) {
        Log::Info("[LeagueManager] GetBaseTokenGainForCurrentLevel: difficulty couldn't read, 0 in use. {0}",
                  error.what());
        difficulty = 0;
    }
    if (!_remoteConfig || !_remoteConfig->hardLevelsTokenCounts || _remoteConfig->hardLevelsTokenCounts->empty()) {
        return 1;
    }
    const std::vector<int>& counts = *_remoteConfig->hardLevelsTokenCounts;
    return std::max(counts[static_cast<size_t>(std::min<int>(difficulty, static_cast<int>(counts.size()) - 1))], 1);
}

// The level's hooks.

void LeagueManager::OnLevelCompleted() {
    if (!IsInitialized || !IsTimeReady() || !IsUnlockedAndEnabled()) return;
    const DeferredWin win{GetBaseTokenGainForCurrentLevel(), PlayerInGameStatsManager::LastLevelWasFirstTry()};
    if (_playerData && _playerData->lastJoinedTournamentId != -1) {
        const std::shared_ptr<Tournament> tournament = JoinedTournament();
        if (!tournament || !tournament->HasJoined || !tournament->IsRunning() || HasPendingResult() ||
            tournament->GetRemainingSeconds() < 1) {
            return;
        }
        ScoreWin(tournament, win);
        return;
    }
    if (_isJoinInProgress) {
        // Scored once the join has answered, rather than taking the place of the qualifying score on its way.
        _winsDuringJoin.push_back(win);
        return;
    }
    const int activeId = GetActiveTournamentId();
    if (activeId != -1 && IsTournamentStreakRequired(activeId)) {
        _pendingJoinBaseScore = _pendingJoinScore = MinMultiplier();
        _pendingJoinIsStreak = true;
        _pendingJoinIsFirstTry = false;
    } else {
        _pendingJoinBaseScore = win.baseTokens;
        _pendingJoinIsFirstTry = win.isFirstTry;
        _pendingJoinScore = win.isFirstTry ? 2 * win.baseTokens : win.baseTokens;
        _pendingJoinIsStreak = false;
    }
    if (!HasCompletedOneLevelToJoinTournament()) SetHasCompletedOneLevelToJoinTournament(true);
    Log::Info("[LeagueManager] Qualifying level completed (score={0}). Triggering auto-join now.", _pendingJoinScore);
    TryJoinActiveTournament();
}

void LeagueManager::ScoreWin(const std::shared_ptr<Tournament>& tournament, const DeferredWin& win) {
    const bool isStreak = IsTournamentStreakRequired(tournament->TournamentId());
    int gained = 0;
    int base = 0;
    int previousMultiplier = 0;
    int newMultiplier = 0;
    bool isFirstTryDouble = false;
    if (isStreak) {
        gained = base = CurrentMultiplier();
        previousMultiplier = gained;
        newMultiplier = GetNextMultiplier(gained);
        SetCurrentMultiplier(newMultiplier);
    } else {
        base = win.baseTokens;
        isFirstTryDouble = win.isFirstTry;
        gained = isFirstTryDouble ? 2 * base : base;
    }
    if (gained < 1) {
        Log::Warning("[LeagueManager] Token gain is <= 0. Skipping score & animation.");
        return;
    }
    const std::weak_ptr<int> life = _life;
    tournament->AddScore(
        gained,
        [this, life, tournament, gained] {
            if (life.expired()) return;
            Log::Info("[LeagueManager] +{0} score → tournament {1}", gained, tournament->TournamentId());
            tournament->GetBoard([this, life](const std::vector<BoardPlayer>& board) {
                if (!life.expired()) CacheRankFromBoard(board);
            });
        },
        [](const std::string& error) { Log::Error("[LeagueManager] AddScore failed: {0}", error); });
    SetCurrentTournamentTokenCount(CurrentTournamentTokenCount() + gained);
    *PendingAnimationForUI =
        PendingAnimation{gained, isStreak, previousMultiplier, newMultiplier, isFirstTryDouble, base};
}

void LeagueManager::OnLevelFailed() {
    if (!IsInitialized || !IsUnlockedAndEnabled() || LastJoinedTournamentId() == -1) return;
    if (!IsCurrentTournamentStreakRequired()) return;
    const int previous = CurrentMultiplier();
    if (previous == MinMultiplier()) return;
    SetCurrentMultiplier(MinMultiplier());
    *PendingFailAnimationForUI = PendingFailAnimation{previous, MinMultiplier()};
}

void LeagueManager::HandleAppExit() {
    if (!IsInitialized || !IsUnlockedAndEnabled() || LastJoinedTournamentId() == -1) return;
    if (!IsCurrentTournamentStreakRequired() || CurrentMultiplier() == MinMultiplier()) return;
    _hasExitSnapshot = true;
    _exitSnapshotMultiplier = CurrentMultiplier();
    OnLevelFailed();
}

void LeagueManager::HandleAppReturn() {
    if (!_hasExitSnapshot) return;
    ForceSetMultiplier(_exitSnapshotMultiplier);
    _hasExitSnapshot = false;
}

// Results.

void LeagueManager::CheckAndClaimPendingResults() {
    if (!_playerData || _playerData->lastJoinedTournamentId == -1 || HasPendingResult() || _isClaimInProgress) return;
    // Asked by the stored id, so that a run that has left the list still finds its result.
    const int id = _playerData->lastJoinedTournamentId;
    std::shared_ptr<TournamentResult> result = FindResult(id, _playerData->lastJoinedScheduleId);
    if (!result) return;
    _pendingResult = std::move(result);
    _pendingResultTournamentId = id;
    Log::Info("[LeagueManager] Pending result detected for tournament {0}.", id);
    FetchAndCacheTournamentRank();
    OnPendingResultDetected.Raise();
}

void LeagueManager::TryDetectPendingResult() {
    if (!HasPendingResult() && !_isClaimInProgress) CheckAndClaimPendingResults();
}

void LeagueManager::GetPendingResultBoard(std::function<void(const std::vector<BoardPlayer>*)> callback) {
    if (!_pendingResult) {
        if (callback) callback(nullptr);
        return;
    }
    _pendingResult->GetBoard([callback](const std::vector<BoardPlayer>& board) {
        if (callback) callback(&board);
    });
}

void LeagueManager::ClaimPendingResult(std::function<void(const LeagueRewardEntry*)> onClaimed,
                                       std::function<void()> onFailed) {
    if (!_pendingResult) {
        if (onClaimed) onClaimed(nullptr);
        return;
    }
    if (_isClaimInProgress) {
        Log::Warning("[LeagueManager] ClaimPendingResult called while claim is already in progress. Ignoring.");
        return;
    }
    _isClaimInProgress = true;
    CheckSeasonReset();
    const std::shared_ptr<TournamentResult> result = _pendingResult;
    const int tournamentId = _pendingResultTournamentId;
    const int tokenCount = CurrentTournamentTokenCount();
    const std::weak_ptr<int> life = _life;
    // The rank is read only from a board that the backend gave for this claim: a stored or empty one could pay the
    // wrong rank, so the result stays pending for another try.
    result->GetAnsweredBoard([this, life, result, tournamentId, tokenCount, onClaimed,
                              onFailed](const std::vector<BoardPlayer>* board) {
        if (life.expired()) return;
        if (!board || board->empty()) {
            _isClaimInProgress = false;
            Log::Error("[LeagueManager] Claim failed: no board from the backend for tournament {0}.", tournamentId);
            if (onFailed) onFailed();
            return;
        }
        const int rank = FindPlayerRank(*board);
        const int totalPlayers = static_cast<int>(board->size());
        const LeagueRewardEntry* found = GetRewardForRank(tournamentId, rank);
        const std::optional<LeagueRewardEntry> reward = found ? std::optional<LeagueRewardEntry>(*found) : std::nullopt;
        result->Claim(
            [this, life, result, tournamentId, tokenCount, rank, totalPlayers, reward, onClaimed] {
                if (life.expired()) return;
                if (_pendingResult == result) _pendingResult.reset();
                _isClaimInProgress = false;
                _pendingResultTournamentId = -1;
                if (LastJoinedTournamentId() == tournamentId) {
                    SetLastJoinedTournamentId(-1);
                    SetLastJoinedScheduleId(-1);
                }
                SendTournamentEnd(rank, CurrentLeagueIndex(), GetTournamentProgressConfig(tournamentId), tokenCount);
                ApplyRewardAndRecalculateLeague(reward ? &*reward : nullptr, tournamentId, rank, totalPlayers);
                Log::Info("[LeagueManager] Tournament {0} claimed. Rank={1}, LP={2}", tournamentId, rank,
                          reward ? reward->lpReward : 0);
                OnTournamentClaimed.Raise();
                if (onClaimed) onClaimed(reward ? &*reward : nullptr);
            },
            [this, life, onFailed](const std::string& error) {
                if (life.expired()) return;
                _isClaimInProgress = false;
                Log::Error("[LeagueManager] Claim failed: {0}", error);
                if (onFailed) onFailed();
            });
    });
}

const LeagueRewardEntry* LeagueManager::GetRewardForRank(int tournamentId, int rank) const {
    const LeagueTournamentConfig* entry = GetTournamentConfig(tournamentId);
    if (!entry) {
        const std::vector<LeagueDefinition>* leagues = Leagues();
        const int current = ClampedLeagueIndex();
        int bestDistance = -1;
        for (size_t i = 0; leagues && i < leagues->size(); ++i) {
            const auto& tournaments = (*leagues)[i].tournaments;
            if (!tournaments) continue;
            for (const LeagueTournamentConfig& candidate : *tournaments) {
                if (candidate.id != tournamentId) continue;
                const int distance = std::abs(static_cast<int>(i) - current);
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    entry = &candidate;
                }
                break;
            }
        }
        if (!entry) return nullptr;
        Log::Warning(
            "[LeagueManager] GetRewardForRank fallback: tournamentId={0} not in CurrentLeague (index={1}); "
            "using closest match.",
            tournamentId, current);
    }
    if (!entry->leagueRewardEntries) return nullptr;
    for (const LeagueRewardEntry& reward : *entry->leagueRewardEntries) {
        if (reward.minRank <= rank && rank <= reward.maxRank) return &reward;
    }
    return nullptr;
}

void LeagueManager::ApplyRewardAndRecalculateLeague(const LeagueRewardEntry* reward, int tournamentId, int finalRank,
                                                    int totalPlayers) {
    if (!reward) return;
    const LeagueDefinition* league = CurrentLeague();
    const bool inLpLeague = !league || !league->isPromotionDemotionMode;
    if (reward->lpReward > 0) {
        SetLeaguePoints(LeaguePoints() + reward->lpReward);
        if (inLpLeague) RecalculateLeague(true);
        if (*PendingSeasonReset) {
            Log::Info(
                "[LeagueManager] Season reset pending — skipping leaderboard score update to avoid "
                "contaminating new season.");
        } else if (const Ref<LeagueLeaderboardManager> board = LeagueLeaderboardManager::Instance()) {
            board->AddLeaguePointsToLeaderboard(reward->lpReward);
        }
    }
    if (!inLpLeague && totalPlayers > 0 && finalRank > 0) ApplyPromotionDemotion(finalRank, totalPlayers);
    SyncLeaderboard();
    OnRewardApplied.Raise(reward, tournamentId, finalRank);
}

int LeagueManager::ZoneSize(int totalPlayers, int percent) {
    // A 32-bit product, then single precision, rounded half to even as the zones always were.
    const auto product = static_cast<int32_t>(static_cast<uint32_t>(totalPlayers) * static_cast<uint32_t>(percent));
    const float share = static_cast<float>(product) / 100.0F;
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const auto rounded = static_cast<int>(std::nearbyint(share));
    std::fesetround(previousMode);
    return std::clamp(rounded, 0, std::max(totalPlayers, 0));
}

void LeagueManager::ApplyPromotionDemotion(int finalRank, int totalPlayers) {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    const LeagueDefinition* league = CurrentLeague();
    if (!leagues || leagues->empty() || !league) return;
    // Every read of the ladder uses the clamped index.
    const int last = static_cast<int>(leagues->size()) - 1;
    const int index = ClampedLeagueIndex();
    const int n = totalPlayers;
    const int promotion = ZoneSize(n, league->promotionZonePercent);
    const int demotion = std::clamp(ZoneSize(n, league->demotionZonePercent), 0, n - promotion);
    const int floor = PDFloorIndex();
    const bool aboveFloor = floor >= 0 ? floor < index : index > 0;
    int newIndex = index;
    if (finalRank <= promotion && promotion >= 1 && index < last) {
        newIndex = index + 1;
        Log::Info("[LeagueManager] P/D Promotion: rank {0} <= {1} ({2}% of {3}). {4} → {5}", finalRank, promotion,
                  league->promotionZonePercent, n, league->name, (*leagues)[static_cast<size_t>(newIndex)].name);
    } else if (aboveFloor && demotion >= 1 && finalRank > n - demotion) {
        newIndex = index - 1;
        Log::Info("[LeagueManager] P/D Demotion: rank {0} > {1} ({2}% of {3}). {4} → {5}", finalRank, n - demotion,
                  league->demotionZonePercent, n, league->name, (*leagues)[static_cast<size_t>(newIndex)].name);
    } else {
        Log::Info("[LeagueManager] P/D Stable zone: rank {0}, staying in {1}. promoZone={2}, demotionZone={3}",
                  finalRank, league->name, promotion, demotion);
        return;
    }
    ApplyZoneChange(index, newIndex);
}

void LeagueManager::ApplyZoneChange(int previousIndex, int newIndex) {
    const int frameId = GetSeasonFrameId(newIndex, _playerData ? _playerData->highestReachedRankThisSeason : -1);
    *PendingLeagueUpgradeForUI = PendingLeagueUpgrade{previousIndex, newIndex, frameId};
    SetCurrentLeagueIndex(newIndex);
    TryUpdateHighestReachedRankThisSeason(newIndex);
    UpdateSeasonFrames();
    if (const Ref<PlayerProfile> profile = PlayerProfile::Instance()) profile->ForceUpdateFrame(frameId, true);
    OnLeagueChanged.Raise(newIndex);
    SendTierChanged(previousIndex, newIndex);
}

void LeagueManager::RecalculateLeague(bool notifyUI) {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty()) return;
    const LeagueDefinition* league = CurrentLeague();
    if (league && league->isPromotionDemotionMode) {
        Log::Info("[LeagueManager] RecalculateLeague skipped: current league is in P/D mode.");
        return;
    }
    int newIndex = 0;
    for (size_t i = 0; i < leagues->size(); ++i) {
        if (LeaguePoints() >= (*leagues)[i].minLp) newIndex = static_cast<int>(i);
        if ((*leagues)[i].isPromotionDemotionMode) break;
    }
    const int previous = CurrentLeagueIndex();
    if (newIndex == previous) return;
    const int highestBefore = _playerData ? _playerData->highestReachedRankThisSeason : -1;
    SetCurrentLeagueIndex(newIndex);
    int frameId = -1;
    if (notifyUI) {
        frameId = GetSeasonFrameId(newIndex, highestBefore);
        *PendingLeagueUpgradeForUI = PendingLeagueUpgrade{previous, newIndex, frameId};
        OnLeagueChanged.Raise(newIndex);
        Log::Info("[LeagueManager] League promoted to {0} ({1} LP)", (*leagues)[static_cast<size_t>(newIndex)].name,
                  LeaguePoints());
    } else {
        Log::Info("[LeagueManager] RecalculateLeague (silent): index corrected {0} → {1} based on LP={2}", previous,
                  newIndex, LeaguePoints());
    }
    TryUpdateHighestReachedRankThisSeason(newIndex);
    UpdateSeasonFrames();
    if (notifyUI) {
        if (const Ref<PlayerProfile> profile = PlayerProfile::Instance()) profile->ForceUpdateFrame(frameId, true);
    }
    SendTierChanged(previous, newIndex);
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
}

int LeagueManager::GetLpToNextLeague() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty()) return -1;
    const int next = _playerData ? ClampedLeagueIndex() + 1 : 1;
    if (next >= static_cast<int>(leagues->size())) return -1;
    return std::max(0, (*leagues)[static_cast<size_t>(next)].minLp - LeaguePoints());
}

int LeagueManager::GetNextLeagueMinLp() const {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    const int next = _playerData ? ClampedLeagueIndex() + 1 : 1;
    if (!leagues || next >= static_cast<int>(leagues->size())) return -1;
    return (*leagues)[static_cast<size_t>(next)].minLp;
}

int LeagueManager::GetNonPDPromotionAfterRank(int tournamentId, int totalPlayers) const {
    const LeagueDefinition* league = CurrentLeague();
    const int needed = GetLpToNextLeague();
    if (!league || league->isPromotionDemotionMode || totalPlayers <= 0 || needed <= 0) return -1;
    for (int rank = totalPlayers; rank >= 1; --rank) {
        const LeagueRewardEntry* reward = GetRewardForRank(tournamentId, rank);
        if (reward && reward->lpReward >= needed) return rank;
    }
    return -1;
}

}  // namespace vintral
