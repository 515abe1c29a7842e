/*
 * Keeps lists of painted slots, colour switchers, hyperactive bobbins and broken boxes, and passes
 * game events on to their members. A count beside each list lets an event return at once when
 * nothing is registered. Loops run over a snapshot, so a member may leave its list while the loop
 * is running.
 */
#include "game/board/slots/Slot.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "game/mechanics/pipe/PipeParent.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"

namespace vintral {

// Builds a new pipe under the scene root on every call; nothing is cached here.
Ref<PipeParent> LevelMechanicManager::GetPipeParent() {
    return PipeParent::Build(Scenes::Root());
}

// Painted slots.

void LevelMechanicManager::AddPaintedSlot(Ref<Slot> slot) {
    // The count moves only when the list really changes, so adding a slot twice still counts it
    // once.
    if (AddUnique(_paintedSlots, slot)) ++_activePaintedSlotsCount;
}

void LevelMechanicManager::RemovePaintedSlot(Ref<Slot> slot) {
    if (Remove(_paintedSlots, slot)) --_activePaintedSlotsCount;
}

void LevelMechanicManager::PaintedSlotControl(int /*bobbinId*/) {
    if (_activePaintedSlotsCount < 1) return;
    // Every slot is decreased before the second loop drops those whose paint has gone. With two
    // slots of which one loses its paint, both are decreased, then one is removed and the count
    // goes from 2 to 1.
    for (const auto& slot : Snapshot(_paintedSlots)) slot->GetPaintbrushParent()->Decrease();
    for (const auto& slot : Snapshot(_paintedSlots)) {
        if (!slot->GetIsPaintBrush()) RemovePaintedSlot(slot);
    }
}

// Colour switchers.

void LevelMechanicManager::AddBobbinColorSwitcher(Ref<BobbinColorSwitcher> bobbinColorSwitcher) {
    bobbinColorSwitchers.push_back(bobbinColorSwitcher);
    ++_bobbinColorSwitchersCount;
}

void LevelMechanicManager::RemoveBobbinColorSwitchers(Ref<BobbinColorSwitcher> bobbinColorSwitcher) {
    // A switcher that is no longer listed stops here, so a second call neither lowers the count
    // nor disables the pair again.
    if (!Remove(bobbinColorSwitchers, bobbinColorSwitcher)) return;
    --_bobbinColorSwitchersCount;
    bobbinColorSwitcher->Disabled();
    // Switchers work in pairs, so the partner has to be disabled along with the one removed.
    bobbinColorSwitcher->GetTargetBobbinColorSwitcher()->Disabled();
}

void LevelMechanicManager::BobbinColorSwitcherControl() {
    // Colours stay as they are while the magic needle is in use.
    if (_bobbinColorSwitchersCount < 1 || *MagicNeedleHandler::MagicNeedleTime) return;
    for (const auto& switcher : Snapshot(bobbinColorSwitchers)) switcher->SwitchColor();
}

// Hyperactive bobbins.

void LevelMechanicManager::AddPendingHyperactiveParent(Ref<HyperactiveParent> hyperactiveParent) {
    if (AddUnique(_pendingHyperactiveParents, hyperactiveParent)) ++_pendingHyperactiveParentsCount;
}

void LevelMechanicManager::RemovePendingHyperactiveParent(Ref<HyperactiveParent> hyperactiveParent) {
    if (Remove(_pendingHyperactiveParents, hyperactiveParent)) --_pendingHyperactiveParentsCount;
}

void LevelMechanicManager::ControlPendingHyperactiveParent() {
    if (_pendingHyperactiveParentsCount < 1) return;
    for (const auto& pending : Snapshot(_pendingHyperactiveParents)) pending->Move();
}

void LevelMechanicManager::ControlHyperBobbinsForReviveTime() {
    if (_pendingHyperactiveParentsCount < 1) return;
    for (const auto& pending : Snapshot(_pendingHyperactiveParents)) pending->DisabledHyperBobbinForRevive();
    // Setting the count to zero and clearing the list gives the right result whether or not the
    // calls above have already removed some entries.
    _pendingHyperactiveParentsCount = 0;
    _pendingHyperactiveParents.clear();
}

// Broken boxes.

void LevelMechanicManager::AddBrokenBoxParents(Ref<BrokenBoxParent> brokenBoxParent) {
    if (AddUnique(_brokenBoxParents, brokenBoxParent)) ++_activeBrokenBoxParentsCount;
}

void LevelMechanicManager::RemoveBrokenBoxParents(Ref<BrokenBoxParent> brokenBoxParent) {
    if (Remove(_brokenBoxParents, brokenBoxParent)) --_activeBrokenBoxParentsCount;
}

void LevelMechanicManager::ControlBrokenBoxForUnderground() {
    if (_activeBrokenBoxParentsCount < 1) return;
    for (const auto& box : Snapshot(_brokenBoxParents)) box->ControlForUnderground();
}

}  // namespace vintral
