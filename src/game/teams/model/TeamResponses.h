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
    void Members(engine::JsonMembers& m) {
        m("name", Name);
        m("stat_meta_id", StatMetaId);
        m("schedule_id", ScheduleId);
        m("value", Value);
    }
};

/// One objective of a team; its `Id` is the statistic that operations name "stat_meta_id".
struct Objective {
    std::string Id;
    std::string Name;
    std::string Description;
    int64_t Value = 0;
    int64_t Goal = 0;
    int64_t EndDate = 0;
    void Members(engine::JsonMembers& m) {
        m("id", Id);
        m("name", Name);
        m("description", Description);
        m("value", Value);
        m("goal", Goal);
        m("end_date", EndDate);
    }
};

struct TeamStat {
    std::vector<std::shared_ptr<Objective>> PreviousObjectives;
    std::vector<std::shared_ptr<Objective>> CurrentObjectives;
    void Members(engine::JsonMembers& m) {
        m("previous_stats", PreviousObjectives);
        m("current_stats", CurrentObjectives);
    }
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
    void Members(engine::JsonMembers& m) {
        m("player_name", PlayerName);
        m("profile_picture", ProfilePicture);
        m("status", Status);
        m("badge", Badge);
        m("country", Country);
        m("level", Level);
        m("is_online", IsOnline);
        m("last_seen", LastSeen);
    }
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
    void Members(engine::JsonMembers& m) {
        m("helps", Helps);
        m("player_info", PlayerInfo);
        m("role", Role);
        m("score", Score);
        m("score_2", Score2);
        m("social_id", SocialId);
        m("team_id", TeamId);
        m("status", Status);
        m("stats", Stats);
    }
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
    void Members(engine::JsonMembers& m) {
        m("badge", Badge);
        m("capacity", Capacity);
        m("description", Description);
        m("name", Name);
        m("required_level", RequiredLevel);
        m("server_id", ServerId);
        m("size", Size);
        m("team_id", TeamId);
        m("team_members", TeamMembers);
        m("team_type", TeamType);
        m("online_count", OnlineCount);
        m("country", Country);
        m("team_stat", TeamStat);
    }
};

/// One team of the ranking by a statistic.
struct TeamTopStatEntry {
    std::string Name;
    std::string StatMetaId;
    int64_t ScheduleId = 0;
    std::string Dimension;
    int64_t Value = 0;
    std::shared_ptr<TeamResponse> Team;
    void Members(engine::JsonMembers& m) {
        m("name", Name);
        m("stat_meta_id", StatMetaId);
        m("schedule_id", ScheduleId);
        m("dimension", Dimension);
        m("value", Value);
        m("team", Team);
    }
};

// Five replies are bare arrays.
using TeamsListResponse = std::vector<TeamResponse>;
using JoinRequestsResponse = std::vector<TeamMemberResponse>;
using PlayerJoinRequestsResponse = std::vector<TeamMemberResponse>;
using TeamTopStatResponse = std::vector<TeamTopStatEntry>;

}  // namespace vintral
