/*
 * Gives the team service one shared object whose methods mirror the endpoints of TeamOps, which
 * does the sending. Callers pass ids, names and numbers instead of request records, and get back
 * the kind of task that TeamOps makes. Methods that return a Reply hand over a record or nothing.
 * Those that return a plain task tell of success by finishing and of failure by throwing when
 * awaited.
 */
#pragma once

#include <optional>
#include <string>

#include "game/teams/TeamOps.h"

namespace vintral {

/// Turns plain arguments into the team requests' records. The team service is its only caller.
class TeamApi {
public:
    // The same type as in TeamOps, so a task from there can be returned as it is, with no
    // conversion or second wait.
    template <class T>
    using Reply = TeamOps::Reply<T>;

    static TeamApi& Instance();

    Reply<Player> GetPlayerAsync();
    /// The suggestions for a null or empty term, else a search, even for spaces.
    Reply<TeamsListResponse> ListTeamsAsync(const std::string& searchTerm);
    Reply<TeamResponse> GetTeamAsync(const std::string& teamId);
    Reply<TeamResponse> CreateTeamAsync(std::string name, std::optional<std::string> description, int capacity,
                                        int requiredLevel, int teamType, int badge);
    Reply<TeamResponse> JoinTeamAsync(const std::string& teamId);
    Reply<TeamResponse> LeaveTeamAsync();
    Reply<TeamResponse> UpdateTeamAsync(std::string name, int capacity, int requiredLevel, int teamType,
                                        std::optional<std::string> description, int badge);
    Reply<TeamResponse> PromoteMemberAsync(std::string targetSocialId);
    Reply<TeamResponse> DemoteMemberAsync(std::string targetSocialId);
    Reply<TeamResponse> KickMemberAsync(std::string targetSocialId);
    Reply<JoinRequestsResponse> GetJoinRequestsAsync();
    Reply<PlayerJoinRequestsResponse> GetPlayerJoinRequestsAsync();
    // There is no record to read afterwards: TeamOps waits for the reply and drops it, so await
    // the task to learn of a refusal.
    engine::Task<> AcceptJoinRequestAsync(std::string targetSocialId);
    engine::Task<> RejectJoinRequestAsync(std::string targetSocialId);
    engine::Task<> IncrementStat(int incrementValue, std::string statId);
    engine::Task<> UpdateTeamStat(std::string statMetaId, StatOp op, int64_t val);
    engine::Task<> UpdatePlayerStat(std::string statMetaId, StatOp op, int64_t val);
    Reply<TeamTopStatResponse> GetTeamTopStatAsync(std::string statMetaId, int limit);
    Reply<PlayerTopStatResponse> GetPlayerTopStatAsync(std::string statMetaId, int limit);
    // TeamOps turns a failed check into false, so this needs no failure handling of the kind the
    // other operations need.
    engine::Task<bool> IsServerHealthyAsync();

    Reply<TeamCoopEventResponse> GetTeamCoopEventAsync(int coopEventId);
    engine::Task<> IncrementTeamCoopEventAsync(int coopEventId, int score);
    engine::Task<> SetTeamCoopEventClaimedAsync(int coopEventId, int rewardId, int scheduleId);
    Reply<TeamCoopEventResponse> CheckTeamCoopEventRewardsAsync();

    Reply<TeamWarStateResponse> GetWarStateAsync(std::string teamWarId);
    Reply<TeamWarRankingResponse> GetWarRankingAsync(std::string teamWarId, std::optional<std::string> teamId);
    Reply<TeamWarRankingResponse> GetWarPhaseRankingAsync(std::string teamWarId, int phase,
                                                          std::optional<std::string> teamId);
    engine::Task<> AddWarScoreAsync(std::string teamWarId, int64_t score, int phase);

private:
    TeamOps _ops;
};

}  // namespace vintral
