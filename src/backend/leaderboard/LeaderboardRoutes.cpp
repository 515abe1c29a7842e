// Leaderboards without a schedule: a global board and the board of the player's country, each of the real players'
// scores and of about a hundred simulated players, whose scores rise day by day. Scores are set or added to.

#include <limits>

#include <fmt/format.h>

#include "backend/Routes.h"
#include "backend/simulated/SimulatedPlayers.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/core/Parse.h"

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

struct Entry {
    std::string player_name;
    std::string country;
    std::string social_id;
    std::string profile_picture;
    int status = 0;
    int badge = 0;
    int64_t score = 0;
    int server_id = 1;
    JSON_MEMBERS(player_name, country, social_id, profile_picture, status, badge, score, server_id)
};

struct Records {
    int64_t next = 0;
    std::vector<Entry> records;
    JSON_MEMBERS(next, records)
};

struct Board {
    std::string country;
    Records global;
    Records local;
    JSON_MEMBERS(country, global, local)
};

std::vector<Entry> Simulated(int64_t board, int64_t now) {
    const int64_t days = std::max<int64_t>(0, (now - SimulationStart) / (Calendar::TicksPerSecond * 86400));
    std::vector<Entry> entries;
    for (int index = 0; index < SimulatedCount; ++index) {
        simulated::Player player = simulated::Make(static_cast<uint64_t>(board), index, simulated::LeaderboardTag);
        entries.push_back({.player_name = std::move(player.name),
                           .country = std::move(player.country),
                           .social_id = std::move(player.socialId),
                           .profile_picture = std::move(player.profilePicture),
                           .badge = player.badge,
                           .score = static_cast<int64_t>(player.seed % 400) +
                                    static_cast<int64_t>(5 + (player.seed >> 16) % 30) * days});
    }
    return entries;
}

Entry FromRow(const Sql::Row& row) {
    return {.player_name = Sql::AsText(row.at(0)),
            .country = Sql::AsText(row.at(1)),
            .social_id = Sql::AsText(row.at(2)),
            .profile_picture = Sql::AsText(row.at(3)),
            .status = static_cast<int>(Sql::AsInt(row.at(4))),
            .badge = static_cast<int>(Sql::AsInt(row.at(5))),
            .score = Sql::AsInt(row.at(6)),
            .server_id = static_cast<int>(Sql::AsInt(row.at(7)))};
}

Entry Own(Exchange& exchange, int64_t board) {
    const auto rows = exchange.store.Query(
        "SELECT p.player_name, p.country, p.social_id, p.profile_picture, p.status, p.badge, COALESCE(s.score, 0), "
        "p.server_id FROM players p LEFT JOIN leaderboard_scores s ON s.user_id = p.user_id AND s.leaderboard_id = ? "
        "WHERE p.user_id = ?",
        {board, exchange.userId});
    if (rows.empty()) throw Refusal(404, UnknownPlayer, "There is no player of this user id");
    return FromRow(rows.front());
}

/// The best entries, highest first (ties by social id), and the player's own at the end when it is not among them.
Records Ranked(std::vector<Entry> entries, const Entry& own) {
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.social_id < b.social_id;
    });
    if (entries.size() > Shown) entries.resize(Shown);
    if (std::ranges::none_of(entries, [&](const Entry& entry) { return entry.social_id == own.social_id; })) {
        entries.push_back(own);
    }
    return {.records = std::move(entries)};
}

Board GetBoard(const BoardRequest& request, Exchange& exchange) {
    const Entry own = Own(exchange, request.leaderboard_id);
    std::vector<Entry> everyone = Simulated(request.leaderboard_id, exchange.now);
    for (const Sql::Row& row : exchange.store.Query(
             "SELECT p.player_name, p.country, p.social_id, p.profile_picture, p.status, p.badge, s.score, p.server_id "
             "FROM leaderboard_scores s JOIN players p ON p.user_id = s.user_id WHERE s.leaderboard_id = ? "
             "ORDER BY s.score DESC LIMIT ?",
             {request.leaderboard_id, static_cast<int64_t>(Shown)})) {
        everyone.push_back(FromRow(row));
    }
    std::vector<Entry> local;
    std::ranges::copy_if(everyone, std::back_inserter(local),
                         [&](const Entry& entry) { return entry.country == own.country; });
    return {.country = own.country, .global = Ranked(everyone, own), .local = Ranked(local, own)};
}

Entry GetUser(const BoardRequest& request, Exchange& exchange) {
    return Own(exchange, request.leaderboard_id);
}

Entry UpdateScore(const ScoreRequest& request, Exchange& exchange) {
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
        std::clamp<int64_t>(request.operation == "set" ? request.score : before + request.score, 0, Most);
    exchange.store.Execute(
        "INSERT INTO leaderboard_scores (leaderboard_id, user_id, score) VALUES (?, ?, ?) "
        "ON CONFLICT (leaderboard_id, user_id) DO UPDATE SET score = excluded.score",
        {*board, exchange.userId, after});
    return Own(exchange, *board);
}

[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS leaderboard_scores (leaderboard_id INTEGER NOT NULL, user_id TEXT NOT NULL, "
    "score INTEGER NOT NULL, PRIMARY KEY (leaderboard_id, user_id));"
    "CREATE INDEX IF NOT EXISTS leaderboard_scores_by_score ON leaderboard_scores (leaderboard_id, score)");
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/leaderboard/get_board_ext", Access::Signed, Typed<GetBoard>},
    {Method::Post, "/proxy/api/v1/leaderboard/get_user", Access::Signed, Typed<GetUser>},
    {Method::Post, "/proxy/api/v1/leaderboard/{id}/score", Access::Signed, Typed<UpdateScore>},
});

}  // namespace
}  // namespace backend
