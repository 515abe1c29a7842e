#include "game/social/Player.h"

namespace vintral {

using namespace engine;

int64_t Player::GetStatValue(std::string_view statMetaId) const {
    if (statMetaId.empty()) return 0;
    for (const Json& stat : stats.Items()) {
        if (!stat.IsObject() || stat["stat_meta_id"].AsText() != statMetaId) continue;
        return stat["value"].AsLong().value_or(0);
    }
    return 0;
}

void Player::FillBaseData(const Player& other) {
    playerName = other.playerName;
    profilePicture = other.profilePicture;
    status = other.status;
    socialId = other.socialId;
    country = other.country;
    content = other.content;
    serverId = other.serverId;
    badge = other.badge;
    level = other.level;
    team = other.team;
    stats = other.stats;
}

Player Player::Clone() const {
    Player copy;
    copy.FillBaseData(*this);
    return copy;
}

void BoardPlayer::FillBaseData(const Player& player) {
    playerName = player.playerName;
    profilePicture = player.profilePicture;
    status = player.status;
    socialId = player.socialId;
    country = player.country;
    badge = player.badge;
    serverId = player.serverId;
}

void BoardPlayer::FillBaseData(const BoardPlayer& other) {
    playerName = other.playerName;
    profilePicture = other.profilePicture;
    status = other.status;
    socialId = other.socialId;
    country = other.country;
    badge = other.badge;
    serverId = other.serverId;
    teamInfo = other.teamInfo ? std::make_shared<TeamInfo>(*other.teamInfo) : nullptr;
}

BoardPlayer BoardPlayer::Clone() const {
    BoardPlayer copy;
    copy.FillBaseData(*this);
    copy.score = score;
    return copy;
}

PlayerUpdateRequest::PlayerUpdateRequest(const Player& player)
    : player_name(player.playerName),
      profile_picture(player.profilePicture),
      content(player.content),
      status(player.status),
      badge(player.badge),
      level(player.level) {}

}  // namespace vintral
