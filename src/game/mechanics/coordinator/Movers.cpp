/*
 * Registers conveyors, compasses, flip gates and magnets, and passes board events on to them.
 * Apart from conveyors, each kind has a count that lets its event return early, and it must change
 * along with the list. When an underground area has risen, conveyors, compasses and magnets each
 * have a call that makes them look at their cells again. Changes that affect paths end with one
 * call to GridManager, made after the whole loop.
 */
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/conveyor/ConveyorController.h"
#include "game/mechanics/flipgate/FlipGateParent.h"
#include "game/mechanics/magnet/MagnetParent.h"

namespace vintral {

// Conveyors.

void LevelMechanicManager::AddActiveConveyorController(Ref<ConveyorController> conveyorController) {
    AddUnique(_activeConveyorControllers, conveyorController);
}

void LevelMechanicManager::SetTappedConveyorController(Ref<ConveyorController> conveyorController) {
    // The first piece set is kept; later calls change nothing while the field is filled.
    if (!_tappedConveyorController) _tappedConveyorController = conveyorController;
}

void LevelMechanicManager::ControlConveyorControllerAgainForUndergroundMode() {
    // Every cell renews its conveyor links before the first piece looks for its neighbours. In a
    // single loop, a piece could read a cell that had not been renewed yet.
    for (const auto& cell : Snapshot(GridManager::Instance()->GetAllGridCells())) {
        cell->SetNullActiveEndCellOfTheConveyorController();
        cell->SetActiveConveyorController();
    }
    for (const auto& conveyor : Snapshot(_activeConveyorControllers)) conveyor->EnabledControl();
}

// Compasses.

void LevelMechanicManager::AddActiveCompass(Ref<CompassParent> compassParent) {
    if (AddUnique(_activeCompassParents, compassParent)) ++_activeCompassParentsCount;
}

void LevelMechanicManager::RemoveCompassParent(Ref<CompassParent> compassParent) {
    if (Remove(_activeCompassParents, compassParent)) --_activeCompassParentsCount;
}

void LevelMechanicManager::ControlActiveCompass() {
    if (_activeCompassParentsCount < 1) return;
    for (const auto& compass : Snapshot(_activeCompassParents)) compass->ChangeArrow();
}

void LevelMechanicManager::CompassTargetCellControlForUnderground() {
    if (_activeCompassParentsCount < 1) return;
    for (const auto& compass : Snapshot(_activeCompassParents)) compass->TargetCellControlForUnderground();
}

// AreCompassesStuck relies on this: with no compass listed it is false, and there is no compass
// failure.
bool LevelMechanicManager::DoesAnyCompassHoldABobbin() const {
    return std::ranges::any_of(_activeCompassParents, [](const auto& compass) { return compass->FailControl(); });
}

void LevelMechanicManager::DisabledCompassParentForRevive() {
    _activeCompassParentsCount -= Count(_activeCompassParents);
    for (const auto& compass : Snapshot(_activeCompassParents)) compass->Disabled();
    // Paths are checked after the last compass is disabled, so the result reflects the board
    // without them.
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

// Flip gates.

void LevelMechanicManager::AddActiveFlipGateParent(Ref<FlipGateParent> flipGateParent) {
    if (AddUnique(_activeFlipGateParents, flipGateParent)) ++_activeFlipGateParentsCount;
}

void LevelMechanicManager::RemoveActiveFlipGateParent(Ref<FlipGateParent> flipGateParent) {
    if (Remove(_activeFlipGateParents, flipGateParent)) --_activeFlipGateParentsCount;
}

void LevelMechanicManager::ControlActiveFlipGateParent() {
    if (_activeFlipGateParentsCount < 1) return;
    for (const auto& gate : Snapshot(_activeFlipGateParents)) gate->Flip();
    // Availability is reset once, when all gates have turned, so it does not rest on a state with
    // only some of them flipped.
    GridManager::Instance()->SetAllAvailableFalse();
}

// Magnets.

void LevelMechanicManager::AddActiveMagnetParent(Ref<MagnetParent> magnetParent) {
    if (AddUnique(_activeMagnetParents, magnetParent)) ++_activeMagnetParentsCount;
}

void LevelMechanicManager::RemoveActiveMagnetParent(Ref<MagnetParent> magnetParent) {
    if (Remove(_activeMagnetParents, magnetParent)) --_activeMagnetParentsCount;
}

void LevelMechanicManager::ActiveMagnetControl(Ref<GridCell> gridCell) {
    // Magnets are only offered a cell that holds no bobbin.
    if (_activeMagnetParentsCount < 1 || gridCell->HoldsAnyBobbin()) return;
    for (const auto& magnet : Snapshot(_activeMagnetParents)) {
        // A magnet can be registered while inactive, so being listed is not enough to take part.
        if (magnet->GetIsActive()) magnet->Control(gridCell);
    }
}

void LevelMechanicManager::ChangeCellForMagnetWithUndergroundMechanic() {
    if (_activeMagnetParentsCount < 1) return;
    // This walks the list itself, not a snapshot, so ChangeCellsForUnderground must not add or
    // remove magnets.
    for (const auto& magnet : _activeMagnetParents) {
        if (magnet->GetIsActive()) magnet->ChangeCellsForUnderground();
    }
}

}  // namespace vintral
