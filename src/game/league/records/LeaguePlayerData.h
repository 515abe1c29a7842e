#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/league/records/LeagueRemoteConfig.h"

namespace vintral {

/// The player's league: points, league, the joined run, what has been seen, the season's state and its frames. Read
/// over a record of zeros, so that a member missing from the stored text reads 0, false or no list.
struct LeaguePlayerData {
    int leaguePoints = 0;
    /// An index into the leagues that this app's version shows.
    int currentLeagueIndex = 0;
    /// The joined run that is not claimed yet; -1 is none.
    int lastJoinedTournamentId = 0;
    int lastJoinedScheduleId = 0;
    int lastProcessedSeasonIndex = 0;
    int lastResetId = 0;
    bool hasSeenUnlockPopup = false;
    bool hasSeenInfoNormal = false;
    bool hasSeenInfoAllStars = false;
    /// A qualifying level was won and the join is still to be made.
    bool hasCompletedOneLevelToJoinTournament = false;
    bool hasEverJoinedTournamentThisSeason = false;
    /// The joined run's tokens, as counted on the device.
    int currentTournamentTokenCount = 0;
    int lastSeenCardId = 0;
    int lastSeenTokenCount = 0;
    int lastSeenRank = 0;
    /// The highest league index reached this season, despite its name; -1 is none.
    int highestReachedRankThisSeason = 0;
    int currentMultiplier = 0;
    bool pendingSeasonReset = false;
    int pendingSeasonNewIndex = 0;
    /// Bound once to the configuration's reset id, so that a first meeting resets nothing.
    bool hasEverRegisteredToLeague = false;
    bool hasProcessedSeasonFrames = false;
    std::optional<std::vector<LeagueRemoteConfig::FrameReward>> seasonFrameSnapshot;
    /// The qualifying level's score, kept with its flag until the join has sent it, so that a game killed while the
    /// join is on its way sends it from the next start.
    int pendingJoinScore = 0;
    int pendingJoinBaseScore = 0;
    bool pendingJoinIsFirstTry = false;
    bool pendingJoinIsStreak = false;
    /// A claim of a finished run that was sent and not settled, kept until an answer settles it: the backend may have
    /// taken it, and the next start makes it again and pays what that answer gives.
    bool claimInFlight = false;
    int claimTournamentId = 0;
    int claimScheduleId = 0;
    /// When that claim was first made, in Unix seconds of the server's clock, never of the device's; 0 when it is not
    /// known yet. It bounds how long the claim waits for an answer that settles it.
    int64_t claimSince = 0;
    /// The season of that claim's run ended before the claim was settled: its answer pays the rank's goods, and its
    /// points and moves stay in the season that ended.
    bool claimSeasonEnded = false;

    JSON_MEMBERS(leaguePoints, currentLeagueIndex, lastJoinedTournamentId, lastJoinedScheduleId,
                 lastProcessedSeasonIndex, lastResetId, hasSeenUnlockPopup, hasSeenInfoNormal, hasSeenInfoAllStars,
                 hasCompletedOneLevelToJoinTournament, hasEverJoinedTournamentThisSeason, currentTournamentTokenCount,
                 lastSeenCardId, lastSeenTokenCount, lastSeenRank, highestReachedRankThisSeason, currentMultiplier,
                 pendingSeasonReset, pendingSeasonNewIndex, hasEverRegisteredToLeague, hasProcessedSeasonFrames,
                 seasonFrameSnapshot, pendingJoinScore, pendingJoinBaseScore, pendingJoinIsFirstTry,
                 pendingJoinIsStreak, claimInFlight, claimTournamentId, claimScheduleId, claimSince, claimSeasonEnded)

    /// A record that was never played.
    static LeaguePlayerData Default();
    /// Its text, or empty when it cannot be written.
    static std::string JsonDefault();
};

}  // namespace vintral
