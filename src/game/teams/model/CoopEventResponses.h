#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/teams/model/TeamResponses.h"

namespace vintral {

/// One member's contribution to a co-operative event.
struct TeamCoopEventMember {
    std::string SocialId;
    int Score = 0;
    std::shared_ptr<vintral::PlayerInfo> PlayerInfo;
    JSON_NAMED_MEMBERS("social_id, score, player_info", SocialId, Score, PlayerInfo)
};

/// A reward step: the total that earns it, and whether it has been marked claimed.
struct TeamCoopEventReward {
    int RewardId = 0;
    int64_t Goal = 0;
    bool Claimed = false;
    JSON_NAMED_MEMBERS("reward_id, goal, claimed", RewardId, Goal, Claimed)
};

struct TeamCoopEventResponse {
    int Id = 0;
    std::string Name;
    std::string Description;
    int64_t TotalScore = 0;
    int64_t EndDate = 0;
    /// The event's `members`: named apart from the function that lists the record's members.
    std::vector<TeamCoopEventMember> EventMembers;
    std::vector<TeamCoopEventReward> Rewards;
    int ScheduleId = 0;
    JSON_NAMED_MEMBERS("id, name, description, total_score, end_date, members, rewards, schedule_id", Id, Name,
                       Description, TotalScore, EndDate, EventMembers, Rewards, ScheduleId)
};

}  // namespace vintral
