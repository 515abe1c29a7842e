#pragma once

#include <cstdint>
#include <string>

/// The other players of the boards: made again from their seed whenever asked, so nothing of them is stored.
namespace backend::simulated {

struct Player {
    std::string name;
    std::string country;
    std::string socialId;
    /// The avatar, frame and badge as the game writes them: {"avatarId", "frameId", "badgeId"}.
    std::string profilePicture;
    int badge = 0;
    /// Bits of its own, for the caller's scores.
    uint64_t seed = 0;
};

/// A well-mixed number of a number, for seeds.
uint64_t Mix(uint64_t value);
/// The player at `index` of a board whose seed is `board`; `tag` begins its social id.
Player Make(uint64_t board, int index, const std::string& tag);

}  // namespace backend::simulated
