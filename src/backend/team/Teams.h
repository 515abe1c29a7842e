#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Exchange.h"
#include "engine/json/Json.h"
#include "engine/store/Sql.h"

// The teams' records, which the team routes write and the players' records, the co-operative events, the wars and
// the chat's team channels read. A player belongs to one team at most.
namespace backend::teams {

/// The roles as the client numbers them; 0 is a join request.
enum class Role { Requested = 0, Member = 1, CoLeader = 2, Leader = 3 };

/// The team's error codes, beside their HTTP status.
enum class TeamError {
    NoPlayer = 2200,
    UnknownTeam = 2201,
    AlreadyInTeam = 2202,
    NotInTeam = 2203,
    NotAllowed = 2204,
    TeamFull = 2205,
    LevelTooLow = 2206,
    UnknownMember = 2207,
    UnknownRequest = 2208,
    BadValue = 2209,
};

struct Membership {
    std::string teamId;
    Role role = Role::Member;
};

/// Refuses the request with that HTTP status and the team's error code.
[[noreturn]] void Refuse(int status, TeamError code, const std::string& message);
/// The text of a member that the request must hold, not empty and no longer than a name.
std::string Required(const std::optional<std::string>& value, std::string_view member);
/// The team's record, without its join requests; refuses a team that does not exist.
engine::Json TeamReply(Exchange& exchange, std::string_view teamId);

/// The social id that the players' records give the signed body's user id. Refuses a user without a record.
std::string SignedSocialId(Exchange& exchange);
std::optional<Membership> MembershipOf(engine::Sql::Database& store, std::string_view socialId);
/// The signed player's membership; refuses one who has no team.
Membership RequireMembership(Exchange& exchange, std::string_view socialId);

/// A team as the client reads it, its members first in order of role and arrival; with `withRequests` its open join
/// requests follow as members of role 0. Null for a team that does not exist.
engine::Json TeamRecord(engine::Sql::Database& store, std::string_view teamId, bool withRequests);
/// One member or applicant: the membership, or the request, with the player's public data and statistics.
engine::Json MemberRecord(engine::Sql::Database& store, std::string_view socialId, std::string_view teamId, int role,
                          int64_t score, int64_t helps);
/// The public data of a player, as team records carry it.
engine::Json PlayerInfo(engine::Sql::Database& store, std::string_view socialId);
/// A player's statistics, as the player and member records carry them.
engine::Json PlayerStats(engine::Sql::Database& store, std::string_view socialId);
/// The team of a player's record: its team with the members, or null without one.
engine::Json PlayerTeam(engine::Sql::Database& store, std::string_view socialId);

}  // namespace backend::teams
