/*
 * Carries out team operations against the backend and gives their failures one shape, and holds
 * the team's events. All but two operations pass a callable to Wrapped, which awaits it, logs what
 * goes wrong and throws a TeamOperationException with the cause inside; the team id lookup and the
 * health check log and return a fallback value instead. Request and Dropped build that callable
 * for plain calls, and lambdas do so where the reply needs shaping. The events sit in one shared
 * object, and joining an open team or leaving one raises its event inside the wrapped call, after
 * the backend has replied. Turning a response into a Team is synchronous and needs no request.
 */
#include "game/teams/TeamService.h"

#include <functional>

#include <fmt/format.h>

#include "engine/core/Static.h"
#include "game/teams/Team.h"
#include "game/teams/TeamApi.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "TeamService";

// The handler lists behind the accessors below. The first three raise without an argument; the
// other three hand each handler a shared pointer to the chat message.
struct Events {
    HandlerList<> teamJoined;
    HandlerList<> playerKicked;
    HandlerList<> dispose;
    HandlerList<std::shared_ptr<JoinAcceptMessage>> memberJoined;
    HandlerList<std::shared_ptr<MemberLeftMessage>> memberLeft;
    HandlerList<std::shared_ptr<MemberRoleUpdatedMessage>> memberRoleUpdated;
};

// One instance serves the whole program, so a handler added through an accessor is found by
// whichever trigger or operation raises that event later.
Static<Events> events;

// An exception_ptr cannot be inspected directly, so the failure is rethrown and caught here to
// reach its text. The text is returned as a copy, because what() points into the exception object.
// Anything not derived from std::exception has no text to read and yields the fixed one. The
// pointer must not be null: rethrowing a null one is undefined behaviour.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

// Tests the type by rethrowing, as MessageOf does, so exceptions derived from
// TeamOperationException match too. The failure itself is left as it was, and Wrapped can still
// rethrow it afterwards.
bool IsTeamOperationFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TeamOperationException&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// Which failures an operation lets through as the request layer made them, with the backend's code and status.
enum class Passes { Nothing, TeamOperationFailures };

/// The log line of a failure, from the failure's message.
using LogLine = std::function<std::string(const std::string& message)>;

/// Awaits `call`, which requests and shapes the reply. A failure is logged, as `logLine` words its message, and
/// becomes a TeamOperationException of `message` that holds it.
template <class T, class Call>
Task<T> Wrapped(Call call, LogLine logLine, std::string message, Passes passes = Passes::Nothing) {
    // Set only in the handler below. Both successful paths return from inside the try block, so
    // the code after it runs for failures alone and can rely on this being non-null.
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await call();
            co_return;
        } else {
            // The callable is a by-value parameter and so lives in this coroutine's frame until
            // the await is over. The lambdas passed in depend on that: some are coroutines
            // themselves and read their captures through the closure object after they resume.
            co_return co_await call();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Must come before the logging: a failure let through here reaches the caller as the very same
    // exception, with no log line and no second wrapping. With Passes::Nothing even a
    // TeamOperationException is logged and becomes the inner cause of a new one.
    if (passes == Passes::TeamOperationFailures && IsTeamOperationFailure(failure)) std::rethrow_exception(failure);
    // The log gets the detailed text of the cause, while the exception's own message is the
    // operation's fixed wording. The cause stays reachable through the pointer stored with it.
    LogError(Tag, logLine(MessageOf(failure)));
    throw TeamOperationException(message, failure);
}

/// The same, logging `logText` followed by the failure's message.
template <class T, class Call>
Task<T> Wrapped(Call call, std::string logText, std::string message, Passes passes = Passes::Nothing) {
    // Not a coroutine: it hands back the other overload's task. A string literal argument selects
    // this overload because it cannot be called and so does not convert to LogLine. The prefix is
    // copied into the lambda since it is needed only if the request fails, long after this
    // function has returned.
    return Wrapped<T>(std::move(call), LogLine([logText](const std::string& failure) { return logText + failure; }),
                      std::move(message), passes);
}

/// The request of one operation of the request layer, as a call that Wrapped awaits.
template <class Method, class... Args>
auto Request(Method method, Args... args) {
    // The arguments are copied into the closure, so they outlive the operation that built it.
    // Calling it moves them out, which is why the lambda is mutable and good for one call only;
    // Wrapped calls it exactly once. TeamApi::Instance() is looked up at that call, not when the
    // closure is built.
    return [method, args...]() mutable { return (TeamApi::Instance().*method)(std::move(args)...); };
}

}  // namespace

// The accessors return a reference to the stored list, so the same function serves for adding a
// handler, removing it and raising the event.
HandlerList<>& TeamService::OnTeamJoined() {
    return events->teamJoined;
}
HandlerList<>& TeamService::OnPlayerKicked() {
    return events->playerKicked;
}
HandlerList<>& TeamService::OnDispose() {
    return events->dispose;
}
HandlerList<std::shared_ptr<JoinAcceptMessage>>& TeamService::OnMemberJoined() {
    return events->memberJoined;
}
HandlerList<std::shared_ptr<MemberLeftMessage>>& TeamService::OnMemberLeft() {
    return events->memberLeft;
}
HandlerList<std::shared_ptr<MemberRoleUpdatedMessage>>& TeamService::OnMemberRoleUpdated() {
    return events->memberRoleUpdated;
}

void TeamService::TriggerTeamJoined() {
    OnTeamJoined().Raise();
}

void TeamService::TriggerPlayerKicked() {
    OnPlayerKicked().Raise();
}

// Raises the same event that LeaveTeamAsync raises after a confirmed leave, so handlers cannot
// tell the two causes apart.
void TeamService::TriggerDispose() {
    OnDispose().Raise();
}

void TeamService::TriggerMemberJoined(const std::shared_ptr<JoinAcceptMessage>& message) {
    if (message) OnMemberJoined().Raise(message);
}

void TeamService::TriggerMemberLeft(const std::shared_ptr<MemberLeftMessage>& message) {
    if (message) OnMemberLeft().Raise(message);
}

void TeamService::TriggerMemberRoleUpdated(const std::shared_ptr<MemberRoleUpdatedMessage>& message) {
    if (message) OnMemberRoleUpdated().Raise(message);
}

namespace {

// Replaces the whole list with newly made members instead of matching old against new. A shared
// pointer to a former member taken elsewhere stays valid but is no longer part of the team and
// gets no further updates.
void FillMembers(const TeamResponse& response, Team& team) {
    team.members.clear();
    for (const TeamMemberResponse& record : response.TeamMembers) {
        team.members.push_back(std::make_shared<TeamMember>(TeamMember::FromServerModel(record)));
    }
}

// The fields that both a new team and an updated one take from the response. A field added here is
// also overwritten by UpdateFromResponse; one that should be set only at creation belongs in
// FromTeamResponse.
void FillSettings(const TeamResponse& response, Team& team) {
    team.name = response.Name;
    team.capacity = response.Capacity;
    team.size = response.Size;
    team.description = response.Description;
    team.requiredLevel = response.RequiredLevel;
    // The response carries the type as a number, which is cast as it is; CreateTeamAsync makes the
    // opposite cast when sending.
    team.type = static_cast<TeamType>(response.TeamType);
    team.badgeId = response.Badge;
}

}  // namespace

std::shared_ptr<Team> TeamService::FromTeamResponse(const TeamResponse& response) {
    auto team = std::make_shared<Team>();
    team->id = response.TeamId;
    FillSettings(response, *team);
    // The count is the response's online count, kept apart from the size that FillSettings takes
    // from Size.
    team->count = response.OnlineCount;
    team->country = response.Country;
    team->TeamStat = response.TeamStat;
    FillMembers(response, *team);
    return team;
}

// Changes the given object in place, so whoever shares this Team sees the new values without
// fetching it again.
void TeamService::UpdateFromResponse(const TeamResponse& response, Team& team) {
    FillSettings(response, team);
    FillMembers(response, team);
}

Task<std::optional<Player>> TeamService::GetPlayerAsync() {
    return Wrapped<std::optional<Player>>(Request(&TeamApi::GetPlayerAsync),
                                          "Error getting my team: ", "Failed to retrieve team information");
}

// Calls the request layer directly instead of through Wrapped, because a failure here ends in an
// empty id and not in an exception. A caller therefore cannot tell a failed request from a player
// without a team, except by the log.
Task<std::string> TeamService::GetMyTeamIdAsync() {
    try {
        const std::optional<Player> player = co_await TeamApi::Instance().GetPlayerAsync();
        // Both the player and its team may be absent, so each is checked before the id is read.
        co_return player && player->team ? player->team->TeamId : std::string();
    } catch (const std::exception& error) {
        LogError(Tag, std::string("Error getting my team ID: ") + error.what());
    }
    co_return std::string();
}

// An absent reply becomes a default-constructed list response, so the caller has no optional to
// check. Only a failed request throws.
Task<TeamsListResponse> TeamService::GetTeamsAsync(std::string searchTerm) {
    return Wrapped<TeamsListResponse>(
        [searchTerm]() -> Task<TeamsListResponse> {
            std::optional<TeamsListResponse> teams = co_await TeamApi::Instance().ListTeamsAsync(searchTerm);
            co_return teams.value_or(TeamsListResponse());
        },
        "Error getting teams: ", "Failed to retrieve teams list");
}

// The id is copied into each argument and not moved: the order in which arguments are evaluated is
// unspecified, so a move could leave the log text or the message without its id.
Task<std::optional<TeamResponse>> TeamService::GetTeamAsync(std::string teamId) {
    return Wrapped<std::optional<TeamResponse>>(Request(&TeamApi::GetTeamAsync, teamId),
                                                "Error getting team " + teamId + ": ",
                                                "Failed to retrieve team " + teamId);
}

// The request layer takes the description second and the type as a number, so the order differs
// from this signature. A refusal by the backend keeps its own exception, which lets the caller
// read the code and status.
Task<std::optional<TeamResponse>> TeamService::CreateTeamAsync(std::string name, int capacity, int requiredLevel,
                                                               TeamType teamType, int badge,
                                                               std::optional<std::string> description) {
    return Wrapped<std::optional<TeamResponse>>(
        Request(&TeamApi::CreateTeamAsync, std::move(name), std::move(description), capacity, requiredLevel,
                static_cast<int>(teamType), badge),
        "Error creating team: ", "Failed to create team", Passes::TeamOperationFailures);
}

// A reply without a team counts as a failure here, unlike in GetTeamAsync, where it is returned as
// an empty optional.
Task<TeamResponse> TeamService::JoinTeamAsync(std::string teamId) {
    return Wrapped<TeamResponse>(
        [teamId]() -> Task<TeamResponse> {
            std::optional<TeamResponse> team = co_await TeamApi::Instance().JoinTeamAsync(teamId);
            // Thrown inside the wrapped call, so it is logged and ends up as the cause within the
            // "Failed to join team" exception.
            if (!team) throw TeamOperationException("The join's reply holds no team");
            // Must stay ahead of the return below, which moves the team out. Handlers run before
            // the caller's await resumes, so they cannot count on anything the caller does with
            // the returned team.
            if (team->TeamType == static_cast<int>(TeamType::OPEN)) OnTeamJoined().Raise();
            co_return std::move(*team);
        },
        "Error joining team " + teamId + ": ", "Failed to join team " + teamId);
}

Task<> TeamService::LeaveTeamAsync() {
    return Wrapped<void>(
        []() -> Task<> {
            co_await TeamApi::Instance().LeaveTeamAsync();
            // Reached only if the await above did not throw; after a failed leave the event stays
            // silent and the caller gets the exception.
            OnDispose().Raise();
        },
        "Error leaving team: ", "Failed to leave team");
}

// Takes the type as a plain number, where CreateTeamAsync takes the enum, and passes it on
// unchanged.
Task<std::optional<TeamResponse>> TeamService::UpdateTeamAsync(std::string name, int capacity, int requiredLevel,
                                                               int teamType, std::optional<std::string> description,
                                                               int badge) {
    return Wrapped<std::optional<TeamResponse>>(Request(&TeamApi::UpdateTeamAsync, std::move(name), capacity,
                                                        requiredLevel, teamType, std::move(description), badge),
                                                "Error updating team: ", "Failed to update team",
                                                Passes::TeamOperationFailures);
}

namespace {

/// A request whose reply is dropped.
template <class Method, class... Args>
auto Dropped(Method method, Args... args) {
    // The closure is a coroutine whose arguments live in the closure object itself, so it must
    // stay alive until the task has finished; Wrapped sees to that. As in Request, the arguments
    // are moved out, so it can be called once.
    return [method, args...]() mutable -> Task<> { co_await (TeamApi::Instance().*method)(std::move(args)...); };
}

}  // namespace

// Promotion, demotion and kicking follow one pattern: the reply is thrown away, and each failure,
// a TeamOperationException included, is wrapped anew. None of them touches a Team object or raises
// an event here, so a caller that shows the member list has to refresh it.
Task<> TeamService::PromoteMemberAsync(std::string targetSocialId) {
    return Wrapped<void>(Dropped(&TeamApi::PromoteMemberAsync, std::move(targetSocialId)),
                         "Error promoting member: ", "Failed to promote team member");
}

Task<> TeamService::DemoteMemberAsync(std::string targetSocialId) {
    return Wrapped<void>(Dropped(&TeamApi::DemoteMemberAsync, std::move(targetSocialId)),
                         "Error demoting member: ", "Failed to demote team member");
}

Task<> TeamService::KickMemberAsync(std::string targetSocialId) {
    return Wrapped<void>(Dropped(&TeamApi::KickMemberAsync, std::move(targetSocialId)),
                         "Error kicking member: ", "Failed to kick team member");
}

Task<std::vector<std::shared_ptr<TeamMember>>> TeamService::GetJoinRequestsAsync() {
    return Wrapped<std::vector<std::shared_ptr<TeamMember>>>(
        []() -> Task<std::vector<std::shared_ptr<TeamMember>>> {
            std::optional<JoinRequestsResponse> requests = co_await TeamApi::Instance().GetJoinRequestsAsync();
            // An absent list is an error, while a list with no entries gives an empty vector. The
            // two cases stay apart, unlike in GetTeamsAsync.
            if (!requests) throw TeamOperationException("The reply holds no list of join requests");
            std::vector<std::shared_ptr<TeamMember>> members;
            for (const TeamMemberResponse& record : *requests) {
                members.push_back(std::make_shared<TeamMember>(TeamMember::FromServerModel(record)));
            }
            co_return members;
        },
        "Error getting join requests: ", "Failed to get team join requests");
}

Task<std::vector<std::string>> TeamService::GetPlayerJoinRequestsAsync() {
    return Wrapped<std::vector<std::string>>(
        []() -> Task<std::vector<std::string>> {
            std::optional<PlayerJoinRequestsResponse> requests =
                co_await TeamApi::Instance().GetPlayerJoinRequestsAsync();
            if (!requests) throw TeamOperationException("The reply holds no list of join requests");
            std::vector<std::string> teamIds;
            // The records have the same type as team members, but only the team id is kept, in the
            // order of the reply.
            for (const TeamMemberResponse& record : *requests) teamIds.push_back(record.TeamId);
            co_return teamIds;
        },
        "Error getting player join requests: ", "Failed to get team join requests");
}

Task<> TeamService::AcceptJoinRequestAsync(std::string targetSocialId) {
    return Wrapped<void>(Request(&TeamApi::AcceptJoinRequestAsync, std::move(targetSocialId)),
                         "Error accepting join request: ", "Failed to accept join request");
}

Task<> TeamService::RejectJoinRequestAsync(std::string targetSocialId) {
    return Wrapped<void>(Request(&TeamApi::RejectJoinRequestAsync, std::move(targetSocialId)),
                         "Error rejecting join request: ", "Failed to reject join request");
}

// Lets the request layer's TeamOperationException through unchanged, as do the two stat updates
// below; other failures are logged and wrapped.
Task<> TeamService::IncrementStatAsync(int incrementValue, std::string statId) {
    return Wrapped<void>(Request(&TeamApi::IncrementStat, incrementValue, std::move(statId)),
                         "Error incrementing objective: ", "Failed to increment objective",
                         Passes::TeamOperationFailures);
}

Task<> TeamService::UpdateTeamStatAsync(std::string statMetaId, StatOp op, int64_t val) {
    return Wrapped<void>(Request(&TeamApi::UpdateTeamStat, std::move(statMetaId), op, val),
                         "Error updating team stat: ", "Failed to update team stat", Passes::TeamOperationFailures);
}

Task<> TeamService::UpdatePlayerStatAsync(std::string statMetaId, StatOp op, int64_t val) {
    return Wrapped<void>(Request(&TeamApi::UpdatePlayerStat, std::move(statMetaId), op, val),
                         "Error updating player stat: ", "Failed to update player stat", Passes::TeamOperationFailures);
}

Task<TeamTopStatResponse> TeamService::GetTeamTopStatAsync(std::string statMetaId, int limit) {
    return Wrapped<TeamTopStatResponse>(
        [statMetaId, limit]() -> Task<TeamTopStatResponse> {
            std::optional<TeamTopStatResponse> top =
                co_await TeamApi::Instance().GetTeamTopStatAsync(statMetaId, limit);
            // No reply gives an empty result of the same type, as GetTeamsAsync does for the list
            // of teams, so only a failed request throws.
            co_return top.value_or(TeamTopStatResponse());
        },
        "Error getting team top stat for " + statMetaId + ": ", "Failed to retrieve team top stat");
}

Task<PlayerTopStatResponse> TeamService::GetPlayerTopStatAsync(std::string statMetaId, int limit) {
    return Wrapped<PlayerTopStatResponse>(
        [statMetaId, limit]() -> Task<PlayerTopStatResponse> {
            std::optional<PlayerTopStatResponse> top =
                co_await TeamApi::Instance().GetPlayerTopStatAsync(statMetaId, limit);
            co_return top.value_or(PlayerTopStatResponse());
        },
        "Error getting player top stat for " + statMetaId + ": ", "Failed to retrieve player top stat");
}

// Answers false both when the backend reports itself unhealthy and when the request fails, so the
// caller needs no exception handling. Only the failed request leaves a log line.
Task<bool> TeamService::IsServerHealthyAsync() {
    try {
        co_return co_await TeamApi::Instance().IsServerHealthyAsync();
    } catch (const std::exception& error) {
        LogError(Tag, std::string("Error checking server health: ") + error.what());
    }
    co_return false;
}

Task<std::optional<TeamCoopEventResponse>> TeamService::GetTeamCoopEventAsync(int coopEventId) {
    return Wrapped<std::optional<TeamCoopEventResponse>>(
        Request(&TeamApi::GetTeamCoopEventAsync, coopEventId), LogLine([=](const std::string& message) {
            // The id stands in the middle of the line, which a fixed prefix could not express,
            // hence the LogLine. Event 7 failing with "timeout" logs "Error getting Coop Event7:
            // timeout". The number is captured by value because the line is built only after a
            // failure.
            return fmt::format("Error getting Coop Event{}: {}", coopEventId, message);
        }),
        "Failed to get team coop_event");
}

Task<> TeamService::IncrementTeamCoopEventAsync(int coopEventId, int score) {
    return Wrapped<void>(Request(&TeamApi::IncrementTeamCoopEventAsync, coopEventId, score),
                         LogLine([=](const std::string& message) {
                             return fmt::format("Error incrementing Coop Event{}: {}", coopEventId, message);
                         }),
                         "Failed to increment team coop_event");
}

// All three numbers go to the backend, but the log line names only the event and the reward.
Task<> TeamService::SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId) {
    return Wrapped<void>(Request(&TeamApi::SetTeamCoopEventClaimedAsync, coopEventId, rewardId, scheduleId),
                         LogLine([=](const std::string& message) {
                             return fmt::format("Error claiming Coop Event{} reward {}: {}", coopEventId, rewardId,
                                                message);
                         }),
                         "Failed to claim team Coop Eventreward");
}

Task<std::optional<TeamCoopEventResponse>> TeamService::CheckTeamCoopEventRewardsAsync() {
    return Wrapped<std::optional<TeamCoopEventResponse>>(
        Request(&TeamApi::CheckTeamCoopEventRewardsAsync),
        "Error checking rewards Coop Event: ", "Failed to check team coop_event rewards");
}

Task<std::shared_ptr<WarState>> TeamService::GetWarStateAsync(std::string teamWarId) {
    return Wrapped<std::shared_ptr<WarState>>(
        [teamWarId]() -> Task<std::shared_ptr<WarState>> {
            std::optional<TeamWarStateResponse> reply = co_await TeamApi::Instance().GetWarStateAsync(teamWarId);
            // A null pointer stands both for an absent reply and for a reply whose State is null.
            // The caller has to check it before use; the two ranking operations below behave the
            // same way.
            co_return reply ? reply->State : nullptr;
        },
        "Error getting team war state: ", "Failed to get team war state");
}

// The optional team id is handed on as it came, empty or not; its meaning is left to the request
// layer.
Task<std::shared_ptr<WarRanking>> TeamService::GetWarRankingAsync(std::string teamWarId,
                                                                  std::optional<std::string> teamId) {
    return Wrapped<std::shared_ptr<WarRanking>>(
        [teamWarId, teamId]() -> Task<std::shared_ptr<WarRanking>> {
            std::optional<TeamWarRankingResponse> reply =
                co_await TeamApi::Instance().GetWarRankingAsync(teamWarId, teamId);
            co_return reply ? reply->Ranking : nullptr;
        },
        "Error getting team war ranking: ", "Failed to get team war ranking");
}

Task<std::shared_ptr<WarRanking>> TeamService::GetWarPhaseRankingAsync(std::string teamWarId, int phase,
                                                                       std::optional<std::string> teamId) {
    return Wrapped<std::shared_ptr<WarRanking>>(
        [teamWarId, phase, teamId]() -> Task<std::shared_ptr<WarRanking>> {
            std::optional<TeamWarRankingResponse> reply =
                co_await TeamApi::Instance().GetWarPhaseRankingAsync(teamWarId, phase, teamId);
            co_return reply ? reply->Ranking : nullptr;
        },
        "Error getting team war phase ranking: ", "Failed to get team war phase ranking");
}

// The phase follows the score here, whereas GetWarPhaseRankingAsync takes it directly after the
// war's id.
Task<> TeamService::AddWarScoreAsync(std::string teamWarId, int64_t score, int phase) {
    return Wrapped<void>(Request(&TeamApi::AddWarScoreAsync, std::move(teamWarId), score, phase),
                         "Error adding team war score: ", "Failed to add team war score");
}

}  // namespace vintral
