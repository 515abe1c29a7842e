#pragma once

#include <string>

#include "services/publisher/OlvendEnvironment.h"

namespace vintral {

/// The environment that the social client picks its addresses by.
struct SocialConfig {
    explicit SocialConfig(OlvendSDK::OlvendEnvironment environment = OlvendSDK::OlvendEnvironment::Production)
        : olvendEnvironment(environment) {}
    OlvendSDK::OlvendEnvironment olvendEnvironment;
};

/// The three hosts of one environment, each a scheme and a host without a trailing slash.
struct SocialHosts {
    std::string api;
    std::string chat;
    std::string liveOps;
};

/// Every address of the social backend, built from one environment's hosts. The paths are the same in both tables.
struct SocialPaths {
    explicit SocialPaths(const SocialHosts& hosts);

    std::string Api, PlayerApi, PlayerEp, PlayerUp, GetPlayerWithSocialIDEp;
    std::string LeaderboardEp, PlayerScoreEp, BoardEp, EventGroupEp, UserEp;
    std::string TournamentEp, TournamentsAll, TournamentsMine, TournamentsResult, TournamentAddScoreEp,
        TournamentAddScoresEp, TournamentInit, TournamentGetBoardEp, TournamentJoinEp, TournamentClaimEp,
        TournamentRefreshEp, TournamentGetStatesEp, TournamentAddMatchEp, TournamentListMatchesEp;
    std::string HonorWallEp, HonorWallGrantEp, HealthCheckEp;
    std::string TeamEp, GetTeamsEp, SearchTeamsEp, GetTeamDetailEp, JoinTeamEp, CreateTeamEp, UpdateTeamEp, LeaveTeamEp,
        PromoteTeamMemberEp, DemoteTeamMemberEp, KickTeamMemberEp, AcceptJoinEp, RejectJoinEp, JoinRequestsEp,
        PlayerJoinRequestsEp;
    std::string ChatEp, IncrementStatEp, UpdateTeamStatEp, UpdatePlayerStatEp, TeamTopStatEp, PlayerTopStatEp;
    std::string GetInboxEp, InboxReadEp;
    std::string TeamCoopEventEp, TeamCoopEventIncrementEp, TeamCoopEventSetClaimedEp, TeamCoopEventCheckRewardsEp;
    std::string TeamWarEp, TeamWarStateEp, TeamWarRankingEp, TeamWarPhaseRankingEp, TeamWarAddScoreEp;
    std::string ReportURL;
};

/// The production and the development tables. Both are built when the hosts are set, and stay until the next set.
const SocialPaths& SocialConst();
const SocialPaths& SocialConstDev();

/// The launch gives both environments the backend's address, as ours serves them all.
void SetSocialHosts(const SocialHosts& production, const SocialHosts& development);
void SetSocialHosts(const std::string& backendUrl);

/// The table of an environment: production's for Production, development's for anything else.
const SocialPaths& SocialPathsFor(OlvendSDK::OlvendEnvironment environment);

/// "{socialId}" or "{id}" of a path replaced by the value, percent-encoded so that it stays one segment.
std::string FillPath(std::string path, std::string_view placeholder, std::string_view value);

}  // namespace vintral
