#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/teams/HandlerList.h"
#include "game/teams/TeamOps.h"
#include "game/teams/chat/ChatMessage.h"

namespace vintral {

class Team;

/// The team feature's entry for the rest of the game. A reading operation never fails: its failure is logged and
/// looks like an empty answer. A writing one logs and fails with the same error. The team service's events are
/// raised here again under the same names, from the first use of the facade on.
class TeamManager {
public:
    static HandlerList<>& OnTeamJoined();
    static HandlerList<>& OnPlayerKicked();
    static HandlerList<std::shared_ptr<JoinAcceptMessage>>& OnMemberJoined();
    static HandlerList<std::shared_ptr<MemberLeftMessage>>& OnMemberLeft();
    static HandlerList<std::shared_ptr<MemberRoleUpdatedMessage>>& OnMemberRoleUpdated();

    static engine::Task<std::vector<std::shared_ptr<Team>>> SuggestedTeams();
    static engine::Task<std::vector<std::shared_ptr<Team>>> Search(std::string term);
    static engine::Task<std::shared_ptr<Team>> CreateTeam(std::string name, int badge,
                                                          std::optional<std::string> description, TeamType type,
                                                          int requiredLevel, int capacity = 0);
    /// A blank team with no id and capacity 50 when the fetch fails.
    static engine::Task<std::shared_ptr<Team>> GetTeam(std::string teamId);
    /// Empty when the player has no team.
    static engine::Task<std::string> GetMyTeamId();
    /// The ids of the teams the player has asked to join.
    static engine::Task<std::vector<std::string>> GetMyJoinRequests();
    static engine::Task<bool> IsUserOnline();

    static engine::Task<TeamCoopEventResponse> GetTeamCoopEvent(int coopEventId);
    static engine::Task<> IncrementTeamCoopEvent(int coopEventId, int score);
    static engine::Task<> SetTeamCoopEventClaimed(int coopEventId, int rewardId, int scheduleId);
    static engine::Task<TeamTopStatResponse> GetTeamTopStat(std::string statMetaId, int limit = DefaultTopLimit);
    static engine::Task<PlayerTopStatResponse> GetPlayerTopStat(std::string statMetaId, int limit = DefaultTopLimit);
    static engine::Task<TeamCoopEventResponse> CheckTeamCoopEventRewards();

    static engine::Task<std::shared_ptr<WarState>> GetWarState(std::string teamWarId);
    static engine::Task<std::shared_ptr<WarRanking>> GetWarRanking(std::string teamWarId,
                                                                   std::optional<std::string> teamId = std::nullopt);
    static engine::Task<std::shared_ptr<WarRanking>> GetWarPhaseRanking(
        std::string teamWarId, int phase, std::optional<std::string> teamId = std::nullopt);
    static engine::Task<> AddWarScore(std::string teamWarId, int64_t score, int phase);

    /// Entries of a top list asked for without a limit.
    static constexpr int DefaultTopLimit = 100;

private:
    static void EnsureForwarding();
};

}  // namespace vintral
