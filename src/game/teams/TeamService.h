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
class TeamMember;

/// Between the team objects and the requests: each operation is one request, its reply shaped (lists for absent
/// replies, ids, member objects) and its failure logged and wrapped in a TeamOperationException of its own. It also
/// holds the team's events, which the chat side raises through the triggers. Nothing is cached.
class TeamService {
public:
    // The events live for the app; handlers stay until removed.
    static HandlerList<>& OnTeamJoined();
    static HandlerList<>& OnPlayerKicked();
    static HandlerList<>& OnDispose();
    static HandlerList<std::shared_ptr<JoinAcceptMessage>>& OnMemberJoined();
    static HandlerList<std::shared_ptr<MemberLeftMessage>>& OnMemberLeft();
    static HandlerList<std::shared_ptr<MemberRoleUpdatedMessage>>& OnMemberRoleUpdated();

    // Raised on the caller's thread, at once; an event without handlers, or without a message, raises nothing.
    static void TriggerTeamJoined();
    static void TriggerPlayerKicked();
    static void TriggerDispose();
    static void TriggerMemberJoined(const std::shared_ptr<JoinAcceptMessage>& message);
    static void TriggerMemberLeft(const std::shared_ptr<MemberLeftMessage>& message);
    static void TriggerMemberRoleUpdated(const std::shared_ptr<MemberRoleUpdatedMessage>& message);

    static std::shared_ptr<Team> FromTeamResponse(const TeamResponse& response);
    /// Overwrites the settings and the members; the id, the online count, the country and the statistics stay.
    static void UpdateFromResponse(const TeamResponse& response, Team& team);

    static engine::Task<std::optional<Player>> GetPlayerAsync();
    /// Empty when the player has no team, and when the request fails.
    static engine::Task<std::string> GetMyTeamIdAsync();
    static engine::Task<TeamsListResponse> GetTeamsAsync(std::string searchTerm);
    static engine::Task<std::optional<TeamResponse>> GetTeamAsync(std::string teamId);
    static engine::Task<std::optional<TeamResponse>> CreateTeamAsync(std::string name, int capacity, int requiredLevel,
                                                                     TeamType teamType, int badge,
                                                                     std::optional<std::string> description);
    /// Raises OnTeamJoined before it completes when the team is open: a closed team only takes the request.
    static engine::Task<TeamResponse> JoinTeamAsync(std::string teamId);
    /// Raises OnDispose once the backend has confirmed.
    static engine::Task<> LeaveTeamAsync();
    static engine::Task<std::optional<TeamResponse>> UpdateTeamAsync(std::string name, int capacity, int requiredLevel,
                                                                     int teamType,
                                                                     std::optional<std::string> description, int badge);
    static engine::Task<> PromoteMemberAsync(std::string targetSocialId);
    static engine::Task<> DemoteMemberAsync(std::string targetSocialId);
    static engine::Task<> KickMemberAsync(std::string targetSocialId);
    static engine::Task<std::vector<std::shared_ptr<TeamMember>>> GetJoinRequestsAsync();
    /// The ids of the teams the player has asked to join.
    static engine::Task<std::vector<std::string>> GetPlayerJoinRequestsAsync();
    static engine::Task<> AcceptJoinRequestAsync(std::string targetSocialId);
    static engine::Task<> RejectJoinRequestAsync(std::string targetSocialId);
    static engine::Task<> IncrementStatAsync(int incrementValue, std::string statId);
    static engine::Task<> UpdateTeamStatAsync(std::string statMetaId, StatOp op, int64_t val);
    static engine::Task<> UpdatePlayerStatAsync(std::string statMetaId, StatOp op, int64_t val);
    static engine::Task<TeamTopStatResponse> GetTeamTopStatAsync(std::string statMetaId, int limit);
    static engine::Task<PlayerTopStatResponse> GetPlayerTopStatAsync(std::string statMetaId, int limit);
    static engine::Task<bool> IsServerHealthyAsync();

    static engine::Task<std::optional<TeamCoopEventResponse>> GetTeamCoopEventAsync(int coopEventId);
    static engine::Task<> IncrementTeamCoopEventAsync(int coopEventId, int score);
    static engine::Task<> SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId);
    static engine::Task<std::optional<TeamCoopEventResponse>> CheckTeamCoopEventRewardsAsync();

    static engine::Task<std::shared_ptr<WarState>> GetWarStateAsync(std::string teamWarId);
    static engine::Task<std::shared_ptr<WarRanking>> GetWarRankingAsync(std::string teamWarId,
                                                                        std::optional<std::string> teamId);
    static engine::Task<std::shared_ptr<WarRanking>> GetWarPhaseRankingAsync(std::string teamWarId, int phase,
                                                                             std::optional<std::string> teamId);
    static engine::Task<> AddWarScoreAsync(std::string teamWarId, int64_t score, int phase);
};

}  // namespace vintral
