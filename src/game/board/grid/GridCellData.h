#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class GridCell;

/// A cell stored as an object of its own.
class GridCellData final : public LevelObjectData {
public:
    static Ref<GridCellData> Build(Node& parent);

    void Members(JsonMembers& members) override;
    void ActivateTheBobbin();
    void DisableTheBobbin();

    bool isActiveBobbin = false;
    Ref<GridCell> gridCell;
};

}  // namespace vintral
