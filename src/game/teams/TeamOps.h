/*
 * Holds the shared request path of the team operations as templates over the reply and request
 * types. MakeRequestAsync reads the timeout and writes the body first, then starts the post and
 * returns a task that one of three handlers settles later. DropReplyAsync builds on it for
 * operations whose callers need only success or failure. The named methods choose the endpoint and
 * types, keep no state between calls and can therefore be const.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/social/GenericResponseOps.h"
#include "game/social/Player.h"
#include "game/teams/model/CoopEventResponses.h"
#include "game/teams/model/PlayerTopStat.h"
#include "game/teams/model/TeamRequests.h"
#include "game/teams/model/TeamResponses.h"
#include "game/teams/model/WarResponses.h"

namespace vintral {

/// One operation a team endpoint: a signed POST of the record, and the reply's record, or nothing for an empty body.
/// Every failure is a TeamOperationException, with the backend's code, status and body when it refused.
class TeamOps : public GenericResponseOps {
public:
    // Has three outcomes: a record, an empty optional for a success without data, and an exception
    // on await. Test the optional before reading it, even after a success.
    template <class T>
    using Reply = engine::Task<std::optional<T>>;

    Reply<Player> GetPlayerAsync() const;
    Reply<TeamsListResponse> SuggestTeamsAsync() const;
    Reply<TeamsListResponse> SearchTeamsAsync(std::string searchTerm) const;
    Reply<TeamResponse> GetTeamAsync(std::string teamId) const;
    Reply<TeamResponse> CreateTeamAsync(const CreateTeamRequest& request) const;
    Reply<TeamResponse> JoinTeamAsync(const JoinTeamRequest& request) const;
    Reply<TeamResponse> LeaveTeamAsync(const LeaveTeamRequest& request) const;
    Reply<TeamResponse> UpdateTeamAsync(const UpdateTeamRequest& request) const;
    Reply<TeamResponse> PromoteMemberAsync(const PromoteMemberRequest& request) const;
    Reply<TeamResponse> DemoteMemberAsync(const DemoteMemberRequest& request) const;
    Reply<TeamResponse> KickMemberAsync(const KickMemberRequest& request) const;
    Reply<JoinRequestsResponse> GetJoinRequestsAsync(const JoinRequestsRequest& request) const;
    Reply<PlayerJoinRequestsResponse> GetPlayerJoinRequestsAsync(const PlayerJoinRequestsRequest& request) const;
    // The replies of these are read as a team and dropped.
    engine::Task<> AcceptJoinRequestAsync(const AcceptJoinRequest& request) const;
    engine::Task<> RejectJoinRequestAsync(const RejectJoinRequest& request) const;
    engine::Task<> IncrementStat(const IncrementStatRequest& request) const;
    engine::Task<> UpdateTeamStat(const UpdateStatRequest& request) const;
    engine::Task<> UpdatePlayerStat(const UpdateStatRequest& request) const;
    Reply<TeamTopStatResponse> GetTeamTopStatAsync(const TopStatRequest& request) const;
    Reply<PlayerTopStatResponse> GetPlayerTopStatAsync(const TopStatRequest& request) const;
    /// A plain GET of the backend's host; never fails, a failure is false.
    engine::Task<bool> IsServerHealthyAsync() const;

    Reply<TeamCoopEventResponse> GetTeamCoopEventAsync(const TeamCoopEventRequest& request) const;
    engine::Task<> IncrementTeamCoopEventAsync(const TeamCoopEventIncrementRequest& request) const;
    engine::Task<> SetTeamCoopEventClaimedAsync(const TeamCoopEventSetClaimedRequest& request) const;
    Reply<TeamCoopEventResponse> CheckTeamCoopEventRewardsAsync(const TeamCoopEventCheckRewardsRequest& request) const;

    Reply<TeamWarStateResponse> GetWarStateAsync(const TeamWarRequest& request) const;
    Reply<TeamWarRankingResponse> GetWarRankingAsync(const TeamWarRankingRequest& request) const;
    Reply<TeamWarRankingResponse> GetWarPhaseRankingAsync(const TeamWarPhaseRankingRequest& request) const;
    engine::Task<> AddWarScoreAsync(const TeamWarAddScoreRequest& request) const;

    /// What every POST above shares. A record that cannot be written fails at once, and nothing is sent.
    template <class T, class Request>
    Reply<T> MakeRequestAsync(std::string url, const Request& data) const;

private:
    // Private because it hides the reply's type: an operation picks T to match its endpoint, and
    // its callers see a plain task.
    template <class T, class Request>
    engine::Task<> DropReplyAsync(std::string url, const Request& data) const;
};

namespace detail {
// These two are declared ahead of the templates, which call them, and defined in the source file,
// so the configuration and error parsing stay out of this header.
TeamOperationException TeamRequestRefused(const engine::http::Response& raw);
int TeamTimeout();
}  // namespace detail

// Deliberately not a coroutine: data is read before the function returns, so the caller's record
// need not live until the reply. The body text made from it is what travels on.
template <class T, class Request>
TeamOps::Reply<T> TeamOps::MakeRequestAsync(std::string url, const Request& data) const {
    std::string body;
    int timeout = 0;
    try {
        timeout = detail::TeamTimeout();
        body = PrepareBodyJson(data);
    } catch (...) {
        // Hands over what was thrown, unchanged, as a failed task. The caller then meets early and
        // late failures in the same place, at the await.
        return Reply<T>::FromError(std::current_exception());
    }
    // Each handler below holds a copy of this source, and the copies settle the one task that is
    // returned.
    engine::CompletionSource<std::optional<T>> source;
    auto onReply = [source](const OlvendSDK::GenericResponse<T>& reply) mutable {
        // Only these two codes are a success. A 200 without data gives an empty optional, while a
        // 204 that arrives here ends as an error with the reply's message.
        if (reply.responseCode == 200 || reply.responseCode == 201) {
            source.SetResult(reply.data);
        } else {
            source.SetError(TeamOperationException(reply.errorMessage));
        }
    };
    // For failures known only by a text. The exception gets no status, code or body from here,
    // unlike the one for a refused request below.
    auto onError = [source](const std::string& error) mutable { source.SetError(TeamOperationException(error)); };
    // Gets the raw reply, so the exception can carry the backend's own code and body and not just
    // a message.
    auto onFailedReply = [source](const engine::http::Response& raw) mutable {
        source.SetError(detail::TeamRequestRefused(raw));
    };
    // onError is given twice, to the post and to Start, so a failure reported by either one
    // reaches the task. The url and body are moved away and must not be used after this.
    Start(OlvendSDK::GenericNetworkManager<T>().PostWithResponseSocial(std::move(url), std::move(body), onReply,
                                                                       onError, timeout, false, onFailedReply),
          onError);
    return source.GetTask();
}

// A coroutine that takes data by reference: the record has to be alive when the body runs up to
// the await, where it is written out.
template <class T, class Request>
engine::Task<> TeamOps::DropReplyAsync(std::string url, const Request& data) const {
    // Awaiting here, and not just starting the request, is what brings a refusal to the caller.
    // The optional is ignored, so an empty reply counts as success.
    co_await MakeRequestAsync<T>(std::move(url), data);
}

}  // namespace vintral
