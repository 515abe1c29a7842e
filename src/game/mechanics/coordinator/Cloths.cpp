/*
 * Passes the id of a bobbin to the registered cloths, and takes finished cloths off the list only
 * after such a pass.
 */
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/cloth/ClothParent.h"

namespace vintral {

void LevelMechanicManager::AddActiveClothParent(Ref<ClothParent> clothParent) {
    activeClothParents.push_back(clothParent);
    ++_activeClothParentsCount;
}

// The count falls at once, but the entry stays listed until ClothControl has finished its loop.
void LevelMechanicManager::RemoveActiveClothParent(Ref<ClothParent> clothParent) {
    removedActiveClothParents.push_back(clothParent);
    --_activeClothParentsCount;
}

void LevelMechanicManager::ClothControl(int bobbinId) {
    if (_activeClothParentsCount < 1) return;
    for (const auto& cloth : Snapshot(activeClothParents)) cloth->Control(bobbinId);
    for (const auto& cloth : removedActiveClothParents) Remove(activeClothParents, cloth);
    removedActiveClothParents.clear();
}

}  // namespace vintral
