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
    void Members(engine::JsonMembers& m) {
        m("social_id", SocialId);
        m("score", Score);
        m("player_info", PlayerInfo);
    }
};

/// A reward step: the total that earns it, and whether it has been marked claimed.
struct TeamCoopEventReward {
    int RewardId = 0;
    int64_t Goal = 0;
    bool Claimed = false;
    void Members(engine::JsonMembers& m) {
        m("reward_id", RewardId);
        m("goal", Goal);
        m("claimed", Claimed);
    }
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
    void Members(engine::JsonMembers& m) {
        m("id", Id);
        m("name", Name);
        m("description", Description);
        m("total_score", TotalScore);
        m("end_date", EndDate);
        m("members", EventMembers);
        m("rewards", Rewards);
        m("schedule_id", ScheduleId);
    }
};

}  // namespace vintral
