#pragma once

#include <vector>

#include "game/board/grid/BobbinColor.h"

/// What a level file says about a fabric's special rows. Rows are counted from the front.
namespace vintral::fabric {

struct KnotControl {
    BobbinColor bobbinColor{};
    int count = 0;

    template <class Members>
    void Json(Members& members) {
        members("bobbinColor", bobbinColor)("count", count);
    }
};

/// A locked row and the carriers of its keys.
struct LockAndKeyMode {
    int currentLockKnotsParentIndex = 0;
    std::vector<int> cellsWithKeyIndexes;
    /// Paired with `knotHandlerIndexes`.
    std::vector<int> knotsParentWithKeyIndexes;
    std::vector<int> knotHandlerIndexes;
    int materialId = 0;
};

struct GarageModeControl {
    int currentKnotsParentIndex = 0;
    std::vector<KnotControl> knotControls;
};

struct LayeredFabricControl {
    bool isActive = false;
    int index = 0;
    int layerCount = 0;
};

}  // namespace vintral::fabric
