/*
 * Looks up a player's statistics and copies player records, both whole and cut down to what a
 * board entry shows. Clone in both records rests on FillBaseData, so a copy is as complete as that
 * method makes it. Teams held by shared pointer are duplicated, which leaves a copy and its source
 * free to change apart.
 */
#include "game/social/Player.h"

#include "game/teams/TeamService.h"

namespace vintral {

using namespace engine;

int64_t Player::GetStatValue(std::string_view statMetaId) const {
    // An empty id answers 0 without a search, even if an entry with an empty id is in the list.
    if (statMetaId.empty()) return 0;
    for (const MemberStat& stat : stats) {
        if (stat.StatMetaId == statMetaId) return stat.Value;
    }
    return 0;
}

Task<> Player::UpdateStatAsync(std::string statMetaId, StatOp op, int64_t val) const {
    return TeamService::UpdatePlayerStatAsync(std::move(statMetaId), op, val);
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
    // A copy of the team, so that changing one record never changes the other.
    team = other.team ? std::make_shared<TeamResponse>(*other.team) : nullptr;
    stats = other.stats;
}

// A member added to Player must also be added to FillBaseData, or clones silently carry its
// default value.
Player Player::Clone() const {
    Player copy;
    copy.FillBaseData(*this);
    return copy;
}

namespace {

/// What an entry of a board shows of a player.
template <class Source>
void CopyShown(BoardPlayer& entry, const Source& source) {
    // Leaves out score and team: the score belongs to one board, and the team has a different type
    // in each source.
    entry.playerName = source.playerName;
    entry.profilePicture = source.profilePicture;
    entry.status = source.status;
    entry.socialId = source.socialId;
    entry.country = source.country;
    entry.badge = source.badge;
    entry.serverId = source.serverId;
}

}  // namespace

void BoardPlayer::FillBaseData(const Player& player) {
    CopyShown(*this, player);
}

void BoardPlayer::FillBaseData(const BoardPlayer& other) {
    CopyShown(*this, other);
    teamInfo = other.teamInfo ? std::make_shared<TeamInfo>(*other.teamInfo) : nullptr;
}

BoardPlayer BoardPlayer::Clone() const {
    BoardPlayer copy;
    copy.FillBaseData(*this);
    // FillBaseData leaves the score alone, so without this line a clone would show 0.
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
