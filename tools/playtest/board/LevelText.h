#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Json.h"
#include "game/board/grid/GridLayout.h"

namespace playtest {

/// The records of a level that a tool puts together, and the text of their file.
struct LevelText {
    /// A record that is neither the grid nor a fabric.
    struct Object {
        int oId = 0;
        engine::Vec3 position{};
        engine::Json members = engine::Json::Object();
    };

    /// The middle of a cell, once the grid has its width.
    engine::Vec3 CellPosition(int cell) const;
    /// The next fabric to the right, with its knots in taking order.
    void AddFabric(const std::vector<int>& knotIds, const engine::Json& members = engine::Json::Object());
    /// One object a line, without the lists that are empty.
    std::string Write(int levelId) const;

    vintral::GridLayout grid;
    /// Written over those of `grid`.
    engine::Json gridMembers = engine::Json::Object();
    std::vector<engine::Json> fabrics;
    std::vector<Object> objects;
};

}  // namespace playtest
