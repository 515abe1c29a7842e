#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The other players of the boards: made again from their seed whenever asked, so nothing of them is stored.
namespace backend::simulated {

struct Player {
    std::string name;
    std::string country;
    std::string socialId;
    /// The avatar, frame and badge as the game writes them: {"avatarId", "frameId", "badgeId"}.
    std::string profilePicture;
    int badge = 0;
    /// The level and the public figures as the game writes them: {"level", "inGameStats"}.
    std::string content;
    /// Bits of its own, for the caller's scores.
    uint64_t seed = 0;
};

/// As many leagues as the game ships, from Wool to Velvet.
inline constexpr int LeagueCount = 6;

/// The first letters of the social ids of the tournaments' rivals and of the leaderboards' players.
inline constexpr std::string_view TournamentTag = "tr";
inline constexpr std::string_view LeaderboardTag = "sim";

/// A well-mixed number of a number, for seeds.
uint64_t Mix(uint64_t value);
/// The player at `index` of a board whose seed is `board`; `tag` begins its social id.
Player Make(uint64_t board, int index, std::string_view tag);
/// The player that `Make` gave this social id, made again, so that a board's entry can be looked up like any player;
/// none for an id that `Make` did not give.
std::optional<Player> FromSocialId(std::string_view socialId);

}  // namespace backend::simulated
