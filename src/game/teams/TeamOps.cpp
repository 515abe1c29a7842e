/*
 * Pairs each team operation with its endpoint and the type its reply is read as. Most methods pass
 * a filled record straight to MakeRequestAsync, which writes the body, posts it and settles a
 * task. Those without a result for the caller go through DropReplyAsync, which waits for the same
 * request and discards its record. The health check stands apart: it sends its own request and
 * turns failures into false. The detail functions supply the timeout and build the exception for a
 * refused request.
 */
#include "game/teams/TeamOps.h"

#include "engine/core/Object.h"
#include "engine/net/Http.h"
#include "services/publisher/MetaDataUtils.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::Log;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view HealthTag = "TEAM";
constexpr int DefaultTimeout = 30;
constexpr int DefaultHealthCheckTimeout = 5;

}  // namespace

namespace detail {

// Asked for on each request, so a changed setting applies from the next one on. Without a
// configured value the timeout is 30.
int TeamTimeout() {
    return OlvendSDK::RemoteConfig::GetInstance().GetInt("team_base_timeout", DefaultTimeout);
}

// Joins the backend's message and error code, read from the reply, with the raw status and body. A
// refusal with status 409 thus keeps 409 and its full text for the log, beside the code a caller
// can act on.
TeamOperationException TeamRequestRefused(const http::Response& raw) {
    const TournamentErrorResponse error = SocialUtils::GetTournamentErrorResponse(raw);
    return TeamOperationException(error.msg, error.error_code, raw.status, raw.body);
}

}  // namespace detail

TeamOps::Reply<Player> TeamOps::GetPlayerAsync() const {
    // The temporary record may end with this statement, because MakeRequestAsync writes it into
    // the body text before it returns.
    return MakeRequestAsync<Player>(Paths().PlayerEp, PlayerRequest());
}

TeamOps::Reply<TeamsListResponse> TeamOps::SuggestTeamsAsync() const {
    SuggestTeamsRequest request;
    // The level is read at the moment of the call, so suggestions asked for after a level-up use
    // the new one.
    request.Level = OlvendSDK::MetaDataUtils::GetInstance().GetCurrentLevel();
    return MakeRequestAsync<TeamsListResponse>(Paths().GetTeamsEp, request);
}

TeamOps::Reply<TeamsListResponse> TeamOps::SearchTeamsAsync(std::string searchTerm) const {
    SearchTeamsRequest request;
    // Sent as given: nothing here trims the term or treats an empty one specially. The choice
    // between suggesting and searching is made before this call.
    request.SearchTerm = std::move(searchTerm);
    return MakeRequestAsync<TeamsListResponse>(Paths().SearchTeamsEp, request);
}

TeamOps::Reply<TeamResponse> TeamOps::GetTeamAsync(std::string teamId) const {
    GetTeamRequest request;
    request.TeamId = std::move(teamId);
    return MakeRequestAsync<TeamResponse>(Paths().GetTeamDetailEp, request);
}

// The record is sent as the caller filled it. Its values are not checked here, so a bad one shows
// up as a failed task and not as a throw from this call.
TeamOps::Reply<TeamResponse> TeamOps::CreateTeamAsync(const CreateTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Paths().CreateTeamEp, request);
}

TeamOps::Reply<TeamResponse> TeamOps::JoinTeamAsync(const JoinTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Paths().JoinTeamEp, request);
}

TeamOps::Reply<TeamResponse> TeamOps::LeaveTeamAsync(const LeaveTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Paths().LeaveTeamEp, request);
}

TeamOps::Reply<TeamResponse> TeamOps::UpdateTeamAsync(const UpdateTeamRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Paths().UpdateTeamEp, request);
}

TeamOps::Reply<TeamResponse> TeamOps::PromoteMemberAsync(const PromoteMemberRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Paths().PromoteTeamMemberEp, request);
}

TeamOps::Reply<TeamResponse> TeamOps::DemoteMemberAsync(const DemoteMemberRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Paths().DemoteTeamMemberEp, request);
}

TeamOps::Reply<TeamResponse> TeamOps::KickMemberAsync(const KickMemberRequest& request) const {
    return MakeRequestAsync<TeamResponse>(Paths().KickTeamMemberEp, request);
}

TeamOps::Reply<JoinRequestsResponse> TeamOps::GetJoinRequestsAsync(const JoinRequestsRequest& request) const {
    return MakeRequestAsync<JoinRequestsResponse>(Paths().JoinRequestsEp, request);
}

TeamOps::Reply<PlayerJoinRequestsResponse> TeamOps::GetPlayerJoinRequestsAsync(
    const PlayerJoinRequestsRequest& request) const {
    return MakeRequestAsync<PlayerJoinRequestsResponse>(Paths().PlayerJoinRequestsEp, request);
}

// The result is dropped but the reply is still awaited, so a refusal reaches whoever awaits this
// task.
Task<> TeamOps::AcceptJoinRequestAsync(const AcceptJoinRequest& request) const {
    return DropReplyAsync<TeamResponse>(Paths().AcceptJoinEp, request);
}

Task<> TeamOps::RejectJoinRequestAsync(const RejectJoinRequest& request) const {
    return DropReplyAsync<TeamResponse>(Paths().RejectJoinEp, request);
}

Task<> TeamOps::IncrementStat(const IncrementStatRequest& request) const {
    return DropReplyAsync<TeamResponse>(Paths().IncrementStatEp, request);
}

// Takes the same record type as UpdatePlayerStat, so the endpoint alone decides whether the team's
// or the player's statistic changes.
Task<> TeamOps::UpdateTeamStat(const UpdateStatRequest& request) const {
    return DropReplyAsync<TeamResponse>(Paths().UpdateTeamStatEp, request);
}

Task<> TeamOps::UpdatePlayerStat(const UpdateStatRequest& request) const {
    return DropReplyAsync<TeamResponse>(Paths().UpdatePlayerStatEp, request);
}

TeamOps::Reply<TeamTopStatResponse> TeamOps::GetTeamTopStatAsync(const TopStatRequest& request) const {
    return MakeRequestAsync<TeamTopStatResponse>(Paths().TeamTopStatEp, request);
}

TeamOps::Reply<PlayerTopStatResponse> TeamOps::GetPlayerTopStatAsync(const TopStatRequest& request) const {
    return MakeRequestAsync<PlayerTopStatResponse>(Paths().PlayerTopStatEp, request);
}

// Not a coroutine: the try covers only building and sending the request. The outcome comes later
// through the callback, which has to settle the task itself.
Task<bool> TeamOps::IsServerHealthyAsync() const {
    try {
        http::Request request;
        request.url = Paths().HealthCheckEp;
        // Has its own setting and a shorter fallback, 5 seconds against 30 for the other requests,
        // so a dead server is noticed sooner.
        request.timeoutSeconds =
            OlvendSDK::RemoteConfig::GetInstance().GetInt("team_health_check_timeout", DefaultHealthCheckTimeout);
        CompletionSource<bool> source;
        // The callback's copy of the source completes the task returned below. The two have to
        // share one state, or the caller would wait forever.
        http::Send(AppOwner(), std::move(request), [source](const http::Response& response) mutable {
            if (response.Succeeded()) {
                Log(HealthTag, "Server is healthy: " + response.body);
                source.SetResult(true);
            } else {
                LogError(HealthTag, "Server health check failed: " + response.error);
                // A failed reply is a result here and not an error. Both branches must settle the
                // source, or the awaiting code would not resume.
                source.SetResult(false);
            }
        });
        return source.GetTask();
    } catch (const std::exception& error) {
        LogError(HealthTag, std::string("Health check exception: ") + error.what());
        // A failure before the request is under way becomes a finished task, so callers get false
        // here too and need no catch of their own.
        return Task<bool>::FromResult(false);
    }
}

TeamOps::Reply<TeamCoopEventResponse> TeamOps::GetTeamCoopEventAsync(const TeamCoopEventRequest& request) const {
    return MakeRequestAsync<TeamCoopEventResponse>(Paths().TeamCoopEventEp, request);
}

Task<> TeamOps::IncrementTeamCoopEventAsync(const TeamCoopEventIncrementRequest& request) const {
    return DropReplyAsync<TeamResponse>(Paths().TeamCoopEventIncrementEp, request);
}

Task<> TeamOps::SetTeamCoopEventClaimedAsync(const TeamCoopEventSetClaimedRequest& request) const {
    return DropReplyAsync<TeamResponse>(Paths().TeamCoopEventSetClaimedEp, request);
}

TeamOps::Reply<TeamCoopEventResponse> TeamOps::CheckTeamCoopEventRewardsAsync(
    const TeamCoopEventCheckRewardsRequest& request) const {
    return MakeRequestAsync<TeamCoopEventResponse>(Paths().TeamCoopEventCheckRewardsEp, request);
}

// The answer is the war's state, while the two ranking operations below share one ranking type and
// differ in endpoint and in the record they send.
TeamOps::Reply<TeamWarStateResponse> TeamOps::GetWarStateAsync(const TeamWarRequest& request) const {
    return MakeRequestAsync<TeamWarStateResponse>(Paths().TeamWarStateEp, request);
}

TeamOps::Reply<TeamWarRankingResponse> TeamOps::GetWarRankingAsync(const TeamWarRankingRequest& request) const {
    return MakeRequestAsync<TeamWarRankingResponse>(Paths().TeamWarRankingEp, request);
}

TeamOps::Reply<TeamWarRankingResponse> TeamOps::GetWarPhaseRankingAsync(
    const TeamWarPhaseRankingRequest& request) const {
    return MakeRequestAsync<TeamWarRankingResponse>(Paths().TeamWarPhaseRankingEp, request);
}

Task<> TeamOps::AddWarScoreAsync(const TeamWarAddScoreRequest& request) const {
    // This reply is read as a war state, unlike the other dropped replies, which are read as a
    // team.
    return DropReplyAsync<TeamWarStateResponse>(Paths().TeamWarAddScoreEp, request);
}

}  // namespace vintral
