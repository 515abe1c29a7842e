/*
 * Turns plain arguments into request records and starts them through `_ops`, handing back the task
 * without waiting for it. Except for the health check, the methods run their start inside
 * `Guarded`, which logs an immediate failure with a text naming the action and throws it on. A
 * caller that awaits the call in one expression therefore meets early and late failures at the
 * same place, but only the early ones are logged here. One shared instance, made on first use,
 * serves the callers of `Instance`.
 */
#include "game/teams/TeamApi.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Static.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "TeamApi";

Static<std::unique_ptr<TeamApi>> instance;

/// Starts a request. What fails before it is on its way is logged with `what` and thrown on; the request's own
/// failures come later, through its task. `what` is given the failure's message.
template <class Start, class Describe>
auto Guarded(Start start, Describe what) {
    // The task is returned, not awaited, so this `try` is over before the reply arrives. It also
    // means `start` runs before the calling method returns, which is why the lambdas below may
    // capture parameters by reference.
    try {
        return start();
    } catch (const std::exception& error) {
        LogError(Tag, what(error.what()));
        // A bare `throw` keeps the exception's own type. `throw error` would copy it as a plain
        // `std::exception`, and handlers for a derived type would no longer match.
        throw;
    }
}

// Owns its text, since callers often pass a temporary joined from an id. `Prefix("Error leaving:
// ")` given "timeout" makes "Error leaving: timeout".
auto Prefix(std::string text) {
    return [text = std::move(text)](const std::string& message) { return text + message; };
}

}  // namespace

TeamApi& TeamApi::Instance() {
    // The first `*` reaches the pointer inside the `Static` holder; the second, below, reaches the
    // object.
    if (!*instance) *instance = std::make_unique<TeamApi>();
    return **instance;
}

TeamApi::Reply<Player> TeamApi::GetPlayerAsync() {
    return Guarded([&] { return _ops.GetPlayerAsync(); }, Prefix("Error getting my team: "));
}

TeamApi::Reply<TeamsListResponse> TeamApi::ListTeamsAsync(const std::string& searchTerm) {
    // An empty term asks for suggestions instead of a search. Only a truly empty string counts: a
    // single space is sent as a search. Both branches have to give the same task type for the
    // conditional to compile.
    return Guarded([&] { return searchTerm.empty() ? _ops.SuggestTeamsAsync() : _ops.SearchTeamsAsync(searchTerm); },
                   Prefix("Error listing teams: "));
}

TeamApi::Reply<TeamResponse> TeamApi::GetTeamAsync(const std::string& teamId) {
    return Guarded([&] { return _ops.GetTeamAsync(teamId); }, Prefix("Error getting team " + teamId + ": "));
}

TeamApi::Reply<TeamResponse> TeamApi::CreateTeamAsync(std::string name, std::optional<std::string> description,
                                                      int capacity, int requiredLevel, int teamType, int badge) {
    return Guarded(
        [&] {
            // Name and description are moved out of the parameters, so nothing after this may read
            // them; the failure text uses neither. The numbers are passed on unchecked.
            CreateTeamRequest request;
            request.Name = std::move(name);
            request.Description = std::move(description);
            request.Capacity = capacity;
            request.RequiredLevel = requiredLevel;
            request.TeamType = teamType;
            request.Badge = badge;
            return _ops.CreateTeamAsync(request);
        },
        Prefix("Error creating team: "));
}

TeamApi::Reply<TeamResponse> TeamApi::JoinTeamAsync(const std::string& teamId) {
    return Guarded(
        [&] {
            JoinTeamRequest request;
            request.TeamId = teamId;
            return _ops.JoinTeamAsync(request);
        },
        Prefix("Error joining team " + teamId + ": "));
}

TeamApi::Reply<TeamResponse> TeamApi::LeaveTeamAsync() {
    // The request names no team. The same goes for updating, promoting, demoting and kicking, so
    // the team id can't be chosen through these calls.
    return Guarded([&] { return _ops.LeaveTeamAsync(LeaveTeamRequest()); }, Prefix("Error leaving: "));
}

TeamApi::Reply<TeamResponse> TeamApi::UpdateTeamAsync(std::string name, int capacity, int requiredLevel, int teamType,
                                                      std::optional<std::string> description, int badge) {
    return Guarded(
        [&] {
            UpdateTeamRequest request;
            request.Name = std::move(name);
            request.Capacity = capacity;
            request.RequiredLevel = requiredLevel;
            request.TeamType = teamType;
            request.Description = std::move(description);
            request.Badge = badge;
            return _ops.UpdateTeamAsync(request);
        },
        Prefix("Error: "));
}

namespace {

// Works for any request type with a `TargetSocialId`; a type without that field fails to compile.
// The type is spelled out at each call because it can't be deduced from the argument.
template <class Request>
Request Targeting(std::string targetSocialId) {
    Request request;
    request.TargetSocialId = std::move(targetSocialId);
    return request;
}

}  // namespace

TeamApi::Reply<TeamResponse> TeamApi::PromoteMemberAsync(std::string targetSocialId) {
    return Guarded([&] { return _ops.PromoteMemberAsync(Targeting<PromoteMemberRequest>(std::move(targetSocialId))); },
                   Prefix("Error: "));
}

TeamApi::Reply<TeamResponse> TeamApi::DemoteMemberAsync(std::string targetSocialId) {
    return Guarded([&] { return _ops.DemoteMemberAsync(Targeting<DemoteMemberRequest>(std::move(targetSocialId))); },
                   Prefix("Error demoting member: "));
}

TeamApi::Reply<TeamResponse> TeamApi::KickMemberAsync(std::string targetSocialId) {
    // The id is moved away once the start runs, so a failure text that should name the member
    // would have to copy it beforehand.
    return Guarded([&] { return _ops.KickMemberAsync(Targeting<KickMemberRequest>(std::move(targetSocialId))); },
                   Prefix("Error kicking member: "));
}

TeamApi::Reply<JoinRequestsResponse> TeamApi::GetJoinRequestsAsync() {
    return Guarded([&] { return _ops.GetJoinRequestsAsync(JoinRequestsRequest()); },
                   Prefix("Error getting join requests: "));
}

TeamApi::Reply<PlayerJoinRequestsResponse> TeamApi::GetPlayerJoinRequestsAsync() {
    return Guarded([&] { return _ops.GetPlayerJoinRequestsAsync(PlayerJoinRequestsRequest()); },
                   Prefix("Error getting player join requests: "));
}

Task<> TeamApi::AcceptJoinRequestAsync(std::string targetSocialId) {
    return Guarded([&] { return _ops.AcceptJoinRequestAsync(Targeting<AcceptJoinRequest>(std::move(targetSocialId))); },
                   Prefix("Error accepting join request: "));
}

Task<> TeamApi::RejectJoinRequestAsync(std::string targetSocialId) {
    return Guarded([&] { return _ops.RejectJoinRequestAsync(Targeting<RejectJoinRequest>(std::move(targetSocialId))); },
                   Prefix("Error rejecting join request: "));
}

Task<> TeamApi::IncrementStat(int incrementValue, std::string statId) {
    return Guarded(
        [&] {
            IncrementStatRequest request;
            request.IncrementValue = incrementValue;
            request.StatId = std::move(statId);
            return _ops.IncrementStat(request);
        },
        Prefix("Error incrementing objective: "));
}

namespace {

// Shared by the team and player updates, which differ only in the `_ops` method that gets the
// request. `val` is passed on as given, and its effect depends on `op`.
UpdateStatRequest StatUpdate(std::string statMetaId, StatOp op, int64_t val) {
    UpdateStatRequest request;
    request.StatMetaId = std::move(statMetaId);
    request.Op = op;
    request.Val = val;
    return request;
}

// `limit` is not checked or clamped here, so zero and negative values go out as they are.
TopStatRequest TopStat(std::string statMetaId, int limit) {
    TopStatRequest request;
    request.StatMetaId = std::move(statMetaId);
    request.Limit = limit;
    return request;
}

}  // namespace

Task<> TeamApi::UpdateTeamStat(std::string statMetaId, StatOp op, int64_t val) {
    return Guarded([&] { return _ops.UpdateTeamStat(StatUpdate(std::move(statMetaId), op, val)); },
                   Prefix("Error updating team stat: "));
}

Task<> TeamApi::UpdatePlayerStat(std::string statMetaId, StatOp op, int64_t val) {
    return Guarded([&] { return _ops.UpdatePlayerStat(StatUpdate(std::move(statMetaId), op, val)); },
                   Prefix("Error updating player stat: "));
}

TeamApi::Reply<TeamTopStatResponse> TeamApi::GetTeamTopStatAsync(std::string statMetaId, int limit) {
    return Guarded([&] { return _ops.GetTeamTopStatAsync(TopStat(std::move(statMetaId), limit)); },
                   Prefix("Error getting team top stat: "));
}

TeamApi::Reply<PlayerTopStatResponse> TeamApi::GetPlayerTopStatAsync(std::string statMetaId, int limit) {
    return Guarded([&] { return _ops.GetPlayerTopStatAsync(TopStat(std::move(statMetaId), limit)); },
                   Prefix("Error getting player top stat: "));
}

// Does not use `Guarded`, because a check that can't even start counts as an unhealthy server
// instead of an error for the caller.
Task<bool> TeamApi::IsServerHealthyAsync() {
    try {
        return _ops.IsServerHealthyAsync();
    } catch (const std::exception& error) {
        LogError(Tag, std::string("Error checking server health: ") + error.what());
        // An already finished task, so awaiting it gives false at once. An error raised later
        // inside the task from `_ops` does not pass through here.
        return Task<bool>::FromResult(false);
    }
}

TeamApi::Reply<TeamCoopEventResponse> TeamApi::GetTeamCoopEventAsync(int coopEventId) {
    return Guarded(
        [&] {
            TeamCoopEventRequest request;
            request.CoopEventId = coopEventId;
            return _ops.GetTeamCoopEventAsync(request);
        },
        [&](const std::string& message) {
            // The text is put together only on failure, unlike the `Prefix` texts, which are built
            // on every call. The captured id is still alive, as `Guarded` calls this before the
            // method returns.
            return fmt::format("Error getting coop event {}: {}", coopEventId, message);
        });
}

Task<> TeamApi::IncrementTeamCoopEventAsync(int coopEventId, int score) {
    return Guarded(
        [&] {
            TeamCoopEventIncrementRequest request;
            request.CoopEventId = coopEventId;
            request.Score = score;
            return _ops.IncrementTeamCoopEventAsync(request);
        },
        [&](const std::string& message) {
            // Event 7 and score 3 with "timeout" give "Error incrementing Coop Event7 by 3:
            // timeout"; there is no space before the event's number, which matters when searching
            // logs.
            return fmt::format("Error incrementing Coop Event{} by {}: {}", coopEventId, score, message);
        });
}

Task<> TeamApi::SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId) {
    return Guarded(
        [&] {
            TeamCoopEventSetClaimedRequest request;
            request.CoopEventId = coopEventId;
            request.RewardId = rewardId;
            request.ScheduleId = scheduleId;
            return _ops.SetTeamCoopEventClaimedAsync(request);
        },
        [&](const std::string& message) {
            // The schedule is sent but not logged, so this line alone doesn't tell which schedule
            // a failed claim was for.
            return fmt::format("Error setting Coop Event{} reward {} claimed: {}", coopEventId, rewardId, message);
        });
}

TeamApi::Reply<TeamCoopEventResponse> TeamApi::CheckTeamCoopEventRewardsAsync() {
    return Guarded([&] { return _ops.CheckTeamCoopEventRewardsAsync(TeamCoopEventCheckRewardsRequest()); },
                   Prefix("Error checking rewards Coop Event: "));
}

TeamApi::Reply<TeamWarStateResponse> TeamApi::GetWarStateAsync(std::string teamWarId) {
    return Guarded(
        [&] {
            TeamWarRequest request;
            // A copy is enough here; the failure text took its own copy of the id before the start
            // ran.
            request.TeamWarId = teamWarId;
            return _ops.GetWarStateAsync(request);
        },
        Prefix("Error getting war state " + teamWarId + ": "));
}

TeamApi::Reply<TeamWarRankingResponse> TeamApi::GetWarRankingAsync(std::string teamWarId,
                                                                   std::optional<std::string> teamId) {
    return Guarded(
        [&] {
            TeamWarRankingRequest request;
            request.TeamWarId = teamWarId;
            // An absent team id stays absent in the request and is not replaced by the player's
            // own team. It can be moved, since the failure text names only the war.
            request.TeamId = std::move(teamId);
            return _ops.GetWarRankingAsync(request);
        },
        Prefix("Error getting war ranking " + teamWarId + ": "));
}

TeamApi::Reply<TeamWarRankingResponse> TeamApi::GetWarPhaseRankingAsync(std::string teamWarId, int phase,
                                                                        std::optional<std::string> teamId) {
    return Guarded(
        [&] {
            TeamWarPhaseRankingRequest request;
            // Has to stay a copy: the failure text below reads `teamWarId` after this lambda has
            // run, and a move could leave the logged id blank.
            request.TeamWarId = teamWarId;
            request.Phase = phase;
            request.TeamId = std::move(teamId);
            return _ops.GetWarPhaseRankingAsync(request);
        },
        [&](const std::string& message) {
            return fmt::format("Error getting war phase ranking {} phase {}: {}", teamWarId, phase, message);
        });
}

Task<> TeamApi::AddWarScoreAsync(std::string teamWarId, int64_t score, int phase) {
    return Guarded(
        [&] {
            TeamWarAddScoreRequest request;
            // Copied for the same reason as in the phase ranking, as the failure text names the
            // war again.
            request.TeamWarId = teamWarId;
            request.Score = score;
            request.Phase = phase;
            return _ops.AddWarScoreAsync(request);
        },
        [&](const std::string& message) {
            // The plus sign is fixed text: score 500 in phase 2 logs as "+500 (phase 2)", and a
            // score of -5 would log as "+-5".
            return fmt::format("Error adding war score {} +{} (phase {}): {}", teamWarId, score, phase, message);
        });
}

}  // namespace vintral
