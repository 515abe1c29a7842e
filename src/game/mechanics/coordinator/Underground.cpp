/*
 * Finds the underground areas of the level and counts down those that wait to rise. The full list
 * is cached, while pending areas have their own list and count. An area stays in the pending list
 * until a countdown pass finds that its rise is complete.
 */
#include "game/board/grid/GridManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/underground/UndergroundParent.h"

namespace vintral {

void LevelMechanicManager::AddUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    _undergroundParents.push_back(undergroundParent);
}

std::vector<Ref<UndergroundParent>> LevelMechanicManager::GetUndergroundParents() {
    // An empty cache is filled from the grid's children. In level test mode the search runs on
    // every call, so the result follows the current grid.
    if (_undergroundParents.empty() || IsLevelTestMode()) {
        _undergroundParents = GridManager::Instance()->node.GetAllInChildren<UndergroundParent>();
    }
    return _undergroundParents;
}

void LevelMechanicManager::AddPendingUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    if (AddUnique(_pendingUndergroundParents, undergroundParent)) ++_pendingUndergroundParentsCount;
}

void LevelMechanicManager::RemovePendingUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    // Lowers only the count; the entry itself is erased at the end of
    // PendingUndergroundParentControl.
    if (Contains(_pendingUndergroundParents, undergroundParent)) --_pendingUndergroundParentsCount;
}

void LevelMechanicManager::PendingUndergroundParentControl() {
    if (_pendingUndergroundParentsCount < 1) return;
    for (const auto& area : Snapshot(_pendingUndergroundParents)) {
        if (!area->GetIsCompletedMoveUp()) area->Decrease();
    }
    std::erase_if(_pendingUndergroundParents, [](const auto& area) { return area->GetIsCompletedMoveUp(); });
}

}  // namespace vintral
