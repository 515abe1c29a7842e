/*
 * Defines the records that tournament requests and answers are made of, and how each one maps to
 * JSON. A record names its members once, through a macro or a Members method. Several requests
 * build on a shared base that holds the two ids of a run and add their own fields after it. The
 * lists and boards that the repository stores are optionals, so a missing list can be told from an
 * empty one. The record at the end can also serve as a key, so it carries equality and a hash.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/social/Player.h"

namespace vintral {

// These numbers are what travels as "state", cast in both directions, so a state has to keep its
// number: after a renumbering, a 1 in an answer would no longer read as Running.
enum class TournamentState { Pending = 0, Running = 1, Completed = 2 };

/// One run of a tournament: the pair of its id and its schedule id names it.
struct TournamentData {
    int tournamentID = 0;
    int scheduleID = 0;
    /// Unix seconds.
    int64_t startDateUnix = 0;
    int64_t endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;

    // Compares every member, dates and state included, so a run that merely goes from Running to
    // Completed no longer equals its earlier copy. The manager's AreTournamentDatasEqual rests on
    // this.
    bool operator==(const TournamentData&) const = default;

    void Members(engine::JsonMembers& m) {
        m("id", tournamentID);
        m("schedule_id", scheduleID);
        m("start_date", startDateUnix);
        m("end_date", endDateUnix);
        // The state goes as its number.
        int state = static_cast<int>(tournamentState);
        m("state", state);
        // The cast back has to follow the call that fills the local number, and is done on reading
        // only. A 2 that was read ends as Completed.
        if (m.IsReading()) tournamentState = static_cast<TournamentState>(state);
    }
};

/// A joined run; the tournament's id may come as "tournament_id" or as "id", and goes back as "tournament_id".
struct TournamentAndScheduleId {
    int tournamentId = 0;
    int scheduleId = 0;
    void Members(engine::JsonMembers& m) {
        m("tournament_id", tournamentId);
        m("schedule_id", scheduleId);
        // Reading tries both names, and "id" wins when both are there: {"tournament_id": 4, "id":
        // 7} gives 7, while {"tournament_id": 4} stays at 4 because the optional remains empty.
        // Writing skips this block, so "id" is never written.
        if (m.IsReading()) {
            std::optional<int> id;
            m("id", id);
            if (id) tournamentId = *id;
        }
    }
};

struct TournamentsResponse {
    int64_t serverTime = 0;
    // A newly made record holds an empty list, not none. Readers still have to allow for none,
    // which is why the repository's fallbacks go through value_or.
    std::optional<std::vector<TournamentData>> tournaments = std::vector<TournamentData>();
    JSON_NAMED_MEMBERS("server_time, tournaments", serverTime, tournaments)
};

struct MyTournamentsResponse {
    std::optional<std::vector<TournamentAndScheduleId>> myTournamentIds = std::vector<TournamentAndScheduleId>();
    JSON_NAMED_MEMBERS("tournaments", myTournamentIds)
};

struct MyTournamentResultsResponse {
    std::optional<std::vector<TournamentData>> myTournamentResults = std::vector<TournamentData>();
    JSON_NAMED_MEMBERS("tournaments", myTournamentResults)
};

// The pair of ids that names a run, placed after the social members. Both default to 0, so types
// that inherit this constructor can be made without naming a run.
struct BaseTournamentRequest : SocialBaseData {
    BaseTournamentRequest(int tournamentId = 0, int scheduleID = 0)
        : tournamentId(tournamentId), scheduleID(scheduleID) {}
    int tournamentId = 0;
    int scheduleID = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "tournament_id, schedule_id", tournamentId, scheduleID)
};

// Adds no field to the base's body; the separate type only marks the use, which is asking for a
// run's board.
struct TournamentRequest : BaseTournamentRequest {
    using BaseTournamentRequest::BaseTournamentRequest;
};

struct TournamentListMatchesRequest : BaseTournamentRequest {
    using BaseTournamentRequest::BaseTournamentRequest;
};

// Has its own constructor without defaults, so a join cannot be built without a run and a segment.
struct TournamentJoinRequest : BaseTournamentRequest {
    TournamentJoinRequest(int tournamentId, int scheduleID, int segmentId)
        : BaseTournamentRequest(tournamentId, scheduleID), SegmentId(segmentId) {}
    int SegmentId = 0;
    JSON_NAMED_MEMBERS_AFTER(BaseTournamentRequest, "segment_id", SegmentId)
};

struct TournamentAddScoreRequest : BaseTournamentRequest {
    TournamentAddScoreRequest(int tournamentId, int scheduleID, int scoreToAdd, int64_t date = 0)
        : BaseTournamentRequest(tournamentId, scheduleID), score(scoreToAdd), Date(date) {}
    int score = 0;
    // No constructor argument sets this, so a score sent by itself goes out as online, whereas a
    // flush of the queue builds its entries with false.
    bool Online = true;
    /// The score's identity: when its answer does not come it is queued under this date, and the backend, which has
    /// it already when only the answer was lost, does not take it twice.
    int64_t Date = 0;
    JSON_NAMED_MEMBERS_AFTER(BaseTournamentRequest, "score, online, date", score, Online, Date)
};

struct PlayerScore {
    // Has to be declared, because the constructor below it would otherwise leave the type without
    // a default one.
    PlayerScore() = default;
    PlayerScore(int score, int64_t date, bool online) : Score(score), Date(date), Online(online) {}
    int Score = 0;
    /// Unix seconds at which the score was queued; no two scores of a run share one, so the backend takes each once.
    int64_t Date = 0;
    bool Online = false;
    JSON_NAMED_MEMBERS("score, date, online", Score, Date, Online)
};

// Carries many scores of one run in one request. Each entry keeps its own date, by which the
// backend can tell a score that it already has.
struct TournamentAddScoresRequest : BaseTournamentRequest {
    TournamentAddScoresRequest(int tournamentId, int scheduleID, std::vector<PlayerScore> scores)
        : BaseTournamentRequest(tournamentId, scheduleID), PlayerScores(std::move(scores)) {}
    std::vector<PlayerScore> PlayerScores;
    JSON_NAMED_MEMBERS_AFTER(BaseTournamentRequest, "player_scores", PlayerScores)
};

struct ScoreUpdate {
    ScoreUpdate() = default;
    ScoreUpdate(std::string socialId, int score) : SocialId(std::move(socialId)), Score(score) {}
    std::string SocialId;
    int Score = 0;
    JSON_NAMED_MEMBERS("social_id, score", SocialId, Score)
};

struct TournamentAddMatchRequest : BaseTournamentRequest {
    TournamentAddMatchRequest(int tournamentId, int scheduleID, std::vector<ScoreUpdate> updates = {})
        : BaseTournamentRequest(tournamentId, scheduleID), ScoreUpdates(std::move(updates)) {}
    std::vector<ScoreUpdate> ScoreUpdates;
    JSON_NAMED_MEMBERS_AFTER(BaseTournamentRequest, "score_updates", ScoreUpdates)
};

/// The claim of a finished run.
struct TournamentFinishRequest : SocialBaseData {
    TournamentFinishRequest(int tournamentId, int scheduleID) : tournamentId(tournamentId), scheduleID(scheduleID) {}
    int tournamentId = 0;
    int scheduleID = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "tournament_id, schedule_id", tournamentId, scheduleID)
};

/// The lists' body: the SDK's members, with the user id again as "olvend_id", and no request id.
struct GeneralTournamentRequest : OlvendSDK::BaseData {
    /// Fills the SDK's members, then gives "olvend_id" the user id.
    GeneralTournamentRequest();
};

struct TournamentBoardResponse {
    // None means that the answer held no board, and the repository does not store such an answer;
    // an empty list is a board without players.
    std::optional<std::vector<BoardPlayer>> boardPlayers = std::vector<BoardPlayer>();
    JSON_NAMED_MEMBERS("board_players", boardPlayers)
};

struct TournamentJoinResponse {
    std::optional<std::vector<BoardPlayer>> boardPlayers = std::vector<BoardPlayer>();
    JSON_NAMED_MEMBERS("board_players", boardPlayers)
};

struct TournamentAddScoreResponse {
    // The amount that the backend reports as added. For a single score the repository passes on
    // this number, not the one sent, whenever the answer has a body.
    int addedScore = 0;
    JSON_NAMED_MEMBERS("added_score", addedScore)
};

struct TournamentBulkAddScoresResponse {
    int addedScore = 0;
    JSON_NAMED_MEMBERS("added_score", addedScore)
};

/// The claimed run and its board as it ended, the same however often the run is claimed.
struct TournamentFinishResponse {
    // Neither member starts with a value, unlike the lists above, so an answer without a board
    // stays distinct from one whose board is empty.
    std::optional<TournamentData> tournament;
    std::optional<std::vector<BoardPlayer>> boardPlayers;
    JSON_NAMED_MEMBERS("tournament, board_players", tournament, boardPlayers)
};

struct TournamentPlayerInfo {
    std::string PlayerName;
    std::string ProfilePicture;
    int Status = 0;
    int Badge = 0;
    std::string Country;
    int Level = 0;
    JSON_NAMED_MEMBERS("player_name, profile_picture, status, badge, country, level", PlayerName, ProfilePicture,
                       Status, Badge, Country, Level)
};

struct TournamentScoreUpdateWithInfo {
    int Score = 0;
    std::string SocialId;
    TournamentPlayerInfo PlayerInfo;
    JSON_NAMED_MEMBERS("score, social_id, player_info", Score, SocialId, PlayerInfo)
};

struct TournamentMatchItem {
    int GameId = 0;
    int ServerId = 0;
    int TournamentId = 0;
    int ScheduleId = 0;
    std::string Metadata;
    std::vector<TournamentScoreUpdateWithInfo> ScoreUpdates;
    std::string CreatedAt;
    JSON_NAMED_MEMBERS("game_id, server_id, tournament_id, schedule_id, metadata, score_updates, created_at", GameId,
                       ServerId, TournamentId, ScheduleId, Metadata, ScoreUpdates, CreatedAt)
};

/// Records of the protocol that no operation of the client sends or reads.

struct TournamentRefreshRequest : SocialBaseData {
    TournamentRefreshRequest(int tournamentId, int scheduleId) : tournamentId(tournamentId), scheduleId(scheduleId) {}
    int tournamentId = 0;
    int scheduleId = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "tournament_id, schedule_id", tournamentId, scheduleId)
};

struct TournamentStatesRequest {
    std::vector<TournamentAndScheduleId> tournamentScheduleIds;
    JSON_NAMED_MEMBERS("tournament_schedule_ids", tournamentScheduleIds)
};

struct StateInfo {
    int tournamentId = 0;
    int scheduleId = 0;
    int64_t startDateUnix = 0;
    int64_t endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;
    // The same mapping as in TournamentData, except that the tournament's id goes under
    // "tournament_id" and not "id".
    void Members(engine::JsonMembers& m) {
        m("tournament_id", tournamentId);
        m("schedule_id", scheduleId);
        m("start_date", startDateUnix);
        m("end_date", endDateUnix);
        int state = static_cast<int>(tournamentState);
        m("state", state);
        if (m.IsReading()) tournamentState = static_cast<TournamentState>(state);
    }
};

struct TournamentStatesResponse {
    std::vector<StateInfo> tournamentStates;
    JSON_NAMED_MEMBERS("tournament_states", tournamentStates)
};

struct TournamentInitResponse {
    // Both parts stay raw JSON: reading this record converts nothing inside them, and that is left
    // to whoever uses them.
    engine::Json tournaments;
    engine::Json playerTournaments;
    JSON_NAMED_MEMBERS("tournaments, player_tournaments", tournaments, playerTournaments)
};

struct TournamentListMatchesResponse {
    std::vector<TournamentMatchItem> Matches;
    JSON_NAMED_MEMBERS("matches", Matches)
};

using TournamentResponse = ScoreEntryResponse;

// Two entries are equal only if all five fields are, so the same score under another date is
// another entry. The hash below may use only fields that this equality compares, or equal entries
// could hash differently.
struct CachedScoreEntry {
    int Score = 0;
    int TournamentId = 0;
    int ScheduleId = 0;
    int64_t Date = 0;
    bool Online = false;
    bool operator==(const CachedScoreEntry&) const = default;
    JSON_MEMBERS(Score, TournamentId, ScheduleId, Date, Online)
};

}  // namespace vintral

template <>
struct std::hash<vintral::CachedScoreEntry> {
    // Multiplies by 31 before adding each field, so the order of the fields counts and swapped
    // tournament and schedule ids generally hash differently. The first round gives 17 * 31 = 527
    // plus the hash of Score. Overflow simply wraps, as size_t is unsigned.
    size_t operator()(const vintral::CachedScoreEntry& entry) const noexcept {
        size_t hash = 17;
        // Every int is widened to int64_t because the braced list needs a single element type; a
        // mix would not compile.
        for (const int64_t part : {int64_t{entry.Score}, int64_t{entry.TournamentId}, int64_t{entry.ScheduleId},
                                   entry.Date, int64_t{entry.Online}}) {
            hash = hash * 31 + std::hash<int64_t>()(part);
        }
        return hash;
    }
};
