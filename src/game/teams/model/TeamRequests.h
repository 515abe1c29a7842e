#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/social/GenericResponseOps.h"
#include "game/teams/model/TeamEnums.h"

// The bodies of the team requests. Every member is written, a text without a value as null, so that the backend
// tells an absent description from an empty one.

namespace vintral {

using NullableText = std::optional<std::string>;

struct SuggestTeamsRequest : SocialBaseData {
    int64_t Level = 0;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("level", Level);
    }
};

struct SearchTeamsRequest : SocialBaseData {
    NullableText SearchTerm;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("search", SearchTerm);
    }
};

struct GetTeamRequest : SocialBaseData {
    NullableText TeamId;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("team_id", TeamId);
    }
};

struct CreateTeamRequest : SocialBaseData {
    int Badge = 0;
    int Capacity = 0;
    NullableText Name;
    int RequiredLevel = 0;
    int TeamType = 0;
    NullableText Description;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("badge", Badge);
        m("capacity", Capacity);
        m("name", Name);
        m("required_level", RequiredLevel);
        m("team_type", TeamType);
        m("description", Description);
    }
};

/// The same six members as a creation, in another order.
struct UpdateTeamRequest : SocialBaseData {
    int Badge = 0;
    int Capacity = 0;
    NullableText Description;
    NullableText Name;
    int RequiredLevel = 0;
    int TeamType = 0;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("badge", Badge);
        m("capacity", Capacity);
        m("description", Description);
        m("name", Name);
        m("required_level", RequiredLevel);
        m("team_type", TeamType);
    }
};

struct JoinTeamRequest : SocialBaseData {
    NullableText TeamId;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("team_id", TeamId);
    }
};

/// The backend applies it to the team that it has for the player.
struct LeaveTeamRequest : SocialBaseData {};

/// An action on one member or applicant of the player's team, named by social id.
struct TargetMemberRequest : SocialBaseData {
    NullableText TargetSocialId;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("target_social_id", TargetSocialId);
    }
};

struct PromoteMemberRequest : TargetMemberRequest {};
struct DemoteMemberRequest : TargetMemberRequest {};
struct KickMemberRequest : TargetMemberRequest {};
struct AcceptJoinRequest : TargetMemberRequest {};
struct RejectJoinRequest : TargetMemberRequest {};

struct JoinRequestsRequest : SocialBaseData {};
struct PlayerJoinRequestsRequest : SocialBaseData {};

struct IncrementStatRequest : SocialBaseData {
    int IncrementValue = 0;
    NullableText StatId;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("incr_val", IncrementValue);
        m("stat_meta_id", StatId);
    }
};

struct UpdateStatRequest : SocialBaseData {
    NullableText StatMetaId;
    StatOp Op = StatOp::Incr;
    int64_t Val = 0;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("stat_meta_id", StatMetaId);
        if (m.IsReading()) {
            engine::Json op;
            m("op", op);
            Op = StatOpJsonConverter::Read(op);
        } else {
            engine::Json op = StatOpJsonConverter::Write(Op);
            m("op", op);
        }
        m("val", Val);
    }
};

struct TopStatRequest : SocialBaseData {
    NullableText StatMetaId;
    int Limit = 0;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("stat_meta_id", StatMetaId);
        m("limit", Limit);
    }
};

// The co-operative event's requests.

struct TeamCoopEventRequest : SocialBaseData {
    int CoopEventId = 0;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("coop_event_id", CoopEventId);
    }
};

struct TeamCoopEventIncrementRequest : SocialBaseData {
    int CoopEventId = 0;
    int64_t Score = 0;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("coop_event_id", CoopEventId);
        m("score", Score);
    }
};

struct TeamCoopEventSetClaimedRequest : SocialBaseData {
    int CoopEventId = 0;
    int RewardId = 0;
    int ScheduleId = 0;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("coop_event_id", CoopEventId);
        m("reward_id", RewardId);
        m("schedule_id", ScheduleId);
    }
};

struct TeamCoopEventCheckRewardsRequest : SocialBaseData {};

// The team war's requests: each carries its base's members first.

struct TeamWarRequest : SocialBaseData {
    NullableText TeamWarId;
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("team_war_id", TeamWarId);
    }
};

struct TeamWarRankingRequest : TeamWarRequest {
    NullableText TeamId;
    void Members(engine::JsonMembers& m) {
        TeamWarRequest::Members(m);
        m("team_id", TeamId);
    }
};

struct TeamWarPhaseRankingRequest : TeamWarRankingRequest {
    int Phase = 0;
    void Members(engine::JsonMembers& m) {
        TeamWarRankingRequest::Members(m);
        m("phase", Phase);
    }
};

struct TeamWarAddScoreRequest : TeamWarRequest {
    int64_t Score = 0;
    int Phase = 0;
    void Members(engine::JsonMembers& m) {
        TeamWarRequest::Members(m);
        m("score", Score);
        m("phase", Phase);
    }
};

}  // namespace vintral
