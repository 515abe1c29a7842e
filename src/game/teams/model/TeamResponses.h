#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Record.h"

// The team replies of the social backend, read as they come: members that a reply leaves out keep their defaults,
// and those that a record does not have are ignored. Times and status numbers are carried, never interpreted.

namespace vintral {

/// One statistic of a player or a member.
struct MemberStat {
    std::string Name;
    std::string StatMetaId;
    int64_t ScheduleId = 0;
    int64_t Value = 0;
    JSON_NAMED_MEMBERS("name, stat_meta_id, schedule_id, value", Name, StatMetaId, ScheduleId, Value)
};

/// One objective of a team; its `Id` is the statistic that operations name "stat_meta_id".
struct Objective {
    std::string Id;
    std::string Name;
    std::string Description;
    int64_t Value = 0;
    int64_t Goal = 0;
    int64_t EndDate = 0;
    JSON_NAMED_MEMBERS("id, name, description, value, goal, end_date", Id, Name, Description, Value, Goal, EndDate)
};

struct TeamStat {
    std::vector<std::shared_ptr<Objective>> PreviousObjectives;
    std::vector<std::shared_ptr<Objective>> CurrentObjectives;
    JSON_NAMED_MEMBERS("previous_stats, current_stats", PreviousObjectives, CurrentObjectives)
};

/// A player's public data inside the team records.
struct PlayerInfo {
    std::string PlayerName;
    std::string ProfilePicture;
    int Status = 0;
    int Badge = 0;
    std::string Country;
    int64_t Level = 0;
    bool IsOnline = false;
    int64_t LastSeen = 0;
    JSON_NAMED_MEMBERS("player_name, profile_picture, status, badge, country, level, is_online, last_seen", PlayerName,
                       ProfilePicture, Status, Badge, Country, Level, IsOnline, LastSeen)
};

/// A member of a team, or a join request when its role is `REQUESTED`.
struct TeamMemberResponse {
    int Helps = 0;
    /// Absent only in a malformed reply.
    std::shared_ptr<vintral::PlayerInfo> PlayerInfo;
    int Role = 0;
    int Score = 0;
    int Score2 = 0;
    std::string SocialId;
    std::string TeamId;
    int Status = 0;
    std::vector<MemberStat> Stats;
    JSON_NAMED_MEMBERS("helps, player_info, role, score, score_2, social_id, team_id, status, stats", Helps, PlayerInfo,
                       Role, Score, Score2, SocialId, TeamId, Status, Stats)
};

struct TeamResponse {
    int Badge = 0;
    int Capacity = 0;
    std::string Description;
    std::string Name;
    int RequiredLevel = 0;
    int ServerId = 0;
    int Size = 0;
    std::string TeamId;
    /// Empty when the reply has none.
    std::vector<TeamMemberResponse> TeamMembers;
    int TeamType = 0;
    int OnlineCount = 0;
    std::string Country;
    std::shared_ptr<vintral::TeamStat> TeamStat;
    JSON_NAMED_MEMBERS(
        "badge, capacity, description, name, required_level, server_id, size, team_id, team_members, team_type, "
        "online_count, country, team_stat",
        Badge, Capacity, Description, Name, RequiredLevel, ServerId, Size, TeamId, TeamMembers, TeamType, OnlineCount,
        Country, TeamStat)
};

/// One team of the ranking by a statistic.
struct TeamTopStatEntry {
    std::string Name;
    std::string StatMetaId;
    int64_t ScheduleId = 0;
    std::string Dimension;
    int64_t Value = 0;
    std::shared_ptr<TeamResponse> Team;
    JSON_NAMED_MEMBERS("name, stat_meta_id, schedule_id, dimension, value, team", Name, StatMetaId, ScheduleId,
                       Dimension, Value, Team)
};

// Five replies are bare arrays.
using TeamsListResponse = std::vector<TeamResponse>;
using JoinRequestsResponse = std::vector<TeamMemberResponse>;
using PlayerJoinRequestsResponse = std::vector<TeamMemberResponse>;
using TeamTopStatResponse = std::vector<TeamTopStatEntry>;

}  // namespace vintral
