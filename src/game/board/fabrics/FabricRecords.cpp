#include "game/board/fabrics/FabricRecords.h"

#include "engine/json/Record.h"

namespace vintral::fabric {

void KnotControl::Members(engine::JsonMembers& members) {
    members("bobbinColor", bobbinColor);
    members("count", count);
}

void LockAndKeyMode::Members(engine::JsonMembers& members) {
    members("currentLockKnotsParentIndex", currentLockKnotsParentIndex);
    members("cellsWithKeyIndexes", cellsWithKeyIndexes);
    members("knotsParentWithKeyIndexes", knotsParentWithKeyIndexes);
    members("knotHandlerIndexes", knotHandlerIndexes);
    members("materialId", materialId);
}

void GarageModeControl::Members(engine::JsonMembers& members) {
    members("currentKnotsParentIndex", currentKnotsParentIndex);
    members("knotControls", knotControls);
}

void LayeredFabricControl::Members(engine::JsonMembers& members) {
    members("isActive", isActive);
    members("index", index);
    members("layerCount", layerCount);
}

}  // namespace vintral::fabric
