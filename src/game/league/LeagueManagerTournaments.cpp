// The league's tournaments: choosing and joining one, scoring won levels, the streak multiplier and the progress
// cards. The result of a run is in LeagueManagerResults.cpp.

#include <algorithm>
#include <limits>

#include "game/foundation/save/PlayerData.h"
#include "game/league/LeagueManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {
namespace {

// Finds the running tournament of the player's current league, joins it after a won level and
// turns further wins into score. The first win is kept as a qualifying score until the join is
// answered; wins made meanwhile are queued, and CompleteJoin submits the qualifying score first
// and the queue last. Each gain goes to the server and, without waiting, into the local token
// count, from which the progress cards are worked out. In streak tournaments the multiplier is the
// gain itself: it climbs with each win and falls back on a failed level. Lookups go through
// ListedTournaments, which gives null until the service is initialized.
const std::vector<std::shared_ptr<Tournament>>* ListedTournaments() {
    return TournamentManager::Service().IsInitialized() ? TournamentManager::GetTournaments() : nullptr;
}

// Takes the first listed entry with this id and skips null entries. Null means either that the
// list is not there or that the id is not on it.
std::shared_ptr<Tournament> FindTournament(int tournamentId) {
    const std::vector<std::shared_ptr<Tournament>>* tournaments = ListedTournaments();
    if (!tournaments) return nullptr;
    for (const std::shared_ptr<Tournament>& tournament : *tournaments) {
        if (tournament && tournament->TournamentId() == tournamentId) return tournament;
    }
    return nullptr;
}

}  // namespace

// Choosing the tournament.

std::shared_ptr<Tournament> LeagueManager::JoinedTournament() const {
    const int id = LastJoinedTournamentId();
    // A stored id does not promise a tournament: the result is also null when the id is no longer
    // listed.
    return id == -1 ? nullptr : FindTournament(id);
}

int LeagueManager::GetActiveTournamentId() const {
    const LeagueDefinition* league = CurrentLeague();
    const std::vector<std::shared_ptr<Tournament>>* tournaments = ListedTournaments();
    if (!league || !league->tournaments || league->tournaments->empty() || !tournaments || tournaments->empty()) {
        return -1;
    }
    // The order in the league's config decides: if 7 and 9 are listed in that order and both run,
    // 7 is the active one.
    for (const LeagueTournamentConfig& entry : *league->tournaments) {
        const std::shared_ptr<Tournament> tournament = FindTournament(entry.id);
        if (tournament && tournament->IsRunning()) return entry.id;
    }
    return -1;
}

// The pointer leads into the current league's own list, so it must not be kept beyond a change of
// the config.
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
    // -1 stands for no active tournament, so callers can tell it from one with 0 seconds left.
    return tournament ? tournament->GetRemainingSeconds() : -1;
}

bool LeagueManager::TryGetJoinedTournamentRemaining(TimeSpan& remaining) const {
    remaining = TimeSpan();
    const std::shared_ptr<Tournament> tournament = JoinedTournament();
    // The stored id is not enough: the tournament itself must report the join and still be
    // running.
    if (!tournament || !tournament->HasJoined || !tournament->IsRunning()) return false;
    remaining = TimeSpan::FromSeconds(static_cast<double>(tournament->GetRemainingSeconds()));
    return true;
}

int LeagueManager::GetTournamentJoinCutoffSeconds() const {
    return _remoteConfig ? _remoteConfig->tournamentJoinCutoffSeconds : 0;
}

bool LeagueManager::IsActiveTournamentWithinJoinCutoff() const {
    const int cutoff = GetTournamentJoinCutoffSeconds();
    // A cutoff of zero or less turns the rule off, and joining stays open to the end.
    if (cutoff <= 0) return false;
    const int id = GetActiveTournamentId();
    const std::shared_ptr<Tournament> tournament = id == -1 ? nullptr : FindTournament(id);
    if (!tournament || !tournament->IsRunning()) return false;
    const int64_t remaining = tournament->GetRemainingSeconds();
    // With a cutoff of 600, 599 seconds left is within it and 600 is not. Nothing left is not
    // within it either.
    return remaining > 0 && remaining < cutoff;
}

bool LeagueManager::IsNoEntryState() const {
    // True when the player has no run and no result to collect, and the active tournament is too
    // near its end to be joined.
    return LastJoinedTournamentId() == -1 && !HasPendingResult() && IsActiveTournamentWithinJoinCutoff();
}

// Unlike GetActiveTournamentId, this ignores the league's config and takes the first running entry
// of the list.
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
    // TournamentToJoin may finish an earlier join by itself; it then returns null and no request
    // is sent.
    const std::shared_ptr<Tournament> tournament = TournamentToJoin();
    if (!tournament || _isJoinInProgress) return;
    _isJoinInProgress = true;
    // The league index is sent as the segment, and is held here so that the reply reports the
    // value that was sent.
    const int segmentId = ClampedLeagueIndex();
    // A copy travels with the request, so CompleteJoin scores what was kept when the join was
    // sent.
    const QualifyingScore qualifying{_pendingJoinScore, _pendingJoinBaseScore, _pendingJoinIsFirstTry,
                                     _pendingJoinIsStreak};
    // The callbacks hold a bare this pointer. They test this weak pointer first, because the
    // manager may be gone when the answer comes.
    const std::weak_ptr<int> life = _life;
    tournament->Join(
        [this, life, tournament, segmentId, qualifying](const std::vector<BoardPlayer>&) {
            if (life.expired()) return;
            _isJoinInProgress = false;
            CompleteJoin(tournament, segmentId, qualifying);
        },
        [this, life](const std::string& error) {
            if (life.expired()) return;
            // A failure only frees the way for another attempt. The kept qualifying score and the
            // queued wins are not touched, so a later call can still use them.
            _isJoinInProgress = false;
            Log::Error("[LeagueManager] Tournament join failed: {0}", error);
        },
        segmentId);
}

// More than a lookup: it returns a tournament only if a join request should be sent, and on the
// way it may complete a join, store the ids of one already made or clear the completed-level flag.
std::shared_ptr<Tournament> LeagueManager::TournamentToJoin() {
    if (!IsUnlockedAndEnabled()) return nullptr;
    // A join made now would be wiped by ResetSeason, which clears the joined ids, so the pending
    // reset has to be applied first.
    if (*PendingSeasonReset) {
        Log::Info("[LeagueManager] TryJoinActiveTournament: blocked — PendingSeasonReset is true.");
        return nullptr;
    }
    if (!IsLeagueRuntimeReady()) {
        Log::Info("LeagueManager: TryJoinActiveTournament: IsLeagueRuntimeReady not true!");
        return nullptr;
    }
    const int id = GetActiveTournamentId();
    if (id == -1) {
        Log::Info("[LeagueManager] No active tournament for current server time.");
        return nullptr;
    }
    const std::shared_ptr<Tournament> tournament = FindTournament(id);
    if (!tournament) {
        Log::Warning("[LeagueManager] Tournament {0} not found.", id);
        return nullptr;
    }
    if (!tournament->IsRunning()) {
        Log::Info("[LeagueManager] Tournament {0} is not running.", id);
        return nullptr;
    }
    if (tournament->HasJoined) {
        // The server took a join whose answer never came, as when the game was killed while it was on its way: it
        // is completed now, with the qualifying score that it carried.
        if (HasPendingAutoJoin() && _pendingJoinScore > 0 && !_isJoinInProgress) {
            // Returning null afterwards keeps TryJoinActiveTournament from sending a second join
            // for the same tournament.
            CompleteJoin(tournament, ClampedLeagueIndex(),
                         {_pendingJoinScore, _pendingJoinBaseScore, _pendingJoinIsFirstTry, _pendingJoinIsStreak});
            return nullptr;
        }
        // The tournament already counts as joined, so the record is brought into line with it
        // instead of joining again.
        if (LastJoinedTournamentId() != id) SetLastJoinedTournamentId(id);
        // The schedule id tells one run of a tournament from another with the same id;
        // TrySelfHealStaleTournamentState relies on it.
        SetLastJoinedScheduleId(tournament->TournamentData.scheduleID);
        return nullptr;
    }
    if (IsActiveTournamentWithinJoinCutoff()) {
        Log::Info("[LeagueManager] TryJoinActiveTournament: blocked — tournament {0} within join cutoff window ({1}s).",
                  id, GetTournamentJoinCutoffSeconds());
        // The flag is cleared so that this win is not carried over as the completed level for a
        // later tournament.
        if (HasCompletedOneLevelToJoinTournament()) SetHasCompletedOneLevelToJoinTournament(false);
        return nullptr;
    }
    return tournament;
}

void LeagueManager::CompleteJoin(const std::shared_ptr<Tournament>& tournament, int segmentId,
                                 const QualifyingScore& qualifying) {
    // Has to come first: the qualifying score below adds to the token count and may raise the
    // multiplier, and a reset after it would wipe both.
    ResetTournamentProgress();
    _cachedTournamentRank = 0;
    // Must be stored before FetchAndCacheTournamentRank, which finds the tournament through this
    // id.
    SetLastJoinedTournamentId(tournament->TournamentId());
    SetLastJoinedScheduleId(tournament->TournamentData.scheduleID);
    SetHasEverJoinedTournamentThisSeason(true);
    SetHasCompletedOneLevelToJoinTournament(false);
    // A join without a qualifying score is allowed; it starts with no tokens and no animation.
    if (qualifying.score > 0) {
        SubmitQualifyingScore(tournament, qualifying.score, qualifying.baseScore, qualifying.isFirstTry,
                              qualifying.isStreak);
    }
    FetchAndCacheTournamentRank();
    const LeagueDefinition* league = CurrentLeague();
    Log::Info("[LeagueManager] Joined tournament {0} with segmentId={1} ({2})", tournament->TournamentId(), segmentId,
              league ? league->name : std::string());
    SendTournamentStarted();
    OnTournamentJoined.Raise(tournament->TournamentId());
    // The levels won while the join was on its way count now, each as the win it was.
    for (const DeferredWin& win : std::exchange(_winsDuringJoin, {})) ScoreWin(tournament, win);
}

void LeagueManager::SubmitQualifyingScore(const std::shared_ptr<Tournament>& tournament, int score, int baseScore,
                                          bool isFirstTry, bool isStreak) {
    // Cleared before sending, so that a later pass through TournamentToJoin cannot complete the
    // join a second time with the same score.
    KeepQualifyingScore({});
    const std::weak_ptr<int> life = _life;
    tournament->AddScore(
        score,
        [this, life, tournament, score] {
            if (life.expired()) return;
            Log::Info("[LeagueManager] Qualifying score +{0} submitted to tournament {1}", score,
                      tournament->TournamentId());
            // The board is asked for after the score was accepted, so that the cached rank can
            // reflect it.
            tournament->GetBoard([this, life](const std::vector<BoardPlayer>& board) {
                if (!life.expired()) CacheRankFromBoard(board);
            });
        },
        [](const std::string& error) { Log::Error("[LeagueManager] Qualifying score AddScore failed: {0}", error); });
    // The local count rises at once, without waiting for the server's answer, so the progress
    // cards can move straight away.
    SetCurrentTournamentTokenCount(CurrentTournamentTokenCount() + score);
    int previousMultiplier = 0;
    int newMultiplier = 0;
    // The qualifying win is the first of the streak. If the minimum were 1 and the steps 1, 2, 3,
    // 5, 10, the player would start the tournament at 2.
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
    // The order matters: the self-heal step keeps a run that has a result pending or a claim in
    // flight, so it has to see what claiming did. Joining comes last, once an old run may have
    // been cleared.
    CheckAndClaimPendingResults();
    TrySelfHealStaleTournamentState();
    FetchAndCacheTournamentRank();
    if (HasPendingAutoJoin()) {
        Log::Info("[LeagueManager] OnTournamentsUpdated: HasPendingAutoJoin=true, retrying TryJoinActiveTournament.");
        TryJoinActiveTournament();
    }
}

// Raises the event even if the rank is the same, unlike UpdateCachedTournamentRank, which stays
// quiet without a change.
void LeagueManager::CacheRankFromBoard(const std::vector<BoardPlayer>& board) {
    _cachedTournamentRank = FindPlayerRank(board);
    OnRankUpdated.Raise();
}

void LeagueManager::FetchAndCacheTournamentRank() {
    const std::weak_ptr<int> life = _life;
    auto cache = [this, life](const std::vector<BoardPlayer>& board) {
        if (!life.expired()) CacheRankFromBoard(board);
    };
    // A finished run whose result is pending goes before the joined tournament, so the rank shown
    // belongs to that result.
    if (_pendingResult) {
        _pendingResult->GetBoard(cache);
        return;
    }
    const std::shared_ptr<Tournament> tournament = JoinedTournament();
    if (tournament && tournament->HasJoined) tournament->GetBoard(cache);
}

void LeagueManager::UpdateCachedTournamentRank(int rank) {
    // Ranks start at 1, so lower values are ignored and leave the cached rank alone.
    if (rank < 1 || rank == _cachedTournamentRank) return;
    _cachedTournamentRank = rank;
    OnRankUpdated.Raise();
}

int LeagueManager::FindPlayerRank(const std::vector<BoardPlayer>& players) const {
    if (_currentUserSocialUserId.empty()) return AbsentRank;
    for (size_t i = 0; i < players.size(); ++i) {
        // The rank is the place in the list, so the board must come sorted with the best first:
        // index 0 gives rank 1. A player who is not on it, or whose id is not known yet, gets
        // AbsentRank.
        if (players[i].socialId == _currentUserSocialUserId) return static_cast<int>(i) + 1;
    }
    return AbsentRank;
}

// Drops a stored tournament that no league in the config names any more. It searches all leagues
// and not just the current one, so a change of league does not clear the run.
void LeagueManager::ValidateTournamentIdConsistency() {
    const int id = LastJoinedTournamentId();
    const std::vector<LeagueDefinition>* leagues = Leagues();
    // Without a league list nothing can be proved missing, so the state is kept.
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
    // A claim in flight keeps the run until it has been answered: the backend lists it no more once it took that claim.
    const bool claiming = _isClaimInProgress || (_playerData && _playerData->claimInFlight);
    // An offline game or an empty list says nothing about whether the run is gone, so it is not
    // cleared on that ground.
    if (id == -1 || HasPendingResult() || claiming || !_isOnline || !tournaments || tournaments->empty()) return;
    const int scheduleId = LastJoinedScheduleId();
    // The run is still listed, in whatever state: its result comes with a later list.
    const std::shared_ptr<Tournament> tournament = FindTournament(id);
    // Both ids must match. With id 7 and schedule 30 stored, a listed 7 with schedule 31 is
    // another run and does not keep the old one.
    if (tournament && tournament->TournamentData.scheduleID == scheduleId) return;
    // A result found for this run means that it can still be collected, so the ids must stay.
    if (FindResult(id, scheduleId)) return;
    Log::Warning(
        "[LeagueManager] Self-heal: stale tournament state detected. LastJoinedTournamentId={0}, "
        "ScheduleId={1}. Clearing so user can join a new tournament.",
        id, scheduleId);
    SetLastJoinedTournamentId(-1);
    SetLastJoinedScheduleId(-1);
    ResetTournamentProgress();
    // The event is raised here without a claim, so listeners must not take it as proof that a
    // reward was given.
    OnTournamentClaimed.Raise();
}

// The streak multiplier.

std::span<const int> LeagueManager::MultiplierSteps() const {
    // The config's steps count only if there are exactly five; any other number falls back to the
    // defaults. The span does not own its values, so it must not outlive the config.
    if (_remoteConfig && _remoteConfig->multipliers && _remoteConfig->multipliers->size() == 5) {
        return *_remoteConfig->multipliers;
    }
    return DefaultMultiplierSteps;
}

int LeagueManager::CurrentMultiplier() const {
    if (!_playerData) return MinMultiplier();
    // A saved value below the minimum, such as 0, is lifted on reading, so the stored number
    // itself may be lower.
    return std::max(_playerData->currentMultiplier, MinMultiplier());
}

void LeagueManager::SetCurrentMultiplier(int value) {
    Write([value](LeaguePlayerData& data) { data.currentMultiplier = value; });
}

int LeagueManager::GetMultiplierIndex(int value) const {
    const std::span<const int> steps = MultiplierSteps();
    const auto found = std::ranges::find(steps, value);
    // A value that is not among the steps gives 0, the same as the first step.
    return found == steps.end() ? 0 : static_cast<int>(found - steps.begin());
}

int LeagueManager::GetNextMultiplier(int current) const {
    const std::span<const int> steps = MultiplierSteps();
    // Takes the first step above the current value, which needs the steps in rising order. With 1,
    // 2, 3, 5, 10, a 3 becomes 5, a 4 also becomes 5, and 10 stays 10.
    const auto found = std::ranges::find_if(steps, [current](int step) { return step > current; });
    return found == steps.end() ? steps.back() : *found;
}

int LeagueManager::GetCurrentTournamentMultiplier() const {
    const LeagueRemoteConfig::TournamentProgressConfig* progress = GetCurrentTournamentProgressConfig();
    // 0 means that the tournament has no progress config, as opposed to 1 for a plain win.
    if (!progress) return 0;
    if (progress->isStreakRequired) return CurrentMultiplier();
    return PlayerInGameStatsManager::LastLevelWasFirstTry() ? 2 : 1;
}

void LeagueManager::ForceSetMultiplier(int value) {
    if (!_playerData) return;
    _playerData->currentMultiplier = std::max(value, MinMultiplier());
    // The pending fail animation would show a drop that no longer holds, so it goes together with
    // the old value.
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
    // Null covers both a tournament without a progress config and one whose config has no cards.
    return progress && progress->cards ? &*progress->cards : nullptr;
}

bool LeagueManager::IsTournamentStreakRequired(int tournamentId) const {
    const auto* progress = GetTournamentProgressConfig(tournamentId);
    return progress && progress->isStreakRequired;
}

bool LeagueManager::IsCurrentTournamentStreakRequired() const {
    return IsTournamentStreakRequired(LastJoinedTournamentId());
}

// Returns the index of the card being filled and the tokens in it. With targets 10, 20, 30 and 35
// tokens, the first two cards use up 30, which gives {2, 5}.
std::pair<int, int> LeagueManager::ComputeProgressState(int totalTokens,
                                                        const std::vector<LeagueRemoteConfig::Card>* cards) {
    if (!cards) return {0, 0};
    int64_t before = 0;
    for (size_t i = 0; i < cards->size(); ++i) {
        // Summed in 64 bits, since several large targets could overflow an int.
        const int64_t through = before + (*cards)[i].targetTokenCount;
        // An exact hit completes the card: with targets 10 and 20, 10 tokens give {1, 0}.
        if (through > totalTokens) return {static_cast<int>(i), static_cast<int>(totalTokens - before)};
        before = through;
    }
    // With all cards full the index equals their number, one past the last, and surplus tokens are
    // not reported. Callers must not use it on the list unchecked.
    return {static_cast<int>(cards->size()), 0};
}

int LeagueManager::GetCurrentCardId() const {
    return ComputeProgressState(CurrentTournamentTokenCount(), GetProgressCards(LastJoinedTournamentId())).first;
}

int LeagueManager::GetCurrentTokenCountInCard() const {
    return ComputeProgressState(CurrentTournamentTokenCount(), GetProgressCards(LastJoinedTournamentId())).second;
}

int LeagueManager::GetPendingRewardCount() const {
    // The last seen card is read from the saved record, which may hold any number.
    const int64_t pending = int64_t{GetCurrentCardId()} - LastSeenCardId();
    // With card 3 reached and 1 seen, 2 rewards wait; with 5 seen, the negative difference becomes
    // 0.
    return static_cast<int>(std::clamp<int64_t>(pending, 0, std::numeric_limits<int>::max()));
}

std::vector<LeagueRemoteConfig::Card> LeagueManager::GetEarnedCardsSinceLastSeen() const {
    const std::vector<LeagueRemoteConfig::Card>* cards = GetProgressCards(LastJoinedTournamentId());
    if (!cards) return {};
    const int count = static_cast<int>(cards->size());
    const int from = std::clamp(LastSeenCardId(), 0, count);
    // Using from as the lower bound keeps the range from running backwards when the last seen card
    // is ahead. With three cards, 1 seen and 3 reached, the cards at index 1 and 2 are returned.
    const int to = std::clamp(GetCurrentCardId(), from, count);
    return {cards->begin() + from, cards->begin() + to};
}

void LeagueManager::UpdateLastSeenState() {
    const std::vector<LeagueRemoteConfig::Card>* cards = GetProgressCards(LastJoinedTournamentId());
    if (!cards || cards->empty()) return;
    const auto [card, tokens] = ComputeProgressState(CurrentTournamentTokenCount(), cards);
    // Card and tokens come from one computation, so the saved pair fits together. Once it is
    // stored, GetPendingRewardCount gives 0 until another card is filled.
    SetLastSeenCardId(card);
    SetLastSeenTokenCount(tokens);
    OnLastSeenStateUpdated.Raise();
}

void LeagueManager::UpdateLastSeenRank(int rank) {
    SetLastSeenRank(rank);
}

// Shared by a new season, a new join and the clearing of a stale run, so tokens, seen cards and
// streak start over together.
void LeagueManager::ResetTournamentProgress() {
    SetCurrentTournamentTokenCount(0);
    SetLastSeenCardId(0);
    SetLastSeenTokenCount(0);
    SetCurrentMultiplier(MinMultiplier());
}

int LeagueManager::GetBaseTokenGainForCurrentLevel() const {
    int difficulty = 0;
    // An unreadable difficulty must not cost the player the win, so it counts as 0.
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
    // A difficulty past the end takes the last entry, and an entry below 1 counts as 1. With
    // counts 1, 2, 3, difficulty 5 gives 3.
    return std::max(counts[static_cast<size_t>(std::min<int>(difficulty, static_cast<int>(counts.size()) - 1))], 1);
}

// The level's hooks.

void LeagueManager::OnLevelCompleted() {
    if (!IsInitialized || !IsTimeReady() || !IsUnlockedAndEnabled()) return;
    // Read once here, as the win may be scored only after the join is answered, when another level
    // may have changed these values.
    const DeferredWin win{GetBaseTokenGainForCurrentLevel(), PlayerInGameStatsManager::LastLevelWasFirstTry()};
    if (_playerData && _playerData->lastJoinedTournamentId != -1) {
        const std::shared_ptr<Tournament> tournament = JoinedTournament();
        // A run that is over, or whose result is waiting, takes no more score. The win is dropped
        // here and is not kept as a qualifying score either.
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
        // In a streak tournament the first win is worth the minimum multiplier, whatever the
        // level's difficulty.
        KeepQualifyingScore({.score = MinMultiplier(), .baseScore = MinMultiplier(), .isStreak = true});
    } else {
        // Otherwise a first try doubles the win, as in ScoreWin: 3 base tokens give 6, and
        // baseScore stays 3 for the animation.
        KeepQualifyingScore({.score = win.isFirstTry ? 2 * win.baseTokens : win.baseTokens,
                             .baseScore = win.baseTokens,
                             .isFirstTry = win.isFirstTry});
    }
    if (!HasCompletedOneLevelToJoinTournament()) SetHasCompletedOneLevelToJoinTournament(true);
    Log::Info("[LeagueManager] Qualifying level completed (score={0}). Triggering auto-join now.", _pendingJoinScore);
    TryJoinActiveTournament();
}

void LeagueManager::ScoreWin(const std::shared_ptr<Tournament>& tournament, const DeferredWin& win) {
    // Asks about the tournament that was passed in, so a queued win follows the rules of the one
    // it is scored in.
    const bool isStreak = IsTournamentStreakRequired(tournament->TournamentId());
    int gained = 0;
    int base = 0;
    int previousMultiplier = 0;
    int newMultiplier = 0;
    bool isFirstTryDouble = false;
    if (isStreak) {
        // The gain is the multiplier before this win, and the level's base tokens are not used. At
        // 3, with 5 as the next step, this win gives 3 and the following one 5.
        gained = base = CurrentMultiplier();
        previousMultiplier = gained;
        newMultiplier = GetNextMultiplier(gained);
        SetCurrentMultiplier(newMultiplier);
    } else {
        base = win.baseTokens;
        isFirstTryDouble = win.isFirstTry;
        // With 2 base tokens, a first try gives 4 and a later try 2.
        gained = isFirstTryDouble ? 2 * base : base;
    }
    if (gained < 1) {
        Log::Warning("[LeagueManager] Token gain is <= 0. Skipping score & animation.");
        return;
    }
    const std::weak_ptr<int> life = _life;
    // The callback holds the shared pointer, so the tournament lives until the answer, even if the
    // list is replaced meanwhile.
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
    // At the minimum there is nothing to lose, so no fail animation is queued.
    if (previous == MinMultiplier()) return;
    SetCurrentMultiplier(MinMultiplier());
    *PendingFailAnimationForUI = PendingFailAnimation{previous, MinMultiplier()};
}

// Leaving the app counts as a failed level in a streak tournament. The drop is made at once,
// because the app may not come back; HandleAppReturn undoes it if it does.
void LeagueManager::HandleAppExit() {
    if (!IsInitialized || !IsUnlockedAndEnabled() || LastJoinedTournamentId() == -1) return;
    if (!IsCurrentTournamentStreakRequired() || CurrentMultiplier() == MinMultiplier()) return;
    _hasExitSnapshot = true;
    // Must be taken before OnLevelFailed, which puts the multiplier back to the minimum.
    _exitSnapshotMultiplier = CurrentMultiplier();
    OnLevelFailed();
}

void LeagueManager::HandleAppReturn() {
    if (!_hasExitSnapshot) return;
    // A player who left at 5 gets 5 back, and the fail animation queued on leaving is dropped with
    // it.
    ForceSetMultiplier(_exitSnapshotMultiplier);
    // Cleared so that a second return cannot bring back an old multiplier.
    _hasExitSnapshot = false;
}

}  // namespace vintral
