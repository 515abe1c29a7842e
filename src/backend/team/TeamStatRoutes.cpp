// The teams' and the players' statistics, each a number that a route sets or adds to, with their top lists. A team's
// are its members' work, a player's their own.

#include <algorithm>

#include <fmt/format.h>

#include "backend/Routes.h"
#include "backend/team/Teams.h"
#include "engine/core/Saturating.h"

namespace backend::teams {
namespace {

using namespace engine;
using namespace engine::http;

// The largest limit a request may ask for; TopLimit refuses a higher one instead of lowering it.
constexpr int64_t LongestTopList = 100;

// Has no op, unlike StatUpdateRequest: the value is always added, and a negative one subtracts.
struct IncrementRequest {
    int incr_val = 0;
    std::optional<std::string> stat_meta_id;
    JSON_MEMBERS(incr_val, stat_meta_id)
};

struct StatUpdateRequest {
    std::optional<std::string> stat_meta_id;
    std::optional<std::string> op;
    int64_t val = 0;
    JSON_MEMBERS(stat_meta_id, op, val)
};

// A limit still at 0 is refused by TopLimit, so the caller has to state one.
struct TopStatRequest {
    std::optional<std::string> stat_meta_id;
    int limit = 0;
    JSON_MEMBERS(stat_meta_id, limit)
};

std::string StatId(const std::optional<std::string>& value) {
    return Required(value, "stat_meta_id");
}

/// Kept between 0 and the largest 32-bit number, as the client's member scores are.
constexpr int64_t LargestStat = 2'147'483'647;

// Reads the old value, works out the new one and writes it back, for teams and players alike. The
// table and the owner's column become part of the SQL text, as names cannot be bound, so they must
// be fixed names from the code; the ids are bound values.
void ChangeStat(Exchange& exchange, std::string_view table, std::string_view owner, const std::string& ownerId,
                const std::string& statId, bool isSet, int64_t value) {
    const std::string current = fmt::format("SELECT value FROM {} WHERE {} = ? AND stat_meta_id = ?", table, owner);
    // A statistic never written before counts as 0, so the first increment starts from there.
    const int64_t before = Sql::AsInt(exchange.store.QueryValue(current, {ownerId, statId}).value_or(int64_t{0}));
    // The sum saturates before it is clamped, because a 64-bit value from the request could
    // overflow a plain addition. Adding -25 to 10 gives -15 and is stored as 0; adding 10 to
    // 2147483640 is stored as 2147483647. A value that is set is clamped in the same way.
    const int64_t after = std::clamp<int64_t>(isSet ? value : SaturatingAdd(before, value), 0, LargestStat);
    // One statement serves the first write and the later ones. The conflict target has to match
    // the table's primary key, which is the owner's id with the statistic's id.
    exchange.store.Execute(fmt::format("INSERT INTO {0} ({1}, stat_meta_id, value) VALUES (?, ?, ?) ON CONFLICT "
                                       "({1}, stat_meta_id) DO UPDATE SET value = excluded.value",
                                       table, owner),
                           {ownerId, statId, after});
}

// An op that is missing equals neither word and is refused like an unknown one. Refuse does not
// return, so no value is needed after it.
bool IsSet(const std::optional<std::string>& op) {
    if (op == "set") return true;
    if (op == "incr") return false;
    Refuse(400, TeamError::BadValue, "\"op\" is \"incr\" or \"set\"");
}

// The statistic belongs to the team the player is in now, and it stays with that team when the
// player leaves.
Json IncrementTeamStat(const IncrementRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const Membership membership = RequireMembership(exchange, socialId);
    ChangeStat(exchange, "team_stats", "team_id", membership.teamId, StatId(request.stat_meta_id), false,
               request.incr_val);
    return TeamReply(exchange, membership.teamId);
}

Json UpdateTeamStat(const StatUpdateRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const Membership membership = RequireMembership(exchange, socialId);
    // The statistic's id and the op are worked out as arguments, before ChangeStat runs, so a
    // request refused for either has written nothing.
    ChangeStat(exchange, "team_stats", "team_id", membership.teamId, StatId(request.stat_meta_id), IsSet(request.op),
               request.val);
    return TeamReply(exchange, membership.teamId);
}

/// Answers the player's team, or an empty one for a player without a team, as the client reads and drops it.
Json UpdatePlayerStat(const StatUpdateRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    // Needs no membership, unlike the team's routes: the number is the player's own and survives
    // joining and leaving teams.
    ChangeStat(exchange, "player_stats", "social_id", socialId, StatId(request.stat_meta_id), IsSet(request.op),
               request.val);
    const Json team = PlayerTeam(exchange.store, socialId);
    return team.IsNull() ? Json::Object() : team;
}

// Refuses instead of clamping: 1 and 100 pass, 0 and 101 do not. The result is the 64-bit integer
// that the queries bind to LIMIT.
int64_t TopLimit(int limit) {
    if (limit < 1 || limit > LongestTopList) {
        Refuse(400, TeamError::BadValue, fmt::format("\"limit\" lies outside 1 to {}", LongestTopList));
    }
    return limit;
}

// The part that both top lists share; the caller adds the team or the player to it. The
// statistic's id serves as its name too, and the schedule and the dimension are the same in each
// entry.
Json TopEntry(const std::string& statId, int64_t value) {
    return Json::Object()
        .Set("name", statId)
        .Set("stat_meta_id", statId)
        .Set("schedule_id", 0)
        .Set("dimension", "global")
        .Set("value", value);
}

Json TeamTopStat(const TopStatRequest& request, Exchange& exchange) {
    SignedSocialId(exchange);
    const std::string statId = StatId(request.stat_meta_id);
    Json top = Json::Array();
    // Equal values are ordered by the team's id, so the list does not shuffle between requests.
    // Leave deletes the statistics of a team that ends, which keeps ended teams from taking up
    // places here.
    for (const Sql::Row& row : exchange.store.Query(
             "SELECT team_id, value FROM team_stats WHERE stat_meta_id = ? ORDER BY value DESC, team_id LIMIT ?",
             {statId, TopLimit(request.limit)})) {
        top.Add(TopEntry(statId, Sql::AsInt(row.at(1)))
                    .Set("team", TeamRecord(exchange.store, Sql::AsText(row.at(0)), false)));
    }
    return top;
}

Json PlayerTopStat(const TopStatRequest& request, Exchange& exchange) {
    SignedSocialId(exchange);
    const std::string statId = StatId(request.stat_meta_id);
    Json top = Json::Array();
    // The join leaves out statistics whose player has no row in players, and it does so before the
    // LIMIT, so they take no place in the list. The columns are read by position below, so a
    // change to their order must be made in both places.
    for (const Sql::Row& row : exchange.store.Query(
             "SELECT player_stats.social_id, value, player_name, profile_picture, status, badge, level, country "
             "FROM player_stats JOIN players ON players.social_id = player_stats.social_id WHERE stat_meta_id = ? "
             "ORDER BY value DESC, player_stats.social_id LIMIT ?",
             {statId, TopLimit(request.limit)})) {
        const std::string socialId = Sql::AsText(row.at(0));
        top.Add(TopEntry(statId, Sql::AsInt(row.at(1)))
                    .Set("player", Json::Object()
                                       .Set("player_name", Sql::AsText(row.at(2)))
                                       .Set("country", Sql::AsText(row.at(7)))
                                       .Set("social_id", socialId)
                                       .Set("profile_picture", Sql::AsText(row.at(3)))
                                       .Set("status", Sql::AsInt(row.at(4)))
                                       .Set("badge", Sql::AsInt(row.at(5)))
                                       .Set("level", Sql::AsInt(row.at(6)))
                                       .Set("team", PlayerTeam(exchange.store, socialId))
                                       .Set("stats", PlayerStats(exchange.store, socialId))));
    }
    return top;
}

// Each primary key is the conflict target of ChangeStat's insert and keeps one value for each
// owner and statistic. TeamRoutes.cpp also deletes from team_stats when a team ends.
[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS team_stats (team_id TEXT NOT NULL, stat_meta_id TEXT NOT NULL, value INTEGER NOT "
    "NULL, PRIMARY KEY (team_id, stat_meta_id));"
    "CREATE TABLE IF NOT EXISTS player_stats (social_id TEXT NOT NULL, stat_meta_id TEXT NOT NULL, value INTEGER NOT "
    "NULL, PRIMARY KEY (social_id, stat_meta_id))");

// Both team routes that write end in ChangeStat on team_stats: increment always adds, while
// update_stat lets the op decide.
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/team/stat/increment", Access::Signed, Typed<IncrementTeamStat>},
    {Method::Post, "/proxy/api/v1/team/update_stat", Access::Signed, Typed<UpdateTeamStat>},
    {Method::Post, "/proxy/api/v1/player/update_stat", Access::Signed, Typed<UpdatePlayerStat>},
    {Method::Post, "/proxy/api/v1/team/top_stat", Access::Signed, Typed<TeamTopStat>},
    {Method::Post, "/proxy/api/v1/player/top_stat", Access::Signed, Typed<PlayerTopStat>},
});

}  // namespace
}  // namespace backend::teams
