#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "engine/store/Sql.h"

namespace backend {

namespace simulated {
struct Player;
}

/// A row of a board as the client reads it, the same for the leaderboards and the tournaments.
struct BoardEntry {
    std::string player_name;
    std::string country;
    std::string social_id;
    std::string profile_picture;
    int status = 0;
    int badge = 0;
    int64_t score = 0;
    int server_id = 1;
    JSON_MEMBERS(player_name, country, social_id, profile_picture, status, badge, score, server_id)
};

/// The first columns of a query for `BoardEntryOf`, of the players' table as `p`; the score and `p.server_id` follow.
inline constexpr const char* BoardPlayerColumns =
    "SELECT p.player_name, p.country, p.social_id, p.profile_picture, p.status, p.badge, ";

/// The entry of a row of `BoardPlayerColumns`, its score and its server id.
BoardEntry BoardEntryOf(const engine::Sql::Row& row);
/// The entry of a simulated player, with its score and badge of the caller's working out.
BoardEntry BoardEntryOf(simulated::Player player, int64_t score, int badge);

/// Highest score first; ties by social id, so every request sees one order.
void SortByScore(std::vector<BoardEntry>& entries);

}  // namespace backend
