#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

void LevelMechanicManager::AddUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    _undergroundParents.push_back(undergroundParent);
}

std::vector<Ref<UndergroundParent>> LevelMechanicManager::GetUndergroundParents() {
    // TODO(mechanics): when the list is empty, or IsLevelTestMode(), collect the areas below the grid's node.
    return _undergroundParents;
}

void LevelMechanicManager::AddPendingUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    if (AddUnique(_pendingUndergroundParents, undergroundParent)) ++_pendingUndergroundParentsCount;
}

void LevelMechanicManager::RemovePendingUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    if (Contains(_pendingUndergroundParents, undergroundParent)) --_pendingUndergroundParentsCount;
}

void LevelMechanicManager::PendingUndergroundParentControl() {
    if (_pendingUndergroundParentsCount < 1) return;
    // TODO(mechanics): Decrease() on each pending area that has not risen; then drop those that have from the list.
}

}  // namespace vintral
