/*
 * Builds the social backend's addresses by joining fixed paths onto an environment's hosts, and
 * holds one table for production and one for development. SetSocialHosts rebuilds both, and the
 * accessors hand out references into them. Until hosts are set the tables rest on empty hosts, so
 * an address is a bare path such as "/proxy/api/v1/player". FillPath puts a value into the two
 * paths that carry a placeholder.
 */
#include "game/social/SocialConst.h"

#include <memory>

#include "engine/core/Encoding.h"
#include "engine/core/Static.h"

namespace vintral {

using namespace engine;

namespace {

struct Tables {
    SocialPaths production{SocialHosts{}};
    SocialPaths development{SocialHosts{}};
};

Static<Tables> tables;

/// The chat is a secure web socket on its host, whatever scheme the host was given in.
std::string SocketScheme(const std::string& host) {
    if (host.starts_with("https://")) return "wss://" + host.substr(8);
    if (host.starts_with("http://")) return "ws://" + host.substr(7);
    return host;
}

}  // namespace

// The order of the assignments matters: Api first, then each group's base such as TeamEp, then the
// paths that append to it. A base moved below its users would still be empty when they read it,
// and they would lose their host without an error.
SocialPaths::SocialPaths(const SocialHosts& hosts) {
    Api = hosts.api + "/proxy/api/v1";
    PlayerApi = Api + "/player";
    PlayerEp = PlayerApi;
    PlayerUp = PlayerApi + "/save";
    GetPlayerWithSocialIDEp = PlayerApi + "/{socialId}/detail";
    LeaderboardEp = Api + "/leaderboard";
    PlayerScoreEp = LeaderboardEp + "/{id}/score";
    BoardEp = LeaderboardEp + "/get_board_ext";
    EventGroupEp = LeaderboardEp + "/get_group";
    UserEp = LeaderboardEp + "/get_user";
    TournamentEp = Api + "/tournament";
    TournamentsAll = TournamentEp + "/all";
    TournamentsMine = TournamentEp + "/mine";
    TournamentsResult = TournamentEp + "/result";
    TournamentAddScoreEp = TournamentEp + "/score";
    TournamentAddScoresEp = TournamentEp + "/scores";
    TournamentInit = TournamentEp + "/init";
    TournamentGetBoardEp = TournamentEp + "/get_board";
    TournamentJoinEp = TournamentEp + "/join";
    TournamentClaimEp = TournamentEp + "/result/claim";
    TournamentRefreshEp = TournamentEp + "/refresh";
    TournamentGetStatesEp = TournamentEp + "/states";
    TournamentAddMatchEp = TournamentEp + "/add_match";
    TournamentListMatchesEp = TournamentEp + "/list_matches";
    HonorWallEp = Api + "/honorwall";
    HonorWallGrantEp = HonorWallEp + "/grant";
    HealthCheckEp = hosts.api;
    TeamEp = Api + "/team";
    GetTeamsEp = TeamEp + "/suggest";
    SearchTeamsEp = TeamEp + "/search";
    GetTeamDetailEp = TeamEp + "/detail";
    JoinTeamEp = TeamEp + "/join";
    CreateTeamEp = TeamEp + "/create";
    UpdateTeamEp = TeamEp + "/update";
    LeaveTeamEp = TeamEp + "/leave";
    PromoteTeamMemberEp = TeamEp + "/promote_member";
    DemoteTeamMemberEp = TeamEp + "/demote_member";
    KickTeamMemberEp = TeamEp + "/kick_member";
    AcceptJoinEp = TeamEp + "/accept";
    RejectJoinEp = TeamEp + "/reject";
    JoinRequestsEp = TeamEp + "/join_requests";
    PlayerJoinRequestsEp = TeamEp + "/player_join_requests";
    ChatEp = SocketScheme(hosts.chat) + "/chat_server/api/v1";
    IncrementStatEp = TeamEp + "/stat/increment";
    UpdateTeamStatEp = TeamEp + "/update_stat";
    UpdatePlayerStatEp = PlayerApi + "/update_stat";
    TeamTopStatEp = TeamEp + "/top_stat";
    PlayerTopStatEp = PlayerApi + "/top_stat";
    GetInboxEp = Api + "/inbox/get";
    InboxReadEp = Api + "/inbox/mark_as_read";
    TeamCoopEventEp = Api + "/team_coop_event";
    TeamCoopEventIncrementEp = TeamCoopEventEp + "/increment";
    TeamCoopEventSetClaimedEp = TeamCoopEventEp + "/set_claimed";
    TeamCoopEventCheckRewardsEp = TeamCoopEventEp + "/check_rewards";
    TeamWarEp = Api + "/team_war";
    TeamWarStateEp = TeamWarEp + "/state";
    TeamWarRankingEp = TeamWarEp + "/ranking";
    TeamWarPhaseRankingEp = TeamWarEp + "/phase_ranking";
    TeamWarAddScoreEp = TeamWarEp + "/add_score";
    ReportURL = hosts.liveOps + "/social";
}

const SocialPaths& SocialConst() {
    return tables->production;
}

const SocialPaths& SocialConstDev() {
    return tables->development;
}

// Assigns over the existing tables, so a view into one of the old strings must not be kept across
// this call.
void SetSocialHosts(const SocialHosts& production, const SocialHosts& development) {
    tables->production = SocialPaths(production);
    tables->development = SocialPaths(development);
}

// One address stands in for all three hosts of both environments, so the choice of environment
// then makes no difference to the addresses.
void SetSocialHosts(const std::string& backendUrl) {
    const SocialHosts hosts{.api = backendUrl, .chat = backendUrl, .liveOps = backendUrl};
    SetSocialHosts(hosts, hosts);
}

const SocialPaths& SocialPathsFor(OlvendSDK::OlvendEnvironment environment) {
    return environment == OlvendSDK::OlvendEnvironment::Production ? SocialConst() : SocialConstDev();
}

// Works on its own copy, so the table's entry keeps its placeholder for the next call. Only the
// first match is replaced: "/leaderboard/{id}/score" with "{id}" and "7" gives
// "/leaderboard/7/score". A path without the placeholder is returned as it came.
std::string FillPath(std::string path, std::string_view placeholder, std::string_view value) {
    const size_t at = path.find(placeholder);
    if (at != std::string::npos) path.replace(at, placeholder.size(), PercentEncodePath(value));
    return path;
}

}  // namespace vintral
