#include "backend/BoardEntry.h"

#include <algorithm>

#include "backend/simulated/SimulatedPlayers.h"

namespace backend {

using engine::Sql::AsInt;
using engine::Sql::AsText;

BoardEntry BoardEntryOf(const engine::Sql::Row& row) {
    return {.player_name = AsText(row.at(0)),
            .country = AsText(row.at(1)),
            .social_id = AsText(row.at(2)),
            .profile_picture = AsText(row.at(3)),
            .status = static_cast<int>(AsInt(row.at(4))),
            .badge = static_cast<int>(AsInt(row.at(5))),
            .score = AsInt(row.at(6)),
            .server_id = static_cast<int>(AsInt(row.at(7)))};
}

BoardEntry BoardEntryOf(simulated::Player player, int64_t score, int badge) {
    return {.player_name = std::move(player.name),
            .country = std::move(player.country),
            .social_id = std::move(player.socialId),
            .profile_picture = std::move(player.profilePicture),
            .badge = badge,
            .score = score};
}

void SortByScore(std::vector<BoardEntry>& entries) {
    std::ranges::sort(entries, [](const BoardEntry& a, const BoardEntry& b) {
        return a.score != b.score ? a.score > b.score : a.social_id < b.social_id;
    });
}

}  // namespace backend
