// The teams: creating, finding, joining and leaving them, the members' roles and the join requests, each checked
// against the signed player's own membership and role; their statistics are TeamStatRoutes.cpp's. What changes a
// team is told on its chat channel, and a player who is kicked or accepted hears it on their own.

#include <random>

#include <fmt/format.h>

#include "backend/Limits.h"
#include "backend/Routes.h"
#include "backend/team/TeamMessages.h"
#include "backend/team/Teams.h"

namespace backend::teams {
namespace {

using namespace engine;
using namespace engine::http;

/// The capacity of a team created without one, and the largest that any team may have.
constexpr int64_t LargestCapacity = 50;
// Twelve digits of sixteen values each make 2^48 possible ids, so Create seldom has to draw a
// second one.
constexpr size_t TeamIdDigits = 12;
// Sent as the LIMIT of Suggest's query, so it counts teams after the filtering and the ordering.
constexpr int64_t SuggestedTeams = 20;
constexpr int64_t FoundTeams = 50;

struct TeamIdRequest {
    std::optional<std::string> team_id;
    JSON_MEMBERS(team_id)
};

struct TargetRequest {
    std::optional<std::string> target_social_id;
    JSON_MEMBERS(target_social_id)
};

// The level is the one the request states. Join reads the level in the players table instead, so a
// team suggested here can still turn the player away.
struct SuggestRequest {
    int64_t level = 0;
    JSON_MEMBERS(level)
};

struct SearchRequest {
    std::optional<std::string> search;
    JSON_MEMBERS(search)
};

/// The members of a creation and of an update.
struct SettingsRequest {
    int badge = 0;
    // 0 is read by CheckSettings as LargestCapacity, in a creation and in an update alike.
    int capacity = 0;
    std::optional<std::string> name;
    int required_level = 0;
    int team_type = 0;
    std::optional<std::string> description;
    JSON_MEMBERS(badge, capacity, name, required_level, team_type, description)
};

// The digit count divides the generator's range evenly, so the remainder favours no digit. Nothing
// here checks that the id is free; Create does that.
std::string NewTeamId() {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::random_device device;
    std::string id;
    for (size_t digit = 0; digit < TeamIdDigits; ++digit) id += Digits[device() % Digits.size()];
    return id;
}

// The settings after checking, widened to the 64-bit integers that the statements bind. The
// capacity here is the real one, never the 0 of a request.
struct Settings {
    int64_t badge = 0;
    int64_t capacity = 0;
    std::string name;
    int64_t requiredLevel = 0;
    int64_t teamType = 0;
    /// Null stays null, so that the team says it has no description.
    Sql::Value description;
};

// Create and Update share these checks, so a team cannot be changed into one that could not have
// been created. The result is a full set of settings: Update writes every one of them, so a member
// still at its default overwrites what the team had.
Settings CheckSettings(const SettingsRequest& request) {
    Settings settings{.badge = request.badge,
                      .capacity = request.capacity == 0 ? LargestCapacity : request.capacity,
                      .name = Required(request.name, "name"),
                      .requiredLevel = request.required_level,
                      .teamType = request.team_type};
    // Only a description that was given is checked and copied; otherwise the value stays null,
    // which the nullable column accepts.
    if (request.description) {
        CheckText(*request.description, "description", Limits::LongestText);
        settings.description = *request.description;
    }
    // Comes after the default is filled in: a request's 0 has become 50 and passes, while -1 and
    // 51 are refused.
    if (settings.capacity < 1 || settings.capacity > LargestCapacity) {
        Refuse(400, TeamError::BadValue, fmt::format("\"capacity\" lies outside 1 to {}", LargestCapacity));
    }
    // Join reads these values: 0 lets players in directly, 1 makes them ask first.
    if (settings.teamType != 0 && settings.teamType != 1) Refuse(400, TeamError::BadValue, "\"team_type\" is 0 or 1");
    if (settings.requiredLevel < 0 || settings.badge < 0) {
        Refuse(400, TeamError::BadValue, "\"required_level\" and \"badge\" are not negative");
    }
    return settings;
}

// COUNT(*) gives a row even when nothing matches, so the value is there for any id, and an unknown
// team counts 0.
int64_t CountMembers(Exchange& exchange, const std::string& teamId) {
    return Sql::AsInt(
        exchange.store.QueryValue("SELECT COUNT(*) FROM team_members WHERE team_id = ?", {teamId}).value());
}

// The primary key of team_members already limits a player to one row. Asking first turns a second
// membership into a 409 answer instead of a failed insert.
void RequireNoTeam(Exchange& exchange, const std::string& socialId) {
    if (MembershipOf(exchange.store, socialId)) Refuse(409, TeamError::AlreadyInTeam, "The player is in a team");
}

// The one place that inserts a membership, used by Create, Join and Accept. Callers must have made
// sure that the player has no team and, for an existing team, that there is room.
void AddMember(Exchange& exchange, const std::string& teamId, const std::string& socialId, Role role) {
    exchange.store.Execute(
        "INSERT INTO team_members (social_id, team_id, role, score, helps, joined) VALUES (?, ?, ?, 0, 0, ?)",
        {socialId, teamId, static_cast<int64_t>(role), exchange.now});
    // Drops the player's requests to all teams, not just to this one. Left behind, they would
    // still be listed to other teams' leaders, who could only get a refusal on accepting them.
    exchange.store.Execute("DELETE FROM team_requests WHERE social_id = ?", {socialId});
}

// The player's id alone finds the row, since a player has at most one membership. That also means
// the team is not checked here: callers must already know that the player belongs to the right
// one.
void SetRole(Exchange& exchange, const std::string& socialId, Role role) {
    exchange.store.Execute("UPDATE team_members SET role = ? WHERE social_id = ?",
                           {static_cast<int64_t>(role), socialId});
}

// Sends the change that SetRole has made; it writes no role itself. The caller passes the old
// role, because after SetRole the table no longer holds it.
void TellRoleChange(Exchange& exchange, const std::string& teamId, const std::string& actor, const std::string& target,
                    Role from, Role to) {
    Json data = ActionData(exchange.store, actor, target);
    data.Set("team_id", teamId).Set("old_role", static_cast<int>(from)).Set("new_role", static_cast<int>(to));
    // When a leader has left, the lead passes on without an actor. The message then needs a
    // sender, so the heir is used, while the actor's members in the data stay null.
    PostTeamMessage(exchange, TeamChannel(teamId), actor.empty() ? target : actor, "member_role_updated", data);
}

/// The membership of the player acted upon, who must be in the actor's team.
Membership RequireTeammate(Exchange& exchange, const std::string& teamId, const std::string& target) {
    std::optional<Membership> membership = MembershipOf(exchange.store, target);
    // The test for no membership has to come first, as the second half reads it. A player of
    // another team gets the same answer as one without a team.
    if (!membership || membership->teamId != teamId) {
        Refuse(404, TeamError::UnknownMember, "The target is not a member of the team");
    }
    return *membership;
}

// Kick uses this test too, and then compares the two roles as well.
bool MayAnswerRequests(Role role) {
    return role == Role::Leader || role == Role::CoLeader;
}

// The routes.

Json Create(const SettingsRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const Settings settings = CheckSettings(request);
    // All checks precede the first write, so a refused creation leaves no team without members
    // behind.
    RequireNoTeam(exchange, socialId);
    // Draws again until no team has the id, which is the primary key of teams.
    std::string teamId = NewTeamId();
    while (exchange.store.QueryValue("SELECT 1 FROM teams WHERE team_id = ?", {teamId})) teamId = NewTeamId();
    // The team takes its founder's country. A founder without a row in players still needs some
    // text here, since the column does not allow null.
    const std::string country = Sql::AsText(
        exchange.store.QueryValue("SELECT country FROM players WHERE social_id = ?", {socialId}).value_or(""));
    exchange.store.Execute(
        "INSERT INTO teams (team_id, name, description, badge, capacity, required_level, team_type, country, "
        "created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {teamId, settings.name, settings.description, settings.badge, settings.capacity, settings.requiredLevel,
         settings.teamType, country, exchange.now});
    // The founder is the first member and the leader, which the later changes rely on: Promote and
    // Leave pass the lead on but never create it anew. AddMember also drops requests the founder
    // had open with other teams.
    AddMember(exchange, teamId, socialId, Role::Leader);
    return TeamReply(exchange, teamId);
}

// Replaces all the settings at once; the team's id, country and creation time stay as Create wrote
// them.
Json Update(const SettingsRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const Settings settings = CheckSettings(request);
    const Membership membership = RequireMembership(exchange, socialId);
    if (membership.role != Role::Leader) Refuse(403, TeamError::NotAllowed, "Only the leader changes the team");
    // A capacity equal to the size is allowed: with 10 members, 10 passes and leaves the team
    // full, while 9 is refused. Nobody is removed to make a smaller capacity fit.
    if (settings.capacity < CountMembers(exchange, membership.teamId)) {
        Refuse(400, TeamError::BadValue, "\"capacity\" is below the team's size");
    }
    exchange.store.Execute(
        "UPDATE teams SET name = ?, description = ?, badge = ?, capacity = ?, required_level = ?, team_type = ? "
        "WHERE team_id = ?",
        {settings.name, settings.description, settings.badge, settings.capacity, settings.requiredLevel,
         settings.teamType, membership.teamId});
    return TeamReply(exchange, membership.teamId);
}

// Any team may be asked for, not just the player's own. A null record means that the id is unknown
// and becomes a 404.
Json Detail(const TeamIdRequest& request, Exchange& exchange) {
    const std::string teamId = Required(request.team_id, "team_id");
    Json team = TeamRecord(exchange.store, teamId, true);
    if (team.IsNull()) Refuse(404, TeamError::UnknownTeam, "There is no such team");
    return team;
}

// The rows must have the team's id as their first column. Their order is kept, and each row costs
// a TeamRecord call, so the callers' LIMIT also bounds the work done here.
Json TeamList(const std::vector<Sql::Row>& rows, Exchange& exchange) {
    Json teams = Json::Array();
    for (const Sql::Row& row : rows) teams.Add(TeamRecord(exchange.store, Sql::AsText(row.at(0)), false));
    return teams;
}

Json Suggest(const SuggestRequest& request, Exchange& exchange) {
    SignedSocialId(exchange);
    // Offers teams with room whose required level is met, the fullest first, then the oldest, then
    // by id so that the order is stable. The LEFT JOIN keeps a team without member rows, and
    // COUNT(social_id) skips the null that the join gives it, so it counts 0 and not 1. With a
    // capacity of 50, a team of 49 is listed before one of 20, and a team of 50 is left out.
    return TeamList(
        exchange.store.Query("SELECT teams.team_id FROM teams LEFT JOIN team_members ON team_members.team_id = "
                             "teams.team_id WHERE required_level <= ? GROUP BY teams.team_id HAVING COUNT(social_id) < "
                             "capacity ORDER BY COUNT(social_id) DESC, created, teams.team_id LIMIT ?",
                             {request.level, SuggestedTeams}),
        exchange);
}

/// The term stands for itself: its wildcards are escaped, and it is a bound value.
std::string LikePattern(std::string_view term) {
    // The outer wildcards let the term match anywhere in a name. For example, 50%_a becomes
    // %50\%\_a%, and an empty term becomes %%, which matches every name.
    std::string pattern = "%";
    for (const char letter : term) {
        // The backslash is escaped as well, because it is the escape character that Search names
        // in its query; a lone one would change the meaning of the letter after it.
        if (letter == '%' || letter == '_' || letter == '\\') pattern += '\\';
        pattern += letter;
    }
    return pattern + "%";
}

// Lists teams by name whatever their type, level or free room, unlike Suggest; Join makes those
// checks later.
Json Search(const SearchRequest& request, Exchange& exchange) {
    SignedSocialId(exchange);
    const std::string term = request.search.value_or("");
    CheckText(term, "search", Limits::LongestName);
    // The doubled backslash in the literal reaches the database as a single character, which is
    // what ESCAPE takes. The id breaks ties between teams of the same name, so the LIMIT cuts at
    // the same place each time.
    return TeamList(exchange.store.Query("SELECT team_id FROM teams WHERE name LIKE ? ESCAPE '\\' ORDER BY name, "
                                         "team_id LIMIT ?",
                                         {LikePattern(term), FoundTeams}),
                    exchange);
}

/// An open team takes the player at once; a closed one keeps the request for its leaders.
Json Join(const TeamIdRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const std::string teamId = Required(request.team_id, "team_id");
    // Holds for closed teams too: a player who has a team cannot even ask to join another.
    RequireNoTeam(exchange, socialId);
    const auto rows =
        exchange.store.Query("SELECT capacity, required_level, team_type FROM teams WHERE team_id = ?", {teamId});
    if (rows.empty()) Refuse(404, TeamError::UnknownTeam, "There is no such team");
    // The stored level decides. A player without a row in players counts as level 0 and so fits
    // only teams that require 0.
    const int64_t level = Sql::AsInt(
        exchange.store.QueryValue("SELECT level FROM players WHERE social_id = ?", {socialId}).value_or(int64_t{0}));
    if (level < Sql::AsInt(rows.front().at(1))) Refuse(403, TeamError::LevelTooLow, "The player's level is too low");
    // A full team takes no requests either, since this comes before the team's type is looked at.
    // With a capacity of 50, the fiftieth player passes at a count of 49 and the next one is
    // refused.
    if (CountMembers(exchange, teamId) >= Sql::AsInt(rows.front().at(0))) {
        Refuse(409, TeamError::TeamFull, "The team is full");
    }
    // Type 0 is the open team. For the other type, a request that is already there is left as it
    // is: asking twice keeps the first time, sends no second message and gives the same answer.
    if (Sql::AsInt(rows.front().at(2)) == 0) {
        AddMember(exchange, teamId, socialId, Role::Member);
        // Accept sends this type of message as well, with the leader who accepted as the actor.
        // Here nobody did, so the empty actor makes those members null.
        PostTeamMessage(exchange, TeamChannel(teamId), socialId, "join_accept",
                        ActionData(exchange.store, "", socialId));
    } else if (!exchange.store.QueryValue("SELECT 1 FROM team_requests WHERE team_id = ? AND social_id = ?",
                                          {teamId, socialId})) {
        // The time orders the leaders' and the player's lists of requests. The primary key over
        // both ids would refuse a second row, which is why the branch looks for one first.
        exchange.store.Execute("INSERT INTO team_requests (team_id, social_id, asked) VALUES (?, ?, ?)",
                               {teamId, socialId, exchange.now});
        const Json asker = PlayerInfo(exchange.store, socialId);
        PostTeamMessage(exchange, TeamChannel(teamId), socialId, "join_request",
                        Json::Object()
                            .Set("social_id", socialId)
                            .Set("player_name", asker["player_name"].AsText())
                            .Set("profile_picture", asker["profile_picture"].AsText()));
    }
    return TeamReply(exchange, teamId);
}

/// A leader who leaves hands the team to the co-leader, or else the member, who has been in it longest; the last
/// member to leave ends the team.
Json Leave(const NoMembers&, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const Membership membership = RequireMembership(exchange, socialId);
    // Has to be read before the deletes: if the last member leaves, the team's rows are gone and
    // this is the only answer left to give. In other cases it is dropped for a fresh one.
    const Json before = TeamReply(exchange, membership.teamId);
    exchange.store.Execute("DELETE FROM team_members WHERE social_id = ?", {socialId});
    // Runs after the delete, so the player who leaves cannot be their own heir. Higher roles come
    // first, then the earliest to join, and rowid settles equal times: a co-leader who joined at
    // 300 goes before a member who joined at 100. This needs the role numbers to rise from member
    // to co-leader to leader.
    const auto heirs = exchange.store.Query(
        "SELECT social_id, role FROM team_members WHERE team_id = ? ORDER BY role DESC, joined, rowid LIMIT 1",
        {membership.teamId});
    const Json left = PlayerInfo(exchange.store, socialId);
    PostTeamMessage(exchange, TeamChannel(membership.teamId), socialId, "member_left",
                    Json::Object()
                        .Set("social_id", socialId)
                        .Set("player_name", left["player_name"].AsText())
                        .Set("profile_picture", left["profile_picture"].AsText())
                        .Set("team_id", membership.teamId));
    exchange.Depart(socialId, TeamChannel(membership.teamId));
    // No one is left. The tables have no foreign keys that would clear the dependent rows, so the
    // requests and the statistics are deleted here along with the team. The table team_stats is
    // created in TeamStatRoutes.cpp.
    if (heirs.empty()) {
        exchange.store.Execute("DELETE FROM team_requests WHERE team_id = ?", {membership.teamId});
        exchange.store.Execute("DELETE FROM team_stats WHERE team_id = ?", {membership.teamId});
        exchange.store.Execute("DELETE FROM teams WHERE team_id = ?", {membership.teamId});
        return before;
    }
    // When someone other than the leader leaves, the row found is just a remaining member and no
    // role changes.
    if (membership.role == Role::Leader) {
        const std::string heir = Sql::AsText(heirs.front().at(0));
        // The heir's role from before the change, read from the row already fetched, as the
        // message must state it after SetRole has overwritten it.
        const Role from = static_cast<Role>(Sql::AsInt(heirs.front().at(1)));
        SetRole(exchange, heir, Role::Leader);
        TellRoleChange(exchange, membership.teamId, "", heir, from, Role::Leader);
    }
    return TeamReply(exchange, membership.teamId);
}

/// The leader makes a member a co-leader, or hands a co-leader the lead and becomes a co-leader.
Json Promote(const TargetRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const std::string target = Required(request.target_social_id, "target_social_id");
    const Membership actor = RequireMembership(exchange, socialId);
    if (actor.role != Role::Leader) Refuse(403, TeamError::NotAllowed, "Only the leader promotes");
    const Membership member = RequireTeammate(exchange, actor.teamId, target);
    // A member rises one step at a time: the first promotion makes them a co-leader, and only a
    // second one hands them the lead.
    if (member.role == Role::Member) {
        SetRole(exchange, target, Role::CoLeader);
        TellRoleChange(exchange, actor.teamId, socialId, target, Role::Member, Role::CoLeader);
    } else if (member.role == Role::CoLeader) {
        // The two updates belong together. With only the first the team would have two leaders,
        // and with only the second none, so that nobody could promote, demote or update it.
        SetRole(exchange, target, Role::Leader);
        SetRole(exchange, socialId, Role::CoLeader);
        TellRoleChange(exchange, actor.teamId, socialId, target, Role::CoLeader, Role::Leader);
        // Two players have changed roles, and a message carries one change, so the old leader's
        // step down is sent separately, with the leader as both actor and target.
        TellRoleChange(exchange, actor.teamId, socialId, socialId, Role::Leader, Role::CoLeader);
    } else {
        // Reached when leaders name themselves, which RequireTeammate allows since they are in
        // their own team.
        Refuse(403, TeamError::NotAllowed, "The leader cannot be promoted");
    }
    return TeamReply(exchange, actor.teamId);
}

// Undoes the first step of Promote. Leaders cannot demote themselves, because their own role is
// not that of a co-leader; they hand the lead over or leave.
Json Demote(const TargetRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const std::string target = Required(request.target_social_id, "target_social_id");
    const Membership actor = RequireMembership(exchange, socialId);
    if (actor.role != Role::Leader) Refuse(403, TeamError::NotAllowed, "Only the leader demotes");
    const Membership member = RequireTeammate(exchange, actor.teamId, target);
    if (member.role != Role::CoLeader) Refuse(403, TeamError::NotAllowed, "Only a co-leader can be demoted");
    SetRole(exchange, target, Role::Member);
    TellRoleChange(exchange, actor.teamId, socialId, target, Role::CoLeader, Role::Member);
    return TeamReply(exchange, actor.teamId);
}

/// The leader may remove anyone else; a co-leader only members.
Json Kick(const TargetRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const std::string target = Required(request.target_social_id, "target_social_id");
    const Membership actor = RequireMembership(exchange, socialId);
    if (!MayAnswerRequests(actor.role)) Refuse(403, TeamError::NotAllowed, "Only the leaders remove members");
    // The comparison of roles below would refuse this too, as the roles are equal; asking here
    // gives the fitting message.
    if (target == socialId) Refuse(403, TeamError::NotAllowed, "A player leaves rather than removes themselves");
    const Membership member = RequireTeammate(exchange, actor.teamId, target);
    // Relies on the roles' numeric order. A leader may remove a co-leader or a member; a co-leader
    // may remove a member but neither another co-leader nor the leader.
    if (member.role >= actor.role) Refuse(403, TeamError::NotAllowed, "The target's role is not below the actor's");
    const Json data = ActionData(exchange.store, socialId, target);
    exchange.store.Execute("DELETE FROM team_members WHERE social_id = ?", {target});
    // The same data goes out twice and is kept once for each channel: for the team, and for the
    // removed player on their own.
    PostTeamMessage(exchange, TeamChannel(actor.teamId), socialId, "kick", data);
    PostTeamMessage(exchange, PlayerChannel(target), socialId, "kick", data);
    exchange.Depart(target, TeamChannel(actor.teamId));
    return TeamReply(exchange, actor.teamId);
}

/// The leader's or a co-leader's team, for answering its join requests.
Membership RequireRequestAnswerer(Exchange& exchange, const std::string& socialId) {
    // The team comes from the actor's own membership and never from the request, so leaders can
    // only answer for the team they are in.
    const Membership actor = RequireMembership(exchange, socialId);
    if (!MayAnswerRequests(actor.role)) Refuse(403, TeamError::NotAllowed, "Only the leaders answer join requests");
    return actor;
}

// Looks for the pair of team and player, so a request that the player made to another team does
// not count.
void RequireRequest(Exchange& exchange, const std::string& teamId, const std::string& target) {
    if (!exchange.store.QueryValue("SELECT 1 FROM team_requests WHERE team_id = ? AND social_id = ?",
                                   {teamId, target})) {
        Refuse(404, TeamError::UnknownRequest, "The player has not asked to join the team");
    }
}

Json Accept(const TargetRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const std::string target = Required(request.target_social_id, "target_social_id");
    const Membership actor = RequireRequestAnswerer(exchange, socialId);
    RequireRequest(exchange, actor.teamId, target);
    // AddMember clears requests when a player joins, so this is a second guard; a membership found
    // here would otherwise make the insert fail on its primary key.
    if (MembershipOf(exchange.store, target)) Refuse(409, TeamError::AlreadyInTeam, "The player is in a team");
    const int64_t capacity =
        Sql::AsInt(exchange.store.QueryValue("SELECT capacity FROM teams WHERE team_id = ?", {actor.teamId}).value());
    // Join compared the size when the player asked, but the team may have filled up or had its
    // capacity lowered since, so it is compared again.
    if (CountMembers(exchange, actor.teamId) >= capacity) Refuse(409, TeamError::TeamFull, "The team is full");
    // Also deletes the request just answered, so there is no separate delete as in Reject.
    AddMember(exchange, actor.teamId, target, Role::Member);
    const Json data = ActionData(exchange.store, socialId, target);
    PostTeamMessage(exchange, TeamChannel(actor.teamId), socialId, "join_accept", data);
    PostTeamMessage(exchange, PlayerChannel(target), socialId, "join_accept", data);
    return TeamReply(exchange, actor.teamId);
}

// Removes only the request to this team; those to other teams stay open. As the row is gone, the
// player may ask again through Join. The refusal is told on the team's channel alone, not on the
// player's own.
Json Reject(const TargetRequest& request, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const std::string target = Required(request.target_social_id, "target_social_id");
    const Membership actor = RequireRequestAnswerer(exchange, socialId);
    RequireRequest(exchange, actor.teamId, target);
    exchange.store.Execute("DELETE FROM team_requests WHERE team_id = ? AND social_id = ?", {actor.teamId, target});
    PostTeamMessage(exchange, TeamChannel(actor.teamId), socialId, "join_reject",
                    ActionData(exchange.store, socialId, target));
    return TeamReply(exchange, actor.teamId);
}

// The open requests to the actor's team, the oldest first, with rowid settling equal times.
// Without any the answer is an empty array.
Json JoinRequests(const NoMembers&, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    const Membership actor = RequireRequestAnswerer(exchange, socialId);
    Json requests = Json::Array();
    for (const Sql::Row& row : exchange.store.Query(
             "SELECT social_id FROM team_requests WHERE team_id = ? ORDER BY asked, rowid", {actor.teamId})) {
        // Players who ask are written in the same form as members. The role Requested marks them
        // in the answer only: the roles written to team_members here are member, co-leader and
        // leader.
        requests.Add(MemberRecord(exchange.store, Sql::AsText(row.at(0)), actor.teamId,
                                  static_cast<int>(Role::Requested), 0, 0));
    }
    return requests;
}

// The same list from the player's side: one record for each team asked, all with the player's own
// id. It needs no membership, since joining a team clears the requests.
Json PlayerJoinRequests(const NoMembers&, Exchange& exchange) {
    const std::string socialId = SignedSocialId(exchange);
    Json requests = Json::Array();
    for (const Sql::Row& row : exchange.store.Query(
             "SELECT team_id FROM team_requests WHERE social_id = ? ORDER BY asked, rowid", {socialId})) {
        requests.Add(
            MemberRecord(exchange.store, socialId, Sql::AsText(row.at(0)), static_cast<int>(Role::Requested), 0, 0));
    }
    return requests;
}

// Runs while the program's globals are initialised. The keys carry rules that the routes rely on:
// one membership for a player, and one request for each pair of team and player. As members are
// keyed by player, counting a team or finding its heir goes through the index on team_id.
[[maybe_unused]] const bool tables = AddTables(
    "CREATE TABLE IF NOT EXISTS teams (team_id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT, "
    "badge INTEGER NOT NULL, capacity INTEGER NOT NULL, required_level INTEGER NOT NULL, team_type INTEGER NOT NULL, "
    "country TEXT NOT NULL, created INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS team_members (social_id TEXT PRIMARY KEY, team_id TEXT NOT NULL, role INTEGER NOT "
    "NULL, score INTEGER NOT NULL, helps INTEGER NOT NULL, joined INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS team_members_by_team ON team_members (team_id);"
    "CREATE TABLE IF NOT EXISTS team_requests (team_id TEXT NOT NULL, social_id TEXT NOT NULL, asked INTEGER NOT "
    "NULL, PRIMARY KEY (team_id, social_id))");

// Typed wraps each handler, whose first parameter names the request's type; routes without a
// request's members take NoMembers. All of these ask for signed access.
[[maybe_unused]] const bool added = AddRoutes({
    {Method::Post, "/proxy/api/v1/team/suggest", Access::Signed, Typed<Suggest>},
    {Method::Post, "/proxy/api/v1/team/search", Access::Signed, Typed<Search>},
    {Method::Post, "/proxy/api/v1/team/detail", Access::Signed, Typed<Detail>},
    {Method::Post, "/proxy/api/v1/team/create", Access::Signed, Typed<Create>},
    {Method::Post, "/proxy/api/v1/team/update", Access::Signed, Typed<Update>},
    {Method::Post, "/proxy/api/v1/team/join", Access::Signed, Typed<Join>},
    {Method::Post, "/proxy/api/v1/team/leave", Access::Signed, Typed<Leave>},
    {Method::Post, "/proxy/api/v1/team/promote_member", Access::Signed, Typed<Promote>},
    {Method::Post, "/proxy/api/v1/team/demote_member", Access::Signed, Typed<Demote>},
    {Method::Post, "/proxy/api/v1/team/kick_member", Access::Signed, Typed<Kick>},
    {Method::Post, "/proxy/api/v1/team/accept", Access::Signed, Typed<Accept>},
    {Method::Post, "/proxy/api/v1/team/reject", Access::Signed, Typed<Reject>},
    {Method::Post, "/proxy/api/v1/team/join_requests", Access::Signed, Typed<JoinRequests>},
    {Method::Post, "/proxy/api/v1/team/player_join_requests", Access::Signed, Typed<PlayerJoinRequests>},
});

}  // namespace
}  // namespace backend::teams
