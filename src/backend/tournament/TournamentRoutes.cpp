// The tournaments, worked out from the backend's clock: every tournament always has a run, one after another, each
// with a rising schedule id. A player joins the current run in a group, scores while it runs, and claims it once it
// has ended; the board of a group is its real players and simulated ones whose scores rise through the run and stop
// at its end, so the board stays as it was until claimed. A score that carries its date is taken once, and a claim
// answers with the run and its final board each time it is made, so that a game whose answer was lost asks again and
// is told what it won. The dates of scores taken are kept only while they can matter: till the run is claimed, or a
// day past its end.

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "backend/BoardEntry.h"
#include "backend/Limits.h"
#include "backend/Routes.h"
#include "backend/simulated/SimulatedPlayers.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/core/Saturating.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

/// Refusals the client reads by their status: a run that has ended, and one that has not begun, whose scores the game
/// keeps till it begins.
constexpr int EndedStatus = 4002;
constexpr int NotBegunStatus = 4001;
constexpr int EndedCode = 2500;
constexpr int UnknownRun = 2501;
constexpr int NotJoined = 2502;
constexpr int NotEnded = 2503;
constexpr int UnknownPlayer = 2504;
constexpr int DateAhead = 2505;
constexpr int NotBegunCode = 2506;

constexpr int Rivals = 19;
constexpr int64_t RivalMinimum = 2;
/// Each of the two draws that make a rival's score.
constexpr uint64_t RivalSpread = 20;
/// A score of one level is never more than this.
constexpr int64_t LargestScore = 100000;
/// A player's total in a run stops here, as a leaderboard's score does: the most that a board's reader holds.
constexpr int64_t LargestTotal = std::numeric_limits<int32_t>::max();

struct Schedule {
    int id = 0;
    /// How long each run lasts.
    int64_t seconds = 0;
    /// From the start of one run to the start of the next.
    int64_t period = 0;
    /// The first run's start after the schedules' common beginning.
    int64_t offset = 0;
};

constexpr int64_t Day = 86400;
/// The dates of a run's scores are kept this long past its end, unless the player claims it first. No score is taken
/// after the end, so they serve only a clock set back, which still takes a score sent again once within the bound.
constexpr int64_t ScoreDatesKept = Day;
/// A score's date further ahead of the backend's clock than this is refused: a device's clock may stand wrong by
/// months, and its scores still count, but a date beyond a year is no clock's.
constexpr int64_t LatestDateAhead = 366 * Day;
/// Every tournament and its runs. The league plays 1 and 2, a normal and an All Stars tournament, which take turns a
/// day each with no gap; 3 runs a week.
constexpr std::array Tournaments{Schedule{1, Day, 2 * Day, 0}, Schedule{2, Day, 2 * Day, Day},
                                 Schedule{3, 7 * Day, 7 * Day, 0}};
const int64_t FirstRunStart = (DateTime::Utc(2026, 1, 5).Ticks() - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;

struct Run {
    int id = 0;
    int schedule_id = 0;
    int64_t start_date = 0;
    int64_t end_date = 0;
    int state = 1;
    JSON_MEMBERS(id, schedule_id, start_date, end_date, state)
};

const Schedule* Find(int64_t tournamentId) {
    for (const Schedule& schedule : Tournaments) {
        if (schedule.id == tournamentId) return &schedule;
    }
    return nullptr;
}

Run RunOf(const Schedule& schedule, int64_t scheduleId, int64_t now) {
    const int64_t start = FirstRunStart + schedule.offset + (scheduleId - 1) * schedule.period;
    const int64_t end = start + schedule.seconds;
    return {.id = schedule.id,
            .schedule_id = static_cast<int>(scheduleId),
            .start_date = start,
            .end_date = end,
            .state = now < start ? 0
                     : now < end ? 1
                                 : 2};
}

/// The run in progress, or else the next one.
Run CurrentRun(const Schedule& schedule, int64_t now) {
    const int64_t begun = std::max<int64_t>(0, now - FirstRunStart - schedule.offset) / schedule.period + 1;
    const Run run = RunOf(schedule, begun, now);
    return run.state == 2 ? RunOf(schedule, begun + 1, now) : run;
}

/// Of a join or a score: refused unless the run is running, as not begun or as ended.
void RequireRunning(const Run& run) {
    if (run.state == 0) throw Refusal(NotBegunStatus, NotBegunCode, "The run has not begun");
    if (run.state != 1) throw Refusal(EndedStatus, EndedCode, "The run has ended");
}

/// The run that a request names: a tournament of ours and a run that has begun, or the next.
Run NamedRun(int64_t tournamentId, int64_t scheduleId, int64_t now) {
    const Schedule* schedule = Find(tournamentId);
    if (!schedule || scheduleId < 1 || scheduleId > CurrentRun(*schedule, now).schedule_id) {
        throw Refusal(404, UnknownRun, "There is no such run of a tournament");
    }
    return RunOf(*schedule, scheduleId, now);
}

struct ListRequest {
    std::string user_id;
    JSON_MEMBERS(user_id)
};

struct RunRequest {
    std::string user_id;
    int64_t tournament_id = 0;
    int64_t schedule_id = 0;
    JSON_MEMBERS(user_id, tournament_id, schedule_id)
};

struct JoinRequest {
    std::string user_id;
    int64_t tournament_id = 0;
    int64_t schedule_id = 0;
    std::optional<int64_t> segment_id;
    JSON_MEMBERS(user_id, tournament_id, schedule_id, segment_id)
};

struct ScoreRequest {
    std::string user_id;
    int64_t tournament_id = 0;
    int64_t schedule_id = 0;
    int64_t score = 0;
    /// When the game made the score, which it sends again under the same date when no answer came.
    std::optional<int64_t> date;
    JSON_MEMBERS(user_id, tournament_id, schedule_id, score, date)
};

struct QueuedScore {
    int64_t score = 0;
    std::optional<int64_t> date;
    JSON_MEMBERS(score, date)
};

struct ScoresRequest {
    std::string user_id;
    int64_t tournament_id = 0;
    int64_t schedule_id = 0;
    std::vector<QueuedScore> player_scores;
    JSON_MEMBERS(user_id, tournament_id, schedule_id, player_scores)
};

struct AllReply {
    int64_t server_time = 0;
    std::vector<Run> tournaments;
    JSON_MEMBERS(server_time, tournaments)
};

struct Joined {
    int tournament_id = 0;
    int schedule_id = 0;
    JSON_MEMBERS(tournament_id, schedule_id)
};

struct MineReply {
    std::vector<Joined> tournaments;
    JSON_MEMBERS(tournaments)
};

struct ResultReply {
    std::vector<Run> tournaments;
    JSON_MEMBERS(tournaments)
};

struct BoardReply {
    std::vector<BoardEntry> board_players;
    JSON_MEMBERS(board_players)
};

struct Added {
    int64_t added_score = 0;
    JSON_MEMBERS(added_score)
};

/// A claimed run and its board as it ended.
struct ClaimReply {
    Run tournament;
    std::vector<BoardEntry> board_players;
    JSON_MEMBERS(tournament, board_players)
};

void RequirePlayer(Exchange& exchange) {
    if (exchange.userId.empty() ||
        !exchange.store.QueryValue("SELECT 1 FROM players WHERE user_id = ?", {exchange.userId})) {
        throw Refusal(404, UnknownPlayer, "There is no player of this user id");
    }
}

/// The group that the player joined the run in; refused when the player has not joined it.
int64_t JoinedGroup(Exchange& exchange, int64_t tournamentId, int64_t scheduleId) {
    const std::optional<Sql::Value> group = exchange.store.QueryValue(
        "SELECT segment FROM tournament_entries WHERE user_id = ? AND tournament_id = ? AND schedule_id = ?",
        {exchange.userId, tournamentId, scheduleId});
    if (!group) throw Refusal(403, NotJoined, "The player has not joined this run");
    return Sql::AsInt(*group);
}

BoardReply Board(Exchange& exchange, const Run& run, int64_t group) {
    BoardReply board;
    const int64_t elapsed =
        std::clamp<int64_t>(exchange.NowSeconds() - run.start_date, 0, run.end_date - run.start_date);
    const uint64_t seed = simulated::Mix((static_cast<uint64_t>(run.id) << 40) ^
                                         (static_cast<uint64_t>(run.schedule_id) << 16) ^ static_cast<uint64_t>(group));
    // The game joins a run in the group of its league, so every rival of the group plays in that league.
    const int league = static_cast<int>(std::clamp<int64_t>(group, 0, simulated::LeagueCount - 1));
    for (int index = 0; index < Rivals; ++index) {
        simulated::Player rival = simulated::Make(seed, index, simulated::TournamentTag);
        // Scores at the end from 2 to 40, most near 20, reached steadily over the run: a player who wins a dozen or
        // more levels in the day comes near the top, and one who idles drops to the foot.
        const int64_t atEnd = RivalMinimum + static_cast<int64_t>(rival.seed % RivalSpread) +
                              static_cast<int64_t>((rival.seed >> 16) % RivalSpread);
        board.board_players.push_back(
            BoardEntryOf(std::move(rival), atEnd * elapsed / (run.end_date - run.start_date), league));
    }
    for (const Sql::Row& row : exchange.store.Query(
             std::string(BoardPlayerColumns) +
                 "MIN(e.score, ?), p.server_id FROM tournament_entries e JOIN players p ON p.user_id = e.user_id "
                 "WHERE e.tournament_id = ? AND e.schedule_id = ? AND e.segment = ?",
             {LargestTotal, int64_t{run.id}, int64_t{run.schedule_id}, group})) {
        board.board_players.push_back(BoardEntryOf(row));
    }
    SortByScore(board.board_players);
    return board;
}

AllReply All(const ListRequest&, Exchange& exchange) {
    AllReply reply{.server_time = exchange.NowSeconds()};
    for (const Schedule& schedule : Tournaments) reply.tournaments.push_back(CurrentRun(schedule, reply.server_time));
    return reply;
}

MineReply Mine(const ListRequest&, Exchange& exchange) {
    MineReply reply;
    for (const Schedule& schedule : Tournaments) {
        const Run run = CurrentRun(schedule, exchange.NowSeconds());
        if (exchange.store.QueryValue(
                "SELECT 1 FROM tournament_entries WHERE user_id = ? AND tournament_id = ? AND schedule_id = ?",
                {exchange.userId, int64_t{run.id}, int64_t{run.schedule_id}})) {
            reply.tournaments.push_back({run.id, run.schedule_id});
        }
    }
    return reply;
}

ResultReply Results(const ListRequest&, Exchange& exchange) {
    ResultReply reply;
    for (const Sql::Row& row : exchange.store.Query(
             "SELECT tournament_id, schedule_id FROM tournament_entries WHERE user_id = ? AND claimed = 0 "
             "ORDER BY tournament_id, schedule_id",
             {exchange.userId})) {
        const Schedule* schedule = Find(Sql::AsInt(row.at(0)));
        if (!schedule) continue;
        const Run run = RunOf(*schedule, Sql::AsInt(row.at(1)), exchange.NowSeconds());
        if (run.state == 2) reply.tournaments.push_back(run);
    }
    return reply;
}

BoardReply Join(const JoinRequest& request, Exchange& exchange) {
    RequirePlayer(exchange);
    const Run run = NamedRun(request.tournament_id, request.schedule_id, exchange.NowSeconds());
    RequireRunning(run);
    const int64_t group = request.segment_id.value_or(0);
    exchange.store.Execute(
        "INSERT INTO tournament_entries (user_id, tournament_id, schedule_id, segment, score, claimed) "
        "VALUES (?, ?, ?, ?, 0, 0) ON CONFLICT DO NOTHING",
        {exchange.userId, request.tournament_id, request.schedule_id, group});
    return Board(exchange, run, JoinedGroup(exchange, request.tournament_id, request.schedule_id));
}

/// Forgets the dates of the scores of every run that ended longer ago than the bound.
void ForgetEndedScoreDates(Exchange& exchange) {
    for (const Schedule& schedule : Tournaments) {
        // The runs before the one that was running, or next, when the bound began have ended before it.
        const int64_t kept = CurrentRun(schedule, exchange.NowSeconds() - ScoreDatesKept).schedule_id;
        exchange.store.Execute("DELETE FROM tournament_scores_taken WHERE tournament_id = ? AND schedule_id < ?",
                               {int64_t{schedule.id}, kept});
    }
}

/// Adds to the player's score of a running run that the player joined, unless a score of the same date and size was
/// taken before: that one is the same score sent again, and adds nothing. A score of 0 adds nothing however often it
/// comes, and keeps no date. A score dated too far ahead is refused alone; one of a queue adds nothing and keeps no
/// date, and the rest of the queue is taken: the game sends its queue whole until an answer takes it, so one such date
/// would hold back every score queued beside it till the run ends.
int64_t AddToScore(Exchange& exchange, int64_t tournamentId, int64_t scheduleId, int64_t score,
                   std::optional<int64_t> date, bool queued) {
    const Run run = NamedRun(tournamentId, scheduleId, exchange.NowSeconds());
    JoinedGroup(exchange, tournamentId, scheduleId);
    RequireRunning(run);
    if (score < 0 || score > LargestScore) throw Refusal(400, ErrorCode::WrongType, "\"score\" is out of range");
    if (date && *date > exchange.NowSeconds() + LatestDateAhead) {
        if (queued) return 0;
        throw Refusal(400, DateAhead, "\"date\" is too far ahead of the server's time");
    }
    if (score == 0) return 0;
    if (date && exchange.store
                    .Query("INSERT INTO tournament_scores_taken (user_id, tournament_id, schedule_id, date, score) "
                           "VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                           {exchange.userId, tournamentId, scheduleId, *date, score})
                    .empty()) {
        return 0;
    }
    const int64_t before = Sql::AsInt(*exchange.store.QueryValue(
        "SELECT score FROM tournament_entries WHERE user_id = ? AND tournament_id = ? AND schedule_id = ?",
        {exchange.userId, tournamentId, scheduleId}));
    const int64_t after = std::clamp<int64_t>(SaturatingAdd(before, score), 0, LargestTotal);
    exchange.store.Execute(
        "UPDATE tournament_entries SET score = ? WHERE user_id = ? AND tournament_id = ? AND schedule_id = ?",
        {after, exchange.userId, tournamentId, scheduleId});
    return std::max<int64_t>(0, after - before);
}

Added AddScore(const ScoreRequest& request, Exchange& exchange) {
    ForgetEndedScoreDates(exchange);
    return {.added_score =
                AddToScore(exchange, request.tournament_id, request.schedule_id, request.score, request.date, false)};
}

Added AddScores(const ScoresRequest& request, Exchange& exchange) {
    CheckList(request.player_scores.size(), "player_scores");
    ForgetEndedScoreDates(exchange);
    int64_t total = 0;
    for (const QueuedScore& queued : request.player_scores) {
        total += AddToScore(exchange, request.tournament_id, request.schedule_id, queued.score, queued.date, true);
    }
    return {.added_score = total};
}

BoardReply GetBoard(const RunRequest& request, Exchange& exchange) {
    const Run run = NamedRun(request.tournament_id, request.schedule_id, exchange.NowSeconds());
    return Board(exchange, run, JoinedGroup(exchange, request.tournament_id, request.schedule_id));
}

/// The first claim and every one after it answer alike.
ClaimReply Claim(const RunRequest& request, Exchange& exchange) {
    const Run run = NamedRun(request.tournament_id, request.schedule_id, exchange.NowSeconds());
    const int64_t group = JoinedGroup(exchange, request.tournament_id, request.schedule_id);
    if (run.state != 2) throw Refusal(400, NotEnded, "The run has not ended");
    exchange.store.Execute(
        "UPDATE tournament_entries SET claimed = 1 WHERE user_id = ? AND tournament_id = ? AND schedule_id = ?",
        {exchange.userId, request.tournament_id, request.schedule_id});
    // A claimed run has ended, and the dates of its scores serve nothing more.
    exchange.store.Execute(
        "DELETE FROM tournament_scores_taken WHERE user_id = ? AND tournament_id = ? AND schedule_id = ?",
        {exchange.userId, request.tournament_id, request.schedule_id});
    ForgetEndedScoreDates(exchange);
    return {.tournament = run, .board_players = Board(exchange, run, group).board_players};
}

[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS tournament_entries (user_id TEXT NOT NULL, tournament_id INTEGER NOT NULL, "
    "schedule_id INTEGER NOT NULL, segment INTEGER NOT NULL, score INTEGER NOT NULL, claimed INTEGER NOT NULL, "
    "PRIMARY KEY (user_id, tournament_id, schedule_id));"
    "CREATE INDEX IF NOT EXISTS tournament_entries_by_group ON tournament_entries (tournament_id, schedule_id, "
    "segment);"
    "CREATE TABLE IF NOT EXISTS tournament_scores_taken (user_id TEXT NOT NULL, tournament_id INTEGER NOT NULL, "
    "schedule_id INTEGER NOT NULL, date INTEGER NOT NULL, score INTEGER NOT NULL, "
    "PRIMARY KEY (user_id, tournament_id, schedule_id, date, score));"
    "CREATE INDEX IF NOT EXISTS tournament_scores_taken_by_run ON tournament_scores_taken (tournament_id, "
    "schedule_id)");
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/tournament/all", Access::Signed, Typed<All>},
    {Method::Post, "/proxy/api/v1/tournament/mine", Access::Signed, Typed<Mine>},
    {Method::Post, "/proxy/api/v1/tournament/result", Access::Signed, Typed<Results>},
    {Method::Post, "/proxy/api/v1/tournament/join", Access::Signed, Typed<Join>},
    {Method::Post, "/proxy/api/v1/tournament/score", Access::Signed, Typed<AddScore>},
    {Method::Post, "/proxy/api/v1/tournament/scores", Access::Signed, Typed<AddScores>},
    {Method::Post, "/proxy/api/v1/tournament/get_board", Access::Signed, Typed<GetBoard>},
    {Method::Post, "/proxy/api/v1/tournament/result/claim", Access::Signed, Typed<Claim>},
});

}  // namespace
}  // namespace backend
