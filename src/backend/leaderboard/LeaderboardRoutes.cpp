// Leaderboards: a global board and the board of the player's country. Most have no schedule and hold the real
// players' scores and about a hundred simulated players', whose scores rise day by day. The league's board, whose id
// and seasons the shipped league record gives, starts again each season: a thousand simulated players gather league
// points through it, and a real player's score counts only in the season that it was written in. Scores are set or
// added to.

#include <limits>

#include <fmt/format.h>

#include "backend/BoardEntry.h"
#include "backend/Routes.h"
#include "backend/simulated/SimulatedPlayers.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Saturating.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

constexpr int UnknownPlayer = 2400;
constexpr int BadOperation = 2401;
constexpr int BadBoard = 2402;

constexpr int SimulatedCount = 100;
constexpr size_t Shown = 100;
/// The simulated players' scores count their days from here.
const int64_t SimulationStart = DateTime::Utc(2026, 1, 1).Ticks();

/// A thousand players fill the league's board, so that a player beyond them stands out of a full board.
constexpr int LeagueSimulatedCount = 1000;
constexpr size_t LeagueShown = 1000;
/// A simulated player's league points a day, in hundredths: from the least to the least and the spread.
constexpr int64_t LeastPace = 30;
constexpr int64_t PaceSpread = 4470;
constexpr int64_t Day = 86400;

/// The season board of the league, as the league record that the game ships describes it.
struct LeagueRecord {
    struct League {
        int64_t minLp = 0;
        JSON_MEMBERS(minLp)
    };
    int64_t leaderboardId = -1;
    int64_t globalSeasonStartUnix = 0;
    int64_t seasonResetIntervalSeconds = 0;
    std::vector<League> leagues;
    JSON_MEMBERS(leaderboardId, globalSeasonStartUnix, seasonResetIntervalSeconds, leagues)
};

const std::optional<LeagueRecord>& ShippedLeague() {
    static const std::optional<LeagueRecord> record = [] {
        const std::string text = Paths::ReadFile(Paths::Asset("config/remote/league_remote_config.json")).value_or("");
        std::optional<LeagueRecord> read = TryFromJson<LeagueRecord>(text, JsonMode::Tolerant);
        if (read && (read->leaderboardId < 0 || read->seasonResetIntervalSeconds <= 0)) read.reset();
        return read;
    }();
    return record;
}

bool IsLeagueBoard(int64_t board) {
    return ShippedLeague() && ShippedLeague()->leaderboardId == board;
}

int64_t UnixSeconds(int64_t ticks) {
    return (ticks - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;
}

struct Season {
    int64_t index = 0;
    int64_t begin = 0;
    int64_t end = 0;
};

/// The season running at that moment; those before the first are numbered below 0.
Season SeasonAt(int64_t ticks) {
    const LeagueRecord& league = *ShippedLeague();
    const int64_t since = UnixSeconds(ticks) - league.globalSeasonStartUnix;
    const int64_t length = league.seasonResetIntervalSeconds;
    const int64_t index = since >= 0 ? since / length : -((-since + length - 1) / length);
    const int64_t begin = league.globalSeasonStartUnix + index * length;
    return {.index = index, .begin = begin, .end = begin + length};
}

/// The index of the highest league whose points the score has reached.
int LeagueOf(int64_t score) {
    int index = 0;
    const std::vector<LeagueRecord::League>& leagues = ShippedLeague()->leagues;
    for (size_t at = 0; at < leagues.size(); ++at) {
        if (score >= leagues[at].minLp) index = static_cast<int>(at);
    }
    return index;
}

struct BoardRequest {
    std::string user_id;
    int64_t leaderboard_id = 0;
    JSON_MEMBERS(user_id, leaderboard_id)
};

struct ScoreRequest {
    std::string user_id;
    int64_t leaderboard_id = 0;
    int64_t score = 0;
    std::string operation;
    JSON_MEMBERS(user_id, leaderboard_id, score, operation)
};

struct Records {
    int64_t next = 0;
    std::vector<BoardEntry> records;
    JSON_MEMBERS(next, records)
};

struct Board {
    std::string country;
    Records global;
    Records local;
    JSON_MEMBERS(country, global, local)
};

std::vector<BoardEntry> Simulated(int64_t board, int64_t now) {
    const int64_t days = std::max<int64_t>(0, (now - SimulationStart) / (Calendar::TicksPerSecond * 86400));
    std::vector<BoardEntry> entries;
    for (int index = 0; index < SimulatedCount; ++index) {
        simulated::Player player = simulated::Make(static_cast<uint64_t>(board), index, simulated::LeaderboardTag);
        const int64_t score =
            static_cast<int64_t>(player.seed % 400) + static_cast<int64_t>(5 + (player.seed >> 16) % 30) * days;
        const int badge = player.badge;
        entries.push_back(BoardEntryOf(std::move(player), score, badge));
    }
    return entries;
}

/// Each season every simulated player keeps a pace of its own, and their points rise with the season's time.
std::vector<BoardEntry> SimulatedLeague(int64_t board, int64_t now) {
    const Season season = SeasonAt(now);
    const int64_t elapsed = std::clamp<int64_t>(UnixSeconds(now) - season.begin, 0, season.end - season.begin);
    std::vector<BoardEntry> entries;
    for (int index = 0; index < LeagueSimulatedCount; ++index) {
        simulated::Player player = simulated::Make(static_cast<uint64_t>(board), index, simulated::LeaderboardTag);
        const uint64_t draw = simulated::Mix(player.seed + static_cast<uint64_t>(season.index)) % 1000;
        // Most keep a gentle pace; a few race ahead.
        const int64_t pace = LeastPace + PaceSpread * static_cast<int64_t>(draw * draw) / (1000 * 1000);
        const int64_t score = pace * elapsed / (100 * Day);
        entries.push_back(BoardEntryOf(std::move(player), score, LeagueOf(score)));
    }
    return entries;
}

BoardEntry Own(Exchange& exchange, int64_t board) {
    const auto rows = IsLeagueBoard(board)
                          ? exchange.store.Query(
                                std::string(BoardPlayerColumns) +
                                    "COALESCE(s.score, 0), p.server_id FROM players p LEFT JOIN league_board_scores s "
                                    "ON s.user_id = p.user_id AND s.leaderboard_id = ? AND s.season = ? "
                                    "WHERE p.user_id = ?",
                                {board, SeasonAt(exchange.now).index, exchange.userId})
                          : exchange.store.Query(
                                std::string(BoardPlayerColumns) +
                                    "COALESCE(s.score, 0), p.server_id FROM players p LEFT JOIN leaderboard_scores s "
                                    "ON s.user_id = p.user_id AND s.leaderboard_id = ? WHERE p.user_id = ?",
                                {board, exchange.userId});
    if (rows.empty()) throw Refusal(404, UnknownPlayer, "There is no player of this user id");
    return BoardEntryOf(rows.front());
}

/// The best entries, highest first (ties by social id), and the player's own at the end when it is not among them,
/// unless a board that is as long as it may be, as the league's, leaves the player out.
Records Ranked(std::vector<BoardEntry> entries, const BoardEntry& own, size_t shown, bool keepsLength) {
    SortByScore(entries);
    if (entries.size() > shown) entries.resize(shown);
    if ((!keepsLength || entries.size() < shown) &&
        std::ranges::none_of(entries, [&](const BoardEntry& entry) { return entry.social_id == own.social_id; })) {
        entries.push_back(own);
    }
    return {.records = std::move(entries)};
}

Board GetBoard(const BoardRequest& request, Exchange& exchange) {
    const int64_t board = request.leaderboard_id;
    const BoardEntry own = Own(exchange, board);
    const bool league = IsLeagueBoard(board);
    const size_t shown = league ? LeagueShown : Shown;
    std::vector<BoardEntry> everyone = league ? SimulatedLeague(board, exchange.now) : Simulated(board, exchange.now);
    const auto real = league
                          ? exchange.store.Query(std::string(BoardPlayerColumns) +
                                                     "s.score, p.server_id FROM league_board_scores s JOIN players p "
                                                     "ON p.user_id = s.user_id WHERE s.leaderboard_id = ? AND "
                                                     "s.season = ? ORDER BY s.score DESC LIMIT ?",
                                                 {board, SeasonAt(exchange.now).index, static_cast<int64_t>(shown)})
                          : exchange.store.Query(std::string(BoardPlayerColumns) +
                                                     "s.score, p.server_id FROM leaderboard_scores s JOIN players p "
                                                     "ON p.user_id = s.user_id WHERE s.leaderboard_id = ? "
                                                     "ORDER BY s.score DESC LIMIT ?",
                                                 {board, static_cast<int64_t>(shown)});
    for (const Sql::Row& row : real) everyone.push_back(BoardEntryOf(row));
    std::vector<BoardEntry> local;
    std::ranges::copy_if(everyone, std::back_inserter(local),
                         [&](const BoardEntry& entry) { return entry.country == own.country; });
    Board reply{.country = own.country,
                .global = Ranked(everyone, own, shown, league),
                .local = Ranked(local, own, shown, league)};
    if (league) reply.global.next = reply.local.next = SeasonAt(exchange.now).end;
    return reply;
}

BoardEntry GetUser(const BoardRequest& request, Exchange& exchange) {
    return Own(exchange, request.leaderboard_id);
}

BoardEntry UpdateScore(const ScoreRequest& request, Exchange& exchange) {
    const std::optional<int64_t> board = ParseLong(exchange.path.at("id"));
    if (!board || *board != request.leaderboard_id) {
        throw Refusal(400, BadBoard, "The path and the body name different leaderboards");
    }
    if (request.operation != "set" && request.operation != "incr") {
        throw Refusal(400, BadOperation, "The operation is \"set\" or \"incr\"");
    }
    const int64_t before = Own(exchange, *board).score;
    constexpr int64_t Most = std::numeric_limits<int32_t>::max();
    const int64_t after =
        std::clamp<int64_t>(request.operation == "set" ? request.score : SaturatingAdd(before, request.score), 0, Most);
    if (IsLeagueBoard(*board)) {
        exchange.store.Execute(
            "INSERT INTO league_board_scores (leaderboard_id, user_id, season, score) VALUES (?, ?, ?, ?) "
            "ON CONFLICT (leaderboard_id, user_id, season) DO UPDATE SET score = excluded.score",
            {*board, exchange.userId, SeasonAt(exchange.now).index, after});
    } else {
        exchange.store.Execute(
            "INSERT INTO leaderboard_scores (leaderboard_id, user_id, score) VALUES (?, ?, ?) "
            "ON CONFLICT (leaderboard_id, user_id) DO UPDATE SET score = excluded.score",
            {*board, exchange.userId, after});
    }
    return Own(exchange, *board);
}

[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS leaderboard_scores (leaderboard_id INTEGER NOT NULL, user_id TEXT NOT NULL, "
    "score INTEGER NOT NULL, PRIMARY KEY (leaderboard_id, user_id));"
    "CREATE INDEX IF NOT EXISTS leaderboard_scores_by_score ON leaderboard_scores (leaderboard_id, score);"
    "CREATE TABLE IF NOT EXISTS league_board_scores (leaderboard_id INTEGER NOT NULL, user_id TEXT NOT NULL, "
    "season INTEGER NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (leaderboard_id, user_id, season));"
    "CREATE INDEX IF NOT EXISTS league_board_scores_by_score ON league_board_scores (leaderboard_id, season, score)");
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/leaderboard/get_board_ext", Access::Signed, Typed<GetBoard>},
    {Method::Post, "/proxy/api/v1/leaderboard/get_user", Access::Signed, Typed<GetUser>},
    {Method::Post, "/proxy/api/v1/leaderboard/{id}/score", Access::Signed, Typed<UpdateScore>},
});

}  // namespace
}  // namespace backend
