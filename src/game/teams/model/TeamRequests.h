/*
 * Gives the requests about teams, statistics, co-operative events and team wars their JSON bodies.
 * Each struct derives, directly or through another request, from SocialBaseData, whose members are
 * listed before its own. In the macros the quoted names pair by position with the members that
 * follow, so a name and its member must be moved together. A struct with an empty body takes over
 * its base's mapping and differs from it only in type.
 */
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
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "level", Level)
};

struct SearchTeamsRequest : SocialBaseData {
    NullableText SearchTerm;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "search", SearchTerm)
};

struct GetTeamRequest : SocialBaseData {
    NullableText TeamId;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "team_id", TeamId)
};

struct CreateTeamRequest : SocialBaseData {
    int Badge = 0;
    int Capacity = 0;
    NullableText Name;
    int RequiredLevel = 0;
    // Hides the enum of the same name inside this struct, where the enum has to be written
    // vintral::TeamType.
    int TeamType = 0;
    NullableText Description;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "badge, capacity, name, required_level, team_type, description", Badge,
                             Capacity, Name, RequiredLevel, TeamType, Description)
};

/// The same six members as a creation, in another order.
struct UpdateTeamRequest : SocialBaseData {
    int Badge = 0;
    int Capacity = 0;
    NullableText Description;
    NullableText Name;
    int RequiredLevel = 0;
    int TeamType = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "badge, capacity, description, name, required_level, team_type", Badge,
                             Capacity, Description, Name, RequiredLevel, TeamType)
};

struct JoinTeamRequest : SocialBaseData {
    NullableText TeamId;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "team_id", TeamId)
};

/// The backend applies it to the team that it has for the player.
struct LeaveTeamRequest : SocialBaseData {};

/// An action on one member or applicant of the player's team, named by social id.
struct TargetMemberRequest : SocialBaseData {
    NullableText TargetSocialId;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "target_social_id", TargetSocialId)
};

// These five share one body, the base's members and "target_social_id". Nothing in the body tells
// a kick from a promotion; only the C++ type does.
struct PromoteMemberRequest : TargetMemberRequest {};
struct DemoteMemberRequest : TargetMemberRequest {};
struct KickMemberRequest : TargetMemberRequest {};
struct AcceptJoinRequest : TargetMemberRequest {};
struct RejectJoinRequest : TargetMemberRequest {};

struct JoinRequestsRequest : SocialBaseData {};
struct PlayerJoinRequestsRequest : SocialBaseData {};

struct IncrementStatRequest : SocialBaseData {
    int IncrementValue = 0;
    // Travels as "stat_meta_id", the same key that StatMetaId has in the requests below.
    NullableText StatId;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "incr_val, stat_meta_id", IncrementValue, StatId)
};

struct UpdateStatRequest : SocialBaseData {
    NullableText StatMetaId;
    StatOp Op = StatOp::Incr;
    int64_t Val = 0;
    // Written out by hand because Op travels as text and needs a conversion that differs by
    // direction, which the macro's plain list does not give.
    void Members(engine::JsonMembers& m) {
        SocialBaseData::Members(m);
        m("stat_meta_id", StatMetaId);
        // Reading takes the value as raw JSON first and converts it afterwards: "set" gives Set,
        // and "add" or a number gives Incr.
        if (m.IsReading()) {
            engine::Json op;
            m("op", op);
            Op = StatOpJsonConverter::Read(op);
        } else {
            // Throws before "op" is handed over when Op holds neither operation, so the body is
            // never completed.
            engine::Json op = StatOpJsonConverter::Write(Op);
            m("op", op);
        }
        m("val", Val);
    }
};

struct TopStatRequest : SocialBaseData {
    NullableText StatMetaId;
    int Limit = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "stat_meta_id, limit", StatMetaId, Limit)
};

// The co-operative event's requests.

struct TeamCoopEventRequest : SocialBaseData {
    int CoopEventId = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "coop_event_id", CoopEventId)
};

struct TeamCoopEventIncrementRequest : SocialBaseData {
    int CoopEventId = 0;
    int64_t Score = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "coop_event_id, score", CoopEventId, Score)
};

struct TeamCoopEventSetClaimedRequest : SocialBaseData {
    int CoopEventId = 0;
    int RewardId = 0;
    int ScheduleId = 0;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "coop_event_id, reward_id, schedule_id", CoopEventId, RewardId, ScheduleId)
};

struct TeamCoopEventCheckRewardsRequest : SocialBaseData {};

// The team war's requests: each carries its base's members first.

struct TeamWarRequest : SocialBaseData {
    NullableText TeamWarId;
    JSON_NAMED_MEMBERS_AFTER(SocialBaseData, "team_war_id", TeamWarId)
};

struct TeamWarRankingRequest : TeamWarRequest {
    NullableText TeamId;
    JSON_NAMED_MEMBERS_AFTER(TeamWarRequest, "team_id", TeamId)
};

// The bases' members come first at each level: SocialBaseData's, then "team_war_id", "team_id" and
// last "phase".
struct TeamWarPhaseRankingRequest : TeamWarRankingRequest {
    int Phase = 0;
    JSON_NAMED_MEMBERS_AFTER(TeamWarRankingRequest, "phase", Phase)
};

// Derives from TeamWarRequest and not from the ranking request, so it carries no "team_id".
struct TeamWarAddScoreRequest : TeamWarRequest {
    int64_t Score = 0;
    int Phase = 0;
    JSON_NAMED_MEMBERS_AFTER(TeamWarRequest, "score, phase", Score, Phase)
};

}  // namespace vintral
