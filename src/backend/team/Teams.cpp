/*
 * Reads teams, memberships and player data from the SQL store and builds the JSON records that
 * carry them; it writes nothing and keeps no state between calls. A signed user id leads to a
 * social id through SignedSocialId, and that to a team and role through RequireMembership.
 * TeamRecord builds one MemberRecord per member, which in turn draws on PlayerInfo and
 * PlayerStats. The functions that take an Exchange throw a Refusal when what they look for is
 * missing, while those that take the store answer with null, nullopt or an empty value and leave
 * the decision to the caller.
 */
#include "backend/team/Teams.h"

#include <fmt/format.h>

#include "backend/Limits.h"
#include "backend/Refusal.h"

namespace backend::teams {

using namespace engine;

[[noreturn]] void Refuse(int status, TeamError code, const std::string& message) {
    throw Refusal(status, static_cast<int>(code), message);
}

// A missing member is treated as an empty one, so both end in the same 400 with BadValue. The
// length is checked first, by CheckText.
std::string Required(const std::optional<std::string>& value, std::string_view member) {
    const std::string text = value.value_or("");
    CheckText(text, member, Limits::LongestName);
    if (text.empty()) Refuse(400, TeamError::BadValue, fmt::format("\"{}\" is empty", member));
    return text;
}

// Turns the null that TeamRecord gives for an unknown team into a 404, so callers always get a
// full record.
Json TeamReply(Exchange& exchange, std::string_view teamId) {
    Json team = TeamRecord(exchange.store, teamId, false);
    if (team.IsNull()) Refuse(404, TeamError::UnknownTeam, "There is no such team");
    return team;
}

std::string SignedSocialId(Exchange& exchange) {
    // An empty user id skips the query and meets the same refusal as a user without a player row.
    const std::optional<Sql::Value> socialId =
        exchange.userId.empty()
            ? std::nullopt
            : exchange.store.QueryValue("SELECT social_id FROM players WHERE user_id = ?", {exchange.userId});
    if (!socialId) {
        throw Refusal(400, static_cast<int>(TeamError::NoPlayer), "The signed user has no player record yet");
    }
    return Sql::AsText(*socialId);
}

std::optional<Membership> MembershipOf(Sql::Database& store, std::string_view socialId) {
    const auto rows =
        store.Query("SELECT team_id, role FROM team_members WHERE social_id = ?", {std::string(socialId)});
    if (rows.empty()) return std::nullopt;
    // Taking the first row relies on a player having at most one. The stored number is cast
    // without a check, so the numbers of Role must stay as they are in the table.
    return Membership{Sql::AsText(rows.front().at(0)), static_cast<Role>(Sql::AsInt(rows.front().at(1)))};
}

Membership RequireMembership(Exchange& exchange, std::string_view socialId) {
    std::optional<Membership> membership = MembershipOf(exchange.store, socialId);
    if (!membership) throw Refusal(409, static_cast<int>(TeamError::NotInTeam), "The player is in no team");
    return *membership;
}

Json PlayerInfo(Sql::Database& store, std::string_view socialId) {
    const auto rows = store.Query(
        "SELECT player_name, profile_picture, status, badge, country, level FROM players WHERE social_id = ?",
        {std::string(socialId)});
    Json info = Json::Object();
    // An unknown player gives an empty object, not null, so a member without a player row still
    // appears in the team.
    if (rows.empty()) return info;
    const Sql::Row& row = rows.front();
    // The positions follow the column order of the SELECT above; change both together. is_online
    // and last_seen are fixed values, not read from the store.
    return info.Set("player_name", Sql::AsText(row.at(0)))
        .Set("profile_picture", Sql::AsText(row.at(1)))
        .Set("status", Sql::AsInt(row.at(2)))
        .Set("badge", Sql::AsInt(row.at(3)))
        .Set("country", Sql::AsText(row.at(4)))
        .Set("level", Sql::AsInt(row.at(5)))
        .Set("is_online", false)
        .Set("last_seen", 0);
}

Json PlayerStats(Sql::Database& store, std::string_view socialId) {
    Json stats = Json::Array();
    for (const Sql::Row& row :
         store.Query("SELECT stat_meta_id, value FROM player_stats WHERE social_id = ? ORDER BY stat_meta_id",
                     {std::string(socialId)})) {
        stats.Add(Json::Object()
                      .Set("name", Sql::AsText(row.at(0)))
                      .Set("stat_meta_id", Sql::AsText(row.at(0)))
                      .Set("schedule_id", 0)
                      .Set("value", Sql::AsInt(row.at(1))));
    }
    return stats;
}

// Runs two queries for each call, so a team of 50 members costs 100 besides TeamRecord's own.
Json MemberRecord(Sql::Database& store, std::string_view socialId, std::string_view teamId, int role, int64_t score,
                  int64_t helps) {
    return Json::Object()
        .Set("helps", helps)
        .Set("player_info", PlayerInfo(store, socialId))
        .Set("role", role)
        .Set("score", score)
        .Set("score_2", 0)
        .Set("social_id", std::string(socialId))
        .Set("team_id", std::string(teamId))
        .Set("status", 0)
        .Set("stats", PlayerStats(store, socialId));
}

namespace {

// The stat id serves as both id and name. No goal, end date or earlier statistics are stored, so
// those go out as 0 or empty.
Json TeamObjectives(Sql::Database& store, const std::string& teamId) {
    Json current = Json::Array();
    for (const Sql::Row& row :
         store.Query("SELECT stat_meta_id, value FROM team_stats WHERE team_id = ? ORDER BY stat_meta_id", {teamId})) {
        current.Add(Json::Object()
                        .Set("id", Sql::AsText(row.at(0)))
                        .Set("name", Sql::AsText(row.at(0)))
                        .Set("description", "")
                        .Set("value", Sql::AsInt(row.at(1)))
                        .Set("goal", 0)
                        .Set("end_date", 0));
    }
    return Json::Object().Set("previous_stats", Json::Array()).Set("current_stats", std::move(current));
}

}  // namespace

Json TeamRecord(Sql::Database& store, std::string_view teamId, bool withRequests) {
    const std::string id(teamId);
    const auto rows = store.Query(
        "SELECT badge, capacity, description, name, required_level, team_type, country FROM teams WHERE team_id = ?",
        {id});
    if (rows.empty()) return Json();
    const Sql::Row& row = rows.front();
    Json members = Json::Array();
    // Role sorts downwards, so the leader (3) comes before co-leaders (2) and members (1); rowid
    // settles equal join times and keeps the order stable.
    for (const Sql::Row& member : store.Query("SELECT social_id, role, score, helps FROM team_members WHERE team_id = "
                                              "? ORDER BY role DESC, joined, rowid",
                                              {id})) {
        members.Add(MemberRecord(store, Sql::AsText(member.at(0)), id, static_cast<int>(Sql::AsInt(member.at(1))),
                                 Sql::AsInt(member.at(2)), Sql::AsInt(member.at(3))));
    }
    // Counted before the requests join the same array: 3 members and 2 requests give a size of 3
    // but 5 entries in team_members.
    const int64_t size = static_cast<int64_t>(members.Items().size());
    if (withRequests) {
        for (const Sql::Row& request :
             store.Query("SELECT social_id FROM team_requests WHERE team_id = ? ORDER BY asked, rowid", {id})) {
            members.Add(MemberRecord(store, Sql::AsText(request.at(0)), id, static_cast<int>(Role::Requested), 0, 0));
        }
    }
    // A description stored as NULL goes out as null, distinct from an empty text.
    return Json::Object()
        .Set("badge", Sql::AsInt(row.at(0)))
        .Set("capacity", Sql::AsInt(row.at(1)))
        .Set("description", std::holds_alternative<std::nullptr_t>(row.at(2)) ? Json() : Json(Sql::AsText(row.at(2))))
        .Set("name", Sql::AsText(row.at(3)))
        .Set("required_level", Sql::AsInt(row.at(4)))
        .Set("server_id", 1)
        .Set("size", size)
        .Set("team_id", id)
        .Set("team_members", std::move(members))
        .Set("team_type", Sql::AsInt(row.at(5)))
        .Set("online_count", 0)
        .Set("country", Sql::AsText(row.at(6)))
        .Set("team_stat", TeamObjectives(store, id));
}

// Null also results when the membership names a team that has no row.
Json PlayerTeam(Sql::Database& store, std::string_view socialId) {
    const std::optional<Membership> membership = MembershipOf(store, socialId);
    return membership ? TeamRecord(store, membership->teamId, false) : Json();
}

}  // namespace backend::teams
