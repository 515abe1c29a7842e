#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "playtest/board/LevelText.h"

namespace levels {

struct Recipe;

/// A board in the making: its records so far, and which cells its obstacles have taken.
struct Draft {
    enum class Use {
        /// A plain bobbin that no obstacle has a claim on.
        Free,
        Claimed,
        Floor,
        Wall,
        /// No other cell may depend on a way through it.
        Shut,
    };

    /// The recipe's shape, coloured, with the obstacles of the board. Nothing when they do not all fit.
    static std::optional<Draft> Lay(const Recipe& recipe, engine::RandomGenerator& random);

    int Width() const { return level.grid.gridWidth; }
    int Height() const { return level.grid.gridHeight; }
    /// Those that share a side with it.
    std::vector<int> Neighbors(int cell) const;
    /// Every cell can get a way out, and play can begin.
    bool IsPlayable() const;
    /// One that no other lock has, and that stands out from the yarn under these keys.
    int TakeLockColor(const std::vector<int>& keyCells);
    /// With its walls and its design record, and no fabrics yet.
    playtest::LevelText Records() const;

    playtest::LevelText level;
    engine::Json design = engine::Json::Object();
    std::vector<Use> uses;
    std::vector<int> palette;
    std::vector<int> lockColors;
};

}  // namespace levels
