/*
 * Stands between the game and the team service as a set of static coroutines that catch failures
 * at the point where the service is awaited. Every public method first calls EnsureForwarding,
 * which ties the service's events to the handler lists kept in this file. Replies that hold teams
 * pass through TeamOf or TeamsOf, which make shared Team objects out of records. After a failure
 * is logged, a read goes on to a default answer below its catch, while a write throws again from
 * inside it.
 */
#include "game/teams/TeamManager.h"

#include <fmt/format.h>

#include "engine/core/Static.h"
#include "game/teams/Team.h"
#include "game/teams/TeamService.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "TeamManager";

// State shared by the static methods, as the facade has no instance to hold it. Handlers added
// through the facade sit in these lists and not in the service's own.
struct Events {
    bool isForwarding = false;
    HandlerList<> teamJoined;
    HandlerList<> playerKicked;
    HandlerList<std::shared_ptr<JoinAcceptMessage>> memberJoined;
    HandlerList<std::shared_ptr<MemberLeftMessage>> memberLeft;
    HandlerList<std::shared_ptr<MemberRoleUpdatedMessage>> memberRoleUpdated;
};

Static<Events> events;

void LogFailure(const std::string& text) {
    LogError(Tag, text);
}

/// An absent reply is no team, which the facade's callers are never handed.
std::shared_ptr<Team> TeamOf(const std::optional<TeamResponse>& record) {
    // The callers convert inside their try, so this failure takes the same way as a failed
    // request: GetTeam answers with a blank team, and CreateTeam logs it and throws it on.
    if (!record) throw TeamOperationException("The reply holds no team");
    return TeamService::FromTeamResponse(*record);
}

// Keeps the order of the reply, and an empty reply gives an empty list. An exception from one
// record's conversion abandons the whole list, and SuggestedTeams or Search then answers with no
// teams.
std::vector<std::shared_ptr<Team>> TeamsOf(const TeamsListResponse& records) {
    std::vector<std::shared_ptr<Team>> teams;
    for (const TeamResponse& record : records) teams.push_back(TeamService::FromTeamResponse(record));
    return teams;
}

}  // namespace

// Adds one handler to each of the service's five events, once. Without the flag, three calls to
// the facade would leave three handlers on an event, and one member joining would be announced
// three times.
void TeamManager::EnsureForwarding() {
    if (events->isForwarding) return;
    events->isForwarding = true;
    TeamService::OnTeamJoined().Add([] { events->teamJoined.Raise(); });
    TeamService::OnPlayerKicked().Add([] { events->playerKicked.Raise(); });
    // The shared message is passed on as it came, so handlers on both sides see the same object
    // and a change made by one is visible to the others.
    TeamService::OnMemberJoined().Add([](const auto& message) { events->memberJoined.Raise(message); });
    TeamService::OnMemberLeft().Add([](const auto& message) { events->memberLeft.Raise(message); });
    TeamService::OnMemberRoleUpdated().Add([](const auto& message) { events->memberRoleUpdated.Raise(message); });
}

// Connects before handing out the list, so code that just subscribes and calls no operation still
// gets the event. The reference is to the live list, where the caller adds its handler.
HandlerList<>& TeamManager::OnTeamJoined() {
    EnsureForwarding();
    return events->teamJoined;
}
HandlerList<>& TeamManager::OnPlayerKicked() {
    EnsureForwarding();
    return events->playerKicked;
}
HandlerList<std::shared_ptr<JoinAcceptMessage>>& TeamManager::OnMemberJoined() {
    EnsureForwarding();
    return events->memberJoined;
}
HandlerList<std::shared_ptr<MemberLeftMessage>>& TeamManager::OnMemberLeft() {
    EnsureForwarding();
    return events->memberLeft;
}
HandlerList<std::shared_ptr<MemberRoleUpdatedMessage>>& TeamManager::OnMemberRoleUpdated() {
    EnsureForwarding();
    return events->memberRoleUpdated;
}

Task<std::vector<std::shared_ptr<Team>>> TeamManager::SuggestedTeams() {
    EnsureForwarding();
    try {
        // The await has to stay inside the try. A failed task throws where it is awaited, so
        // handing the task on without awaiting it here would let the failure slip past the catch.
        co_return TeamsOf(co_await TeamService::GetTeamsAsync(""));
    } catch (const std::exception& error) {
        LogFailure(std::string("Error getting suggested teams: ") + error.what());
    }
    // Reached only after the catch. The caller can't tell this from a reply without teams except
    // by the log.
    co_return std::vector<std::shared_ptr<Team>>();
}

Task<std::vector<std::shared_ptr<Team>>> TeamManager::Search(std::string term) {
    EnsureForwarding();
    try {
        // The term is not moved, because the failure message below still needs its text.
        co_return TeamsOf(co_await TeamService::GetTeamsAsync(term));
    } catch (const std::exception& error) {
        LogFailure("Error searching teams for " + term + ": " + error.what());
    }
    co_return std::vector<std::shared_ptr<Team>>();
}

// The strings are taken by value so that the coroutine holds its own copies while it waits.
// References could outlive what the caller passed.
Task<std::shared_ptr<Team>> TeamManager::CreateTeam(std::string name, int badge, std::optional<std::string> description,
                                                    TeamType type, int requiredLevel, int capacity) {
    EnsureForwarding();
    try {
        // The service takes its arguments in another order. Capacity, required level and badge are
        // all int, so a mix-up would still compile. For example, badge 3, level 10 and no capacity
        // given arrive as capacity 0, level 10 and badge 3.
        co_return TeamOf(co_await TeamService::CreateTeamAsync(std::move(name), capacity, requiredLevel, type, badge,
                                                               std::move(description)));
    } catch (const TeamOperationException& error) {
        // This catch stands before the general one so that the status, code and body can be
        // logged, which a plain std::exception does not offer.
        LogFailure(fmt::format("Error creating team: http={} code={} msg=\"{}\" body=\"{}\"", error.HttpStatus(),
                               error.ErrorCode(), error.what(), error.Body()));
        // A bare throw passes on the same exception with its own type, so the caller can still
        // read the error code and choose what to tell the player.
        throw;
    } catch (const std::exception& error) {
        LogFailure(std::string("Error creating team: ") + error.what());
        throw;
    }
}

Task<std::shared_ptr<Team>> TeamManager::GetTeam(std::string teamId) {
    EnsureForwarding();
    try {
        // The id can be moved here, since the message below does not name it.
        co_return TeamOf(co_await TeamService::GetTeamAsync(std::move(teamId)));
    } catch (const std::exception& error) {
        LogFailure(std::string("Error getting team: ") + error.what());
    }
    // The pointer is not null even after a failure, so a null test tells the caller nothing. The
    // missing id does.
    co_return std::make_shared<Team>();
}

Task<std::string> TeamManager::GetMyTeamId() {
    EnsureForwarding();
    try {
        co_return co_await TeamService::GetMyTeamIdAsync();
    } catch (const std::exception& error) {
        LogFailure(std::string("Error getting my team ID: ") + error.what());
    }
    // A failure looks the same as having no team, so an empty id alone does not prove that the
    // player is free to join one.
    co_return std::string();
}

Task<std::vector<std::string>> TeamManager::GetMyJoinRequests() {
    EnsureForwarding();
    try {
        co_return co_await TeamService::GetPlayerJoinRequestsAsync();
    } catch (const std::exception& error) {
        LogFailure(std::string("Error getting my join requests : ") + error.what());
    }
    co_return std::vector<std::string>();
}

// Judges by the health of the team server, not by a login or the device's network state. A check
// that throws counts as offline.
Task<bool> TeamManager::IsUserOnline() {
    EnsureForwarding();
    try {
        co_return co_await TeamService::IsServerHealthyAsync();
    } catch (const std::exception& error) {
        LogFailure(std::string("Error checking online status: ") + error.what());
    }
    co_return false;
}

Task<TeamCoopEventResponse> TeamManager::GetTeamCoopEvent(int coopEventId) {
    EnsureForwarding();
    try {
        // An absent reply becomes a default record, the same answer as after a failure, so callers
        // have one empty case to handle.
        co_return (co_await TeamService::GetTeamCoopEventAsync(coopEventId)).value_or(TeamCoopEventResponse());
    } catch (const std::exception& error) {
        LogFailure(fmt::format("Error getting Coop Event {}: {}", coopEventId, error.what()));
    }
    co_return TeamCoopEventResponse();
}

Task<> TeamManager::IncrementTeamCoopEvent(int coopEventId, int score) {
    EnsureForwarding();
    try {
        co_await TeamService::IncrementTeamCoopEventAsync(coopEventId, score);
    } catch (const std::exception& error) {
        // The event and the amount are put in the text because the error itself need not name
        // them: event 7 and score 20 give "Error incrementing Coop Event 7 by 20: " and the
        // reason.
        LogFailure(fmt::format("Error incrementing Coop Event {} by {}: {}", coopEventId, score, error.what()));
        throw;
    }
}

Task<> TeamManager::SetTeamCoopEventClaimed(int coopEventId, int rewardId, int scheduleId) {
    EnsureForwarding();
    try {
        co_await TeamService::SetTeamCoopEventClaimedAsync(coopEventId, rewardId, scheduleId);
    } catch (const std::exception& error) {
        LogFailure(
            fmt::format("Error setting Coop Event {} reward {} claimed: {}", coopEventId, rewardId, error.what()));
        // Returning normally would tell the caller that the claim was recorded, so the failure has
        // to go on.
        throw;
    }
}

Task<TeamTopStatResponse> TeamManager::GetTeamTopStat(std::string statMetaId, int limit) {
    EnsureForwarding();
    try {
        // The id is copied and not moved, because the catch puts it in the log. GetPlayerTopStat
        // does the same.
        co_return co_await TeamService::GetTeamTopStatAsync(statMetaId, limit);
    } catch (const std::exception& error) {
        LogFailure("Error getting team top stat for " + statMetaId + ": " + error.what());
    }
    co_return TeamTopStatResponse();
}

Task<PlayerTopStatResponse> TeamManager::GetPlayerTopStat(std::string statMetaId, int limit) {
    EnsureForwarding();
    try {
        co_return co_await TeamService::GetPlayerTopStatAsync(statMetaId, limit);
    } catch (const std::exception& error) {
        LogFailure("Error getting player top stat for " + statMetaId + ": " + error.what());
    }
    co_return PlayerTopStatResponse();
}

Task<TeamCoopEventResponse> TeamManager::CheckTeamCoopEventRewards() {
    EnsureForwarding();
    try {
        co_return (co_await TeamService::CheckTeamCoopEventRewardsAsync()).value_or(TeamCoopEventResponse());
    } catch (const std::exception& error) {
        LogFailure(std::string("Error checking rewards Coop Event: ") + error.what());
    }
    co_return TeamCoopEventResponse();
}

Task<std::shared_ptr<WarState>> TeamManager::GetWarState(std::string teamWarId) {
    EnsureForwarding();
    try {
        co_return co_await TeamService::GetWarStateAsync(std::move(teamWarId));
    } catch (const std::exception& error) {
        LogFailure(std::string("Error getting team war state: ") + error.what());
    }
    // Unlike GetTeam, the war readings answer a failure with null and not with a blank object, so
    // test the pointer before use.
    co_return nullptr;
}

Task<std::shared_ptr<WarRanking>> TeamManager::GetWarRanking(std::string teamWarId, std::optional<std::string> teamId) {
    EnsureForwarding();
    try {
        // An absent team id is passed on as absent. It is not replaced by the player's own team
        // here.
        co_return co_await TeamService::GetWarRankingAsync(std::move(teamWarId), std::move(teamId));
    } catch (const std::exception& error) {
        LogFailure(std::string("Error getting team war ranking: ") + error.what());
    }
    co_return nullptr;
}

Task<std::shared_ptr<WarRanking>> TeamManager::GetWarPhaseRanking(std::string teamWarId, int phase,
                                                                  std::optional<std::string> teamId) {
    EnsureForwarding();
    try {
        co_return co_await TeamService::GetWarPhaseRankingAsync(std::move(teamWarId), phase, std::move(teamId));
    } catch (const std::exception& error) {
        LogFailure(std::string("Error getting team war phase ranking: ") + error.what());
    }
    co_return nullptr;
}

// Makes no second attempt. The error goes to the caller, who decides whether to add the score
// again.
Task<> TeamManager::AddWarScore(std::string teamWarId, int64_t score, int phase) {
    EnsureForwarding();
    try {
        co_await TeamService::AddWarScoreAsync(std::move(teamWarId), score, phase);
    } catch (const std::exception& error) {
        LogFailure(std::string("Error adding team war score: ") + error.what());
        throw;
    }
}

}  // namespace vintral
