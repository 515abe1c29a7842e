// Teams from a script: the own player acts through the game's team client, as the team chat would, and other
// players of the script's backend act through its routes, signed as the game signs. A player is "me" or the user id
// that a `team as` line made; a team is named by its name.

#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "backend/Backend.h"
#include "engine/json/Json.h"
#include "engine/net/Signature.h"
#include "engine/store/Sql.h"
#include "game/social/Social.h"
#include "game/teams/Team.h"
#include "game/teams/TeamManager.h"
#include "game/teams/TeamService.h"
#include "playtest/Command.h"
#include "playtest/Failure.h"
#include "playtest/commands/BackendCommands.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

constexpr const char* Me = "me";
constexpr double Patience = 10;

/// The game's own player on the backend, started once a script, as the social client starts.
void EnsureSocial(Playtest& play) {
    if (!play.IsRunning()) Fail("team commands come after `start`");
    ScriptBackend(play);
    if (Social::Instance().IsInitialized()) return;
    Social::Instance().Init(SocialConfig());
    play.Until(
        "the social client has the own player", [] { return Social::Instance().IsInitialized(); }, Patience);
}

/// Runs the task to its end; a failure fails the script with its message.
template <class T>
T Finish(Playtest& play, Task<T> task, std::string_view what) {
    play.Until(
        what, [&] { return task.IsDone(); }, Patience);
    if (task.IsFailed()) {
        try {
            std::rethrow_exception(task.Error());
        } catch (const std::exception& error) {
            Fail("{} failed: {}", what, error.what());
        }
    }
    if constexpr (!std::is_void_v<T>) return task.Result();
}

/// The social id of "me" or of a user id of the backend; a user id it has never seen gets a record.
std::string SocialIdOf(Playtest& play, const std::string& player);

Json Signed(Playtest& play, const std::string& userId, const std::string& path, Json body) {
    backend::Backend& server = ScriptBackend(play);
    const std::string text = body.Set("user_id", userId).Dump();
    const http::Response response =
        server.Handle({.method = http::Method::Post,
                       .url = "/proxy/api/v1" + path,
                       .headers = {{"GameID", server.GetSettings().gameId},
                                   {"Authorization", HmacSha256(server.GetSettings().gameSecret, text)}},
                       .body = text});
    if (response.status != 200) Fail("{} as {} was refused: {}", path, userId, response.body);
    return Json::Parse(response.body);
}

std::string SocialIdOf(Playtest& play, const std::string& player) {
    if (player == Me) return Social::Instance().GetPlayer().socialId;
    const Json record = Signed(play, player, "/player", Json::Object());
    if (record["player_name"].AsText().empty()) {
        Signed(play, player, "/player/save",
               Json::Object()
                   .Set("player_name", player)
                   .Set("profile_picture", "")
                   .Set("content", "")
                   .Set("status", 0)
                   .Set("badge", 0)
                   .Set("level", 0));
    }
    return record["social_id"].AsText();
}

/// "me", or the user id that the backend keeps for a social id.
std::string PlayerOf(Playtest& play, const std::string& socialId) {
    if (socialId == Social::Instance().GetPlayer().socialId) return Me;
    std::string userId = socialId;
    ScriptBackend(play).WithStore([&](Sql::Database& store) {
        if (const auto found = store.QueryValue("SELECT user_id FROM players WHERE social_id = ?", {socialId})) {
            userId = Sql::AsText(*found);
        }
    });
    return userId;
}

TeamType TypeArgument(Args& args) {
    return args.AtEnd() || args.Choice({"open", "closed"}) == 0 ? TeamType::OPEN : TeamType::CLOSED;
}

std::shared_ptr<Team> FindTeam(Playtest& play, const std::string& name) {
    for (const std::shared_ptr<Team>& team : Finish(play, TeamManager::Search(name), "the search")) {
        if (team->name == name) return team;
    }
    Fail("there is no team named {}", name);
}

std::shared_ptr<Team> OwnTeam(Playtest& play) {
    const std::string teamId = Finish(play, TeamManager::GetMyTeamId(), "the own team's id");
    if (teamId.empty()) Fail("the own player is in no team");
    return Finish(play, TeamManager::GetTeam(teamId), "the own team");
}

const std::array<std::string_view, 5> Actions{"promote", "demote", "kick", "accept", "reject"};

/// The own player's action on a member or applicant, through the service, so that a refusal fails the script.
void ActAsMe(Playtest& play, std::string_view action, const std::string& target) {
    const std::string socialId = SocialIdOf(play, target);
    const auto task = action == "promote"  ? TeamService::PromoteMemberAsync(socialId)
                      : action == "demote" ? TeamService::DemoteMemberAsync(socialId)
                      : action == "kick"   ? TeamService::KickMemberAsync(socialId)
                      : action == "accept" ? TeamService::AcceptJoinRequestAsync(socialId)
                                           : TeamService::RejectJoinRequestAsync(socialId);
    Finish(play, task, fmt::format("the {} of {}", action, target));
}

const Command create("team create", [](Playtest& play, Args& args) {
    EnsureSocial(play);
    const std::string name = args.Word();
    const TeamType type = TypeArgument(args);
    Finish(play, TeamManager::CreateTeam(name, 0, std::nullopt, type, 0), "the team's creation");
});

const Command join("team join", [](Playtest& play, Args& args) {
    EnsureSocial(play);
    const std::shared_ptr<Team> team = FindTeam(play, args.Word());
    Finish(play, TeamService::JoinTeamAsync(team->id), "the join");
});

const Command leave("team leave", [](Playtest& play, Args&) {
    EnsureSocial(play);
    Finish(play, TeamService::LeaveTeamAsync(), "the leave");
});

Command::Handler Acting(std::string_view action) {
    return [action](Playtest& play, Args& args) {
        EnsureSocial(play);
        ActAsMe(play, action, args.Word());
    };
}

const Command promote("team promote", Acting("promote"));
const Command demote("team demote", Acting("demote"));
const Command kick("team kick", Acting("kick"));
const Command accept("team accept", Acting("accept"));
const Command reject("team reject", Acting("reject"));

/// Another player of the backend: `team as USER create NAME [open|closed]`, `join NAME`, `leave`, or an action on a
/// player.
const Command as("team as", [](Playtest& play, Args& args) {
    EnsureSocial(play);
    const std::string userId = args.Word();
    if (userId == Me) Fail("`team as` is for another player; the own player's lines have no `as`");
    SocialIdOf(play, userId);
    const int what = args.Choice({"create", "join", "leave", "promote", "demote", "kick", "accept", "reject"});
    if (what == 0) {
        const std::string name = args.Word();
        const TeamType type = TypeArgument(args);
        Signed(play, userId, "/team/create",
               Json::Object()
                   .Set("badge", 0)
                   .Set("capacity", 0)
                   .Set("name", name)
                   .Set("required_level", 0)
                   .Set("team_type", static_cast<int>(type))
                   .Set("description", Json()));
    } else if (what == 1) {
        Signed(play, userId, "/team/join", Json::Object().Set("team_id", FindTeam(play, args.Word())->id));
    } else if (what == 2) {
        Signed(play, userId, "/team/leave", Json::Object());
    } else {
        const std::string_view action = Actions[what - 3];
        const std::string path = action == "promote"  ? "/team/promote_member"
                                 : action == "demote" ? "/team/demote_member"
                                 : action == "kick"   ? "/team/kick_member"
                                                      : "/team/" + std::string(action);
        Signed(play, userId, path, Json::Object().Set("target_social_id", SocialIdOf(play, args.Word())));
    }
});

constexpr std::array RoleNames{"requested", "member", "coleader", "leader"};

std::string RoleName(TeamMemberRole role) {
    const int value = static_cast<int>(role);
    return value >= 0 && value < static_cast<int>(RoleNames.size()) ? RoleNames[value] : "?";
}

/// `expect team PLAYER ROLE`: the player's entry in the own team, or `none` without one.
const Command expectRole("expect team", [](Playtest& play, Args& args) {
    EnsureSocial(play);
    const std::string player = args.Word();
    const std::string expected = args.Word();
    const std::string socialId = SocialIdOf(play, player);
    const std::shared_ptr<Team> team = OwnTeam(play);
    const auto entry = std::ranges::find_if(team->members, [&](const auto& member) { return member->id == socialId; });
    const std::string found = entry == team->members.end() ? "none" : RoleName((*entry)->role);
    if (found != expected) Fail("expected {} to be {} in the team, found {}", player, expected, found);
});

/// The own team: its name, its type and each entry, members and applicants, as "player role".
const Command print("print team", [](Playtest& play, Args&) {
    EnsureSocial(play);
    const std::shared_ptr<Team> team = OwnTeam(play);
    std::vector<std::string> entries;
    for (const std::shared_ptr<TeamMember>& member : team->members) {
        entries.push_back(fmt::format("{} {}", PlayerOf(play, member->id), RoleName(member->role)));
    }
    fmt::print("team {} ({}): {}\n", team->name, team->type == TeamType::OPEN ? "open" : "closed",
               fmt::join(entries, ", "));
});

}  // namespace
}  // namespace playtest
