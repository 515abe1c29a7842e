/*
 * Copies a backend record into a plain member object and answers questions from that copy without
 * another request. Promotion and demotion go to the team service by the member's id and leave the
 * copy as it was, so its role stays the old one until a new member is built from a fresh record.
 */
#include "game/teams/TeamMember.h"

#include "game/social/Player.h"
#include "game/teams/TeamService.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "TeamMember";

}  // namespace

TeamMember TeamMember::FromServerModel(const TeamMemberResponse& record) {
    // Checked before the reference below is taken, since most of the displayed fields come from
    // this part.
    if (!record.PlayerInfo) throw TeamOperationException("A member's record holds no player information");
    const PlayerInfo& info = *record.PlayerInfo;
    TeamMember member;
    member.id = record.SocialId;
    member.name = info.PlayerName;
    member.score = record.Score;
    member.helps = record.Helps;
    member.role = static_cast<TeamMemberRole>(record.Role);
    member.badge = info.Badge;
    member.profilePicture = info.ProfilePicture;
    member.status = info.Status;
    member.level = info.Level;
    member.isOnline = info.IsOnline;
    member.lastSeen = info.LastSeen;
    member.stats = record.Stats;
    return member;
}

Player TeamMember::GetProfile() const {
    Player player;
    player.playerName = name;
    player.socialId = id;
    player.badge = badge;
    player.profilePicture = profilePicture;
    player.status = status;
    player.level = level;
    return player;
}

const MemberStat* TeamMember::GetStat(std::string_view statMetaId) const {
    if (!stats || statMetaId.empty()) return nullptr;
    for (const MemberStat& stat : *stats) {
        // Points into this member's own list, so it is valid only until the stats change or the
        // member is destroyed.
        if (stat.StatMetaId == statMetaId) return &stat;
    }
    return nullptr;
}

int64_t TeamMember::GetStatValue(std::string_view statMetaId) const {
    const MemberStat* stat = GetStat(statMetaId);
    // Zero stands both for a missing statistic and for a stored 0. Use GetStat to tell them apart.
    return stat ? stat->Value : 0;
}

Task<bool> TeamMember::PromoteMemberAsync() {
    try {
        co_await TeamService::PromoteMemberAsync(id);
        co_return true;
    } catch (const TeamOperationException& error) {
        // Only a team failure becomes false. Other exceptions leave through the task, so callers
        // may still have to handle them.
        LogError(Tag, std::string("Failed to promote member: ") + error.what());
    }
    co_return false;
}

Task<bool> TeamMember::DemoteMemberAsync() {
    try {
        co_await TeamService::DemoteMemberAsync(id);
        co_return true;
    } catch (const TeamOperationException& error) {
        LogError(Tag, std::string("Failed to demote member: ") + error.what());
    }
    co_return false;
}

}  // namespace vintral
