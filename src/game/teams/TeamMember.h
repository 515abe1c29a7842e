#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/teams/model/TeamEnums.h"
#include "game/teams/model/TeamResponses.h"

namespace vintral {

struct Player;

/// A member of a team, or a player who asks to join one (`REQUESTED`), as the backend described them.
class TeamMember {
public:
    std::string id;
    std::string name;
    int score = 0;
    int helps = 0;
    TeamMemberRole role = TeamMemberRole::REQUESTED;
    int badge = 0;
    std::string profilePicture;
    int status = 0;
    int64_t level = 0;
    bool isOnline = false;
    int64_t lastSeen = 0;
    /// Absent on a member made for a chat message.
    std::optional<std::vector<MemberStat>> stats;

    /// Throws TeamOperationException for a record without the player's information: a malformed reply.
    static TeamMember FromServerModel(const TeamMemberResponse& record);

    /// A player record with the member's name, id, badge, picture, status and level.
    Player GetProfile() const;
    /// The first statistic of that id; none for an empty id or one the member lacks.
    const MemberStat* GetStat(std::string_view statMetaId) const;
    int64_t GetStatValue(std::string_view statMetaId) const;

    /// True when the backend promoted the member; a refusal is logged and gives false.
    engine::Task<bool> PromoteMemberAsync();
    engine::Task<bool> DemoteMemberAsync();
};

}  // namespace vintral
