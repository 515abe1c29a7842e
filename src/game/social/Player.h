#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/NearestInt.h"
#include "engine/json/Record.h"
#include "game/social/GenericResponseOps.h"
#include "game/teams/model/TeamEnums.h"
#include "game/teams/model/TeamResponses.h"

namespace vintral {

/// A player as the social backend describes them: the own player, or another fetched by social id.
struct Player {
    std::string playerName;
    std::string country;
    /// Empty until the backend has issued one.
    std::string socialId;
    /// A JSON document in a text: the avatar, frame and badge.
    std::string profilePicture;
    /// A JSON document in a text: the level and the in-game statistics.
    std::string content;
    int status = 0;
    /// The league's index.
    int badge = 0;
    int64_t level = 0;
    int serverId = 0;
    /// Absent when the player has no team.
    std::shared_ptr<TeamResponse> team;
    std::vector<MemberStat> stats;

    /// The value of the first statistic of that id; 0 when there is none.
    int64_t GetStatValue(std::string_view statMetaId) const;
    /// Changes one of the player's statistics on the backend.
    engine::Task<> UpdateStatAsync(std::string statMetaId, StatOp op, int64_t val) const;
    void FillBaseData(const Player& other);
    Player Clone() const;

    JSON_NAMED_MEMBERS(
        "player_name, country, social_id, profile_picture, content, status, badge, level, server_id, team, stats",
        playerName, country, socialId, profilePicture, content, status, badge, level, serverId, team, stats)
};

struct TeamInfo {
    std::string teamId;
    std::string teamName;
    JSON_NAMED_MEMBERS("team_id, team_name", teamId, teamName)
};

/// One entry of a leaderboard or of a tournament's board.
struct BoardPlayer {
    std::string playerName;
    std::string country;
    std::string socialId;
    std::string profilePicture;
    int status = 0;
    int badge = 0;
    int score = 0;
    int serverId = 0;
    std::shared_ptr<TeamInfo> teamInfo;

    /// The team, or a new empty one that the entry does not keep.
    TeamInfo GetTeamInfo() const { return teamInfo ? *teamInfo : TeamInfo(); }
    /// The shown members of a full record; the score and the team stay as they are.
    void FillBaseData(const Player& player);
    void FillBaseData(const BoardPlayer& other);
    BoardPlayer Clone() const;

    void Members(engine::JsonMembers& members) {
        // A number beyond an int's range reads as the nearest that it holds: one player's total past 2^31 - 1 must
        // not cost the whole board its reading.
        engine::json::NearestInt nearStatus{status}, nearBadge{badge}, nearScore{score}, nearServerId{serverId};
        members.All("player_name, country, social_id, profile_picture, status, badge, score, server_id, team_info",
                    playerName, country, socialId, profilePicture, nearStatus, nearBadge, nearScore, nearServerId,
                    teamInfo);
    }
};

/// The body of the own player's fetch and of a fetch by social id.
struct PlayerRequest : SocialBaseData {};

/// The six members of a player that the game may change; nothing else of the record is ever sent.
struct PlayerUpdateRequest : SocialBaseData {
    explicit PlayerUpdateRequest(const Player& player);

    std::string player_name;
    std::string profile_picture;
    std::string content;
    int status = 0;
    int badge = 0;
    int64_t level = 0;
    JSON_MEMBERS_AFTER(SocialBaseData, player_name, profile_picture, content, status, badge, level)
};

/// One player's score on a board with the team, as the tournaments and the leaderboards define it; no operation
/// reads it.
struct ScoreEntryResponse {
    int score = 0;
    int status = 0;
    std::string socialId;
    std::string playerName;
    std::string profilePicture;
    std::string teamId;
    std::string teamName;
    JSON_NAMED_MEMBERS("score, status, social_id, player_name, profile_picture, team_id, team_name", score, status,
                       socialId, playerName, profilePicture, teamId, teamName)
};

namespace Filter {
inline constexpr const char* ByDate = "date";
inline constexpr const char* ByName = "name";
}  // namespace Filter

}  // namespace vintral
