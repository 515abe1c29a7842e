#pragma once

#include <cstdint>
#include <vector>

namespace levels {

/// Moves of a plan, one bit for each.
using MoveSet = uint64_t;

/// An order in which a board can be cleared, and what was seen when the real game played it.
struct Plan {
    static constexpr int MostMoves = 64;

    struct Move {
        int cell = 0;
        int color = 0;
        /// For each bobbin that it sets knitting, the colours that it is filled with in turn.
        std::vector<std::vector<int>> spools;
        int slotsTaken = 1;
        /// Those of the basic slots that no obstacle holds just before it.
        int room = 0;
        /// The moves that it makes possible.
        MoveSet opens = 0;
    };

    std::vector<Move> moves;
    MoveSet openAtStart = 0;
};

/// The colour of each block, by fabric from the left and then from the front.
using Blocks = std::vector<std::vector<int>>;

inline constexpr int RowsInBlock = 4;
inline constexpr int KnotsInBlock = 20;
inline constexpr int BlocksInBobbin = 3;
inline constexpr int KnotsInBobbin = KnotsInBlock * BlocksInBobbin;

}  // namespace levels
