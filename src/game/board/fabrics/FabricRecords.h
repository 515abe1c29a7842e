#pragma once

#include <vector>

#include "game/board/grid/BobbinColor.h"

namespace engine {
class JsonMembers;
}

/// What a level file says about a fabric's special rows. Rows are counted from the front.
namespace vintral::fabric {

struct KnotControl {
    void Members(engine::JsonMembers& members);

    BobbinColor bobbinColor{};
    int count = 0;
};

/// A locked row and the carriers of its keys.
struct LockAndKeyMode {
    void Members(engine::JsonMembers& members);

    int currentLockKnotsParentIndex = 0;
    std::vector<int> cellsWithKeyIndexes;
    /// Paired with `knotHandlerIndexes`.
    std::vector<int> knotsParentWithKeyIndexes;
    std::vector<int> knotHandlerIndexes;
    int materialId = 0;
};

struct GarageModeControl {
    void Members(engine::JsonMembers& members);

    int currentKnotsParentIndex = 0;
    std::vector<KnotControl> knotControls;
};

struct LayeredFabricControl {
    void Members(engine::JsonMembers& members);

    bool isActive = false;
    int index = 0;
    int layerCount = 0;
};

}  // namespace vintral::fabric
