// What the league tells others: its places in the level's and the game's tables, its analytics, and the developer's
// read-outs and operations.

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/league/LeagueManager.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/social/SocialManager.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {
namespace {

// Joins the league's handlers to the game's shared places, turns league state into analytics
// parameters and events, and gives developers log read-outs and manual operations. Nothing here
// keeps state of its own: the values come from the league's stored player data, the remote config
// and the time and tournament services. The read-outs only log, while the manual runs call the
// ordinary league methods directly. The four methods that change points or the league index first
// ask IsDevEnvironment, then refuse states in which a move would clash with a joined tournament or
// a pending result. After that they set points, recalculate the league, sync the leaderboard
// unless a season reset is pending, and sync the player's stats, in that order.
std::string TournamentType(const LeagueRemoteConfig::TournamentProgressConfig* progress, std::string_view none) {
    if (!progress) return std::string(none);
    return progress->isStreakRequired ? "streak" : "default";
}

// Takes whole seconds and scales them to the milliseconds that DateTime expects, so a caller
// holding milliseconds must divide first. A value that DateTime cannot represent reads as not
// ready instead of failing.
std::string UtcText(int64_t unixSeconds) {
    const std::optional<DateTime> time = DateTime::FromUnixMilliseconds(unixSeconds * 1000);
    return time ? time->ToString("yyyy-MM-dd HH:mm:ss") + " UTC" : "NOT READY";
}

}  // namespace

void LeagueManager::JoinPlaces() {
    LevelCompleted.Join("LeagueManager.OnLevelCompleted", *this, [this](const LevelEnd&) { OnLevelCompleted(); });
    LevelFailed.Join("LeagueManager.OnLevelFailed", *this, [this](const LevelEnd&) { OnLevelFailed(); });
    AppLeaving.Join("LeagueManager.HandleAppExit", *this, [this] { HandleAppExit(); });
    AppReturning.Join("LeagueManager.HandleAppReturn", *this, [this] { HandleAppReturn(); });
    // The lambda captures nothing because AppendLeagueParams is static and looks the league up
    // itself, which also lets it give its zero values when there is no instance.
    AnalyticsParameterGroups.Join("LeagueManager.AppendLeagueParams", *this,
                                  [](OlvendSDK::Params& parameters) { AppendLeagueParams(parameters); });
    // The answer goes out through the reference; the return value is not the online state, so
    // being offline still returns true.
    ConnectivityAnswer.Join("LeagueManager.IsOnline", *this, [this](bool& online) {
        online = IsOnline();
        return true;
    });
    // Giving up loses the All Stars multiplier above its first step, or a normal tournament's first-try double. The
    // league is the event at stake only where its panel can say so, so that it never hides another event's warning
    // behind none of its own.
    EventAtStake.Join("LeagueManager.Streak", *this,
                      [this] { return FailEventPanel.IsJoined("LeagueManager.Streak") && IsStreakAtStake(); });
    // The panel is asked for by the same name as this entry, so the two strings must be changed
    // together or the stake is never reported.
    EventAtStake.Join("LeagueManager.FirstTry", *this,
                      [this] { return FailEventPanel.IsJoined("LeagueManager.FirstTry") && IsFirstTryAtStake(); });
}

// A stored tournament id of -1 means that no tournament is joined. Index 0 is the multiplier's
// first step, where failing has nothing to take away, so the index must be above 0.
bool LeagueManager::IsStreakAtStake() const {
    return ShouldShowSystem() && LastJoinedTournamentId() != -1 && IsCurrentTournamentStreakRequired() &&
           GetMultiplierIndex(CurrentMultiplier()) > 0;
}

// Tests the streak flag the opposite way to IsStreakAtStake, so one tournament puts either its
// streak or its first-try double at stake, not both.
bool LeagueManager::IsFirstTryAtStake() const {
    return ShouldShowSystem() && LastJoinedTournamentId() != -1 && !IsCurrentTournamentStreakRequired() &&
           PlayerInGameStatsManager::IsCurrentLevelFirstTry();
}

// Analytics.

OlvendSDK::Params& LeagueManager::AppendLeagueParams(OlvendSDK::Params& parameters) {
    const Ref<LeagueManager> league = Instance();
    // Without a league the same five keys are still set, so an event has the same fields whether
    // or not the league exists. A key added to the normal path below needs its neutral value here
    // too.
    if (!league) {
        return parameters.Set("league_rank", 0.0)
            .Set("league_tier", 0.0)
            .Set("league_tournament_type", "none")
            .Set("tournament_multiplier", 0.0)
            .Set("level_difficulty_mult", 0.0);
    }
    const int rank = league->CachedTournamentRank();
    const auto* progress = league->GetCurrentTournamentProgressConfig();
    const std::string type = TournamentType(progress, "none");
    // Stays 0 when the current tournament has no progress config, which keeps "no tournament"
    // apart from a real multiplier of 1. A streak tournament reports its current multiplier; a
    // default one reports 2 after a level won at the first try and 1 otherwise.
    double multiplier = 0;
    if (progress) {
        multiplier = progress->isStreakRequired ? league->CurrentMultiplier()
                                                : (PlayerInGameStatsManager::LastLevelWasFirstTry() ? 2 : 1);
    }
    // AbsentRank marks a player missing from the board and is not a place. Only ranks from 1 up to
    // just below it are sent; anything else becomes 0, the value also sent when there is no
    // league.
    return parameters.Set("league_rank", rank >= 1 && rank < AbsentRank ? static_cast<double>(rank) : 0.0)
        .Set("league_tier", static_cast<double>(league->CurrentLeagueIndex()))
        .Set("league_tournament_type", type)
        .Set("tournament_multiplier", multiplier)
        .Set("level_difficulty_mult", static_cast<double>(league->GetBaseTokenGainForCurrentLevel()));
}

void LeagueManager::SendTournamentStarted() {
    AnalyticsManager::Event(
        "league_tournament_started", PlayerData::LevelNumber(),
        OlvendSDK::Params::New()
            .Set("rank", 0)
            .Set("league_tier", CurrentLeagueIndex())
            .Set("tournament_type", TournamentType(GetCurrentTournamentProgressConfig(), "unknown")));
}

// The values are passed in because CompleteClaim has already cleared the joined tournament when it
// calls this, so reading the current one here could give nothing or another run. CompleteClaim
// also calls it before applying the reward, so the tier is the one held before any promotion or
// demotion.
void LeagueManager::SendTournamentEnd(int rank, int leagueTier,
                                      const LeagueRemoteConfig::TournamentProgressConfig* progress, int tokenCount) {
    AnalyticsManager::Event("league_tournament_end", PlayerData::LevelNumber(),
                            OlvendSDK::Params::New()
                                .Set("rank", rank)
                                .Set("league_tier", leagueTier)
                                .Set("tournament_type", TournamentType(progress, "unknown"))
                                .Set("token_count", tokenCount));
}

// RecalculateLeague and ApplyZoneChange call this after storing the new index, so the previous
// tier can no longer be read and must be handed in. The points are read now, and so include a
// reward that caused the move.
void LeagueManager::SendTierChanged(int previousTier, int newTier) {
    AnalyticsManager::Event("league_tier_changed", PlayerData::LevelNumber(),
                            OlvendSDK::Params::New()
                                .Set("previous_league_tier", previousTier)
                                .Set("new_league_tier", newTier)
                                .Set("league_points", LeaguePoints()));
}

// Read-outs.

void LeagueManager::Debug_PrintCoreState() {
    Log::Info(
        "[League Debug] CoreState => IsInitialized={0}, IsEnabled={1}, UnlockLevel={2}, IsOnline={3}, "
        "IsTimeReady={4}, IsLeagueRuntimeReady={5}",
        IsInitialized, IsEnabled, UnlockLevel, IsOnline(), IsTimeReady(), IsLeagueRuntimeReady());
    Log::Info(
        "[League Debug] PlayerData => LP={0}, CurrentLeagueIndex={1}, LastJoinedTournamentId={2}, "
        "LastProcessedSeasonIndex={3}",
        LeaguePoints(), CurrentLeagueIndex(), LastJoinedTournamentId(), LastProcessedSeasonIndex());
    if (const LeagueDefinition* league = CurrentLeague()) {
        Log::Info("[League Debug] CurrentLeague => name={0}, minLp={1}", league->name, league->minLp);
    } else {
        Log::Info("[League Debug] CurrentLeague => null");
    }
    Log::Info("[League Debug] ActiveTournament => id={0}, remainingSeconds={1}", GetActiveTournamentId(),
              GetActiveTournamentRemainingSeconds());
    // Holds a usable time only when the call below succeeds, so the value is logged in that branch
    // alone.
    int64_t serverUnix = 0;
    if (TryGetLeagueServerUnixTime(serverUnix)) {
        const std::optional<DateTime> time = DateTime::FromUnixMilliseconds(serverUnix * 1000);
        Log::Info("[League Debug] ServerTime => unix={0}, utc={1}", serverUnix,
                  time ? time->ToIsoRoundTrip() : std::string());
    } else {
        Log::Info("[League Debug] ServerTime => TryGetLeagueServerUnixTime FAILED");
    }
}

void LeagueManager::Debug_PrintRemoteConfigJson() {
    Log::Info("[League Debug] RemoteConfig JSON:\n{0}",
              _remoteConfig ? engine::ToJsonValue(*_remoteConfig).Dump(2) : std::string("null"));
}

void LeagueManager::Debug_PrintPlayerDataJson() {
    Log::Info("[League Debug] PlayerData JSON:\n{0}",
              _playerData ? engine::ToJsonValue(*_playerData).Dump(2) : std::string("null"));
}

// Compares the two clocks in whole seconds. A positive difference means the provider is ahead:
// 1005 against 1002 prints 3s. A tournament time below 1 counts as not ready, and the difference
// is worked out only when both are ready, since a missing provider time is held as 0 and would
// give a huge false gap.
void LeagueManager::Debug_CompareServerTimeSources() {
    const std::optional<DateTime> providerNow = ServerTimeProvider::TryGetServerUtcNow();
    const int64_t providerUnix = providerNow ? providerNow->ToUnixMilliseconds() / 1000 : 0;
    const int64_t tournamentUnix = TournamentManager::GetServerTime();
    const std::string difference = providerNow && tournamentUnix >= 1
                                       ? fmt::format("{0}s  (STP - TournamentManager)", providerUnix - tournamentUnix)
                                       : "N/A (one or both sources not ready)";
    Log::Info(
        "[League Debug] Server Time Comparison:\n  ServerTimeProvider  : {0}\n  TournamentManager   : {1}\n  "
        "Difference          : {2}",
        providerNow ? UtcText(providerUnix) : "NOT READY", tournamentUnix >= 1 ? UtcText(tournamentUnix) : "NOT READY",
        difference);
}

void LeagueManager::Debug_ListTournamentsFromSdk() {
    // The list is asked for only once the service is initialized. Before that the pointer is null
    // and takes the same path as an empty list.
    const std::vector<std::shared_ptr<Tournament>>* tournaments =
        TournamentManager::Service().IsInitialized() ? TournamentManager::GetTournaments() : nullptr;
    if (!tournaments || tournaments->empty()) {
        Log::Info("[League Debug] TournamentManager.GetTournaments() returned null or empty.");
        return;
    }
    Log::Info("[League Debug] Tournaments from SDK => count={0}", tournaments->size());
    for (const std::shared_ptr<Tournament>& tournament : *tournaments) {
        Log::Info("[League Debug] Tournament => id={0}, hasJoined={1}, isRunning={2}, remainingSeconds={3}",
                  tournament->TournamentId(), tournament->HasJoined, tournament->IsRunning(),
                  tournament->GetRemainingSeconds());
    }
}

// Manual runs.

void LeagueManager::Debug_ForceOnlineCheckNow() {
    Log::Info("[League Debug] Force Online Check started...");
    UpdateOnlineStatus();
}

void LeagueManager::Debug_CheckSeasonResetNow() {
    Log::Info("[League Debug] CheckSeasonReset() called manually via ContextMenu.");
    CheckSeasonReset();
}

// With no claim in flight this only finds and stores a pending result; the claim itself is made
// elsewhere. A claim left in flight is made again, but not before its retry time. It does nothing
// while a result is pending or a claim is running.
void LeagueManager::Debug_CheckAndClaimPendingResults() {
    Log::Info("[League Debug] CheckAndClaimPendingResults() called manually via ContextMenu.");
    CheckAndClaimPendingResults();
}

void LeagueManager::Debug_TryJoinActiveTournament() {
    Log::Info("[League Debug] TryJoinActiveTournament() called manually via ContextMenu.");
    TryJoinActiveTournament();
}

// Changes, in the development environment only.

bool LeagueManager::IsDevEnvironment() {
    // The override is read first, so it allows changes even when there is no SocialManager.
    // Without the override, a missing SocialManager refuses silently and a non-development
    // environment refuses with a warning.
    if (*SocialManager::EnvOverrideForDebugSwitch) return true;
    const Ref<SocialManager> social = SocialManager::Instance();
    if (!social) return false;
    if (social->Environment() == OlvendSDK::OlvendEnvironment::Development) return true;
    Log::Warning(
        "[League Debug] Force League Index is only allowed in Development environment to prevent accidental "
        "misuse during development. Current environment: Production");
    return false;
}

void LeagueManager::Debug_ForceLeagueIndexPlusOne() {
    if (!IsDevEnvironment()) return;
    // While a tournament is joined, its rewards are looked up in the current league first, so the
    // index must not move under it.
    if (LastJoinedTournamentId() != -1) {
        Log::Warning("[League Debug] Cannot force league index: currently in a tournament.");
        return;
    }
    if (HasPendingResult()) {
        Log::Warning("[League Debug] Cannot force league index: pending result exists.");
        return;
    }
    const std::vector<LeagueDefinition>* leagues = Leagues();
    const int index = ClampedLeagueIndex();
    // Also catches a missing config, because the next league's entry is read below and needs index
    // + 1 to be inside the list.
    if (!leagues || index + 1 >= static_cast<int>(leagues->size())) {
        Log::Warning("[League Debug] Already at last league (index={0}). Cannot go higher.", index);
        return;
    }
    const int previousPoints = LeaguePoints();
    const int minLp = (*leagues)[static_cast<size_t>(index + 1)].minLp;
    // The points are set to exactly the next league's minimum, which is enough because
    // RecalculateLeague accepts points equal to minLp. With minimums 0, 100 and 300, going up from
    // index 1 sets 300 and gives index 2.
    SetLeaguePoints(minLp);
    RecalculateLeague(true);
    // While a reset is pending the score is held back, because sending it could put the ended
    // season's points on the new season's board.
    if (!*PendingSeasonReset) SyncLeaderboard();
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
    Log::Info("[League Debug] League index forced: {0} -> {1} (LP set to {2}, delta={3})", index, CurrentLeagueIndex(),
              minLp, std::max(0, minLp - previousPoints));
}

void LeagueManager::Debug_ForceLeagueIndexMinusOne() {
    if (!IsDevEnvironment()) return;
    if (LastJoinedTournamentId() != -1) {
        Log::Warning("[League Debug] Cannot force league index: currently in a tournament.");
        return;
    }
    if (HasPendingResult()) {
        Log::Warning("[League Debug] Cannot force league index: pending result exists.");
        return;
    }
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty()) {
        Log::Warning("[League Debug] Cannot demote league: remote config has no leagues.");
        return;
    }
    // The clamped index is used for reading the ladder, so a stored index outside the configured
    // list cannot reach past its ends.
    const int index = ClampedLeagueIndex();
    if (!_playerData || index == 0) {
        Log::Warning("[League Debug] Already at lowest league (index={0}). Cannot go lower.", index);
        return;
    }
    const int minLp = (*leagues)[static_cast<size_t>(index - 1)].minLp;
    SetLeaguePoints(minLp);
    RecalculateLeague(false);
    // RecalculateLeague(false) moves the index without raising OnLeagueChanged or queueing an
    // upgrade for the UI, so listeners are told here, and only if the index really moved.
    if (CurrentLeagueIndex() != index) OnLeagueChanged.Raise(CurrentLeagueIndex());
    if (!*PendingSeasonReset) SyncLeaderboard();
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
    Log::Info("[League Debug] League index demoted: {0} -> {1} (LP set to {2})", index, CurrentLeagueIndex(), minLp);
}

void LeagueManager::Debug_AddLeaguePoints(int amount) {
    if (!IsDevEnvironment()) return;
    if (amount <= 0) {
        Log::Warning("[League Debug] Cannot add non-positive LP amount: {0}", amount);
        return;
    }
    // Is -1 when there is no higher league or no config, and then the promotion check below does
    // not apply.
    const int nextMinLp = GetNextLeagueMinLp();
    // Reaching the minimum already counts as promotion. With 480 points and a next minimum of 500,
    // adding 19 is allowed in a tournament and adding 20 is refused.
    if (LastJoinedTournamentId() != -1 && nextMinLp >= 0 && LeaguePoints() + amount >= nextMinLp) {
        Log::Warning(
            "[League Debug] Cannot add LP while in a tournament: resulting LP {0} would promote out of current "
            "league (nextLeagueMinLp={1}).",
            LeaguePoints() + amount, nextMinLp);
        return;
    }
    if (HasPendingResult()) {
        Log::Warning("[League Debug] Cannot add LP: pending result exists.");
        return;
    }
    // Both old values are read before the change, since the log at the end needs them after the
    // points and index have been overwritten.
    const int previousPoints = LeaguePoints();
    const int previousIndex = CurrentLeagueIndex();
    SetLeaguePoints(previousPoints + amount);
    RecalculateLeague(true);
    if (*PendingSeasonReset) {
        Log::Info("[League Debug] Season reset pending — skipping leaderboard score update.");
    } else {
        SyncLeaderboard();
    }
    // Called here as well because RecalculateLeague returns early, before its own sync, when the
    // index stays the same.
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
    Log::Info("[League Debug] Added {0} LP: {1} -> {2} (leagueIndex: {3} -> {4})", amount, previousPoints,
              LeaguePoints(), previousIndex, CurrentLeagueIndex());
}

void LeagueManager::Debug_RemoveLeaguePoints(int amount) {
    if (!IsDevEnvironment()) return;
    if (amount <= 0) {
        Log::Warning("[League Debug] Cannot remove non-positive LP amount: {0}", amount);
        return;
    }
    // Points stop at 0, so removing 50 from 30 leaves 0. The log below still names the amount
    // asked for, beside the real before and after values.
    const int newPoints = std::max(0, LeaguePoints() - amount);
    const LeagueDefinition* league = CurrentLeague();
    // Landing exactly on the league's minimum keeps the league. With 120 points and a minimum of
    // 100, removing 20 passes and removing 21 is refused while a tournament is joined.
    if (LastJoinedTournamentId() != -1 && league && newPoints < league->minLp) {
        Log::Warning(
            "[League Debug] Cannot remove LP while in a tournament: resulting LP {0} would demote out of "
            "current league (currentLeagueMinLp={1}).",
            newPoints, league->minLp);
        return;
    }
    if (HasPendingResult()) {
        Log::Warning("[League Debug] Cannot remove LP: pending result exists.");
        return;
    }
    const int previousPoints = LeaguePoints();
    const int previousIndex = CurrentLeagueIndex();
    SetLeaguePoints(newPoints);
    RecalculateLeague(false);
    // The silent recalculation raises no event, so a demotion is announced here. Comparing with
    // the index saved earlier avoids an event when only the points changed.
    if (CurrentLeagueIndex() != previousIndex) OnLeagueChanged.Raise(CurrentLeagueIndex());
    if (!*PendingSeasonReset) SyncLeaderboard();
    PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager();
    Log::Info("[League Debug] Removed {0} LP: {1} -> {2} (leagueIndex: {3} -> {4})", amount, previousPoints,
              LeaguePoints(), previousIndex, CurrentLeagueIndex());
}

}  // namespace vintral
