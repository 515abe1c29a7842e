#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/teams/TeamMember.h"
#include "game/teams/model/TeamEnums.h"
#include "game/teams/model/TeamResponses.h"

namespace vintral {

/// One team of the social backend. The facade hands out a new one each time; it changes only through `JoinAsync`
/// and `UpdateTeamInfoAsync`, or a fresh fetch. Every request but the join acts on the player's own team, whichever
/// object it is called on, and the backend decides whether it is allowed.
class Team {
public:
    std::string id;
    std::string name;
    int capacity = DefaultCapacity;
    int size = 0;
    std::string description;
    /// Filled by nothing; stays 0.
    int teamScore = 0;
    int requiredLevel = 0;
    TeamType type = TeamType::OPEN;
    int badgeId = 0;
    /// Every entry of the record whatever its role, join requests included, in the record's order.
    std::vector<std::shared_ptr<TeamMember>> members;
    /// Members online now.
    int count = 0;
    std::string country;
    std::shared_ptr<vintral::TeamStat> TeamStat;

    /// The capacity of a team made without a record.
    static constexpr int DefaultCapacity = 50;

    /// The entries whose role is a membership, in order.
    std::vector<std::shared_ptr<TeamMember>> GetTeamMembers() const;
    /// Whether the own player is among the members, by social id.
    bool IsMember() const;
    /// The first current objective of that id; none for an empty id.
    const Objective* GetStat(std::string_view statMetaId) const;
    int64_t GetStatValue(std::string_view statMetaId) const;

    // Request failures are logged and absorbed, but for `UpdateTeamInfoAsync`'s.
    engine::Task<> JoinAsync();
    engine::Task<> LeaveAsync();
    engine::Task<> UpdateTeamInfoAsync(std::string name, int requiredLevel, TeamType teamType,
                                       std::optional<std::string> description, int badgeId, int capacity);
    engine::Task<> KickMemberAsync(const TeamMember& member);
    /// A new empty list when the request fails.
    engine::Task<std::vector<std::shared_ptr<TeamMember>>> GetJoinRequestsAsync();
    engine::Task<> AcceptJoinRequestAsync(std::string requestingSocialId);
    engine::Task<> RejectJoinRequestAsync(std::string requestingSocialId);
    engine::Task<> IncrementStatAsync(int incrementValue, std::string statId);
    engine::Task<> UpdateStatAsync(std::string statMetaId, StatOp op, int64_t val);
};

}  // namespace vintral
