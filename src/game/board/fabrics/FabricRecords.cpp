/*
 * Ties each record's fields to their keys in a level file, through one Members function per record
 * that names the record type and then its fields. The quoted names belong to the file format: a
 * changed key no longer matches levels already saved, while the C++ field behind it can be renamed
 * freely.
 */
#include "game/board/fabrics/FabricRecords.h"

#include "game/levels/format/RecordType.h"

namespace vintral::fabric {

void KnotControl::Members(engine::JsonMembers& members) {
    NameRecordType(members, "KnotsParent+KnotControl");
    members("bobbinColor", bobbinColor);
    members("count", count);
}

void LockAndKeyMode::Members(engine::JsonMembers& members) {
    NameRecordType(members, "KnotHandlerData+LockAndKeyMode");
    members("currentLockKnotsParentIndex", currentLockKnotsParentIndex);
    members("cellsWithKeyIndexes", cellsWithKeyIndexes);
    members("knotsParentWithKeyIndexes", knotsParentWithKeyIndexes);
    members("knotHandlerIndexes", knotHandlerIndexes);
    members("materialId", materialId);
}

void GarageModeControl::Members(engine::JsonMembers& members) {
    NameRecordType(members, "KnotHandlerData+GarageModeControl");
    members("currentKnotsParentIndex", currentKnotsParentIndex);
    members("knotControls", knotControls);
}

void LayeredFabricControl::Members(engine::JsonMembers& members) {
    NameRecordType(members, "KnotHandlerData+LayeredFabricControl");
    members("isActive", isActive);
    members("index", index);
    members("layerCount", layerCount);
}

}  // namespace vintral::fabric
