#pragma once

#include <optional>
#include <string>

#include "game/Game.h"

namespace vintral {

/// For level designers' reports: tells where a level file stands in the order of the live game.
class LevelDataReporter {
public:
    /// JSON: "values" lists the level file ids, and "date" is the day of the last update.
    std::optional<std::string> levelOrderTextAsset;

    static inline Static<std::vector<int>> LevelOrdersInLiveGame;

    /// On any error it logs it and keeps the order that it had.
    void LoadLevelOrderFromFile() const;
    /// Counts from 1; -1 when the text is not an id of the order.
    static int FindLevelOrder(std::string_view levelIDStr);
};

}  // namespace vintral
