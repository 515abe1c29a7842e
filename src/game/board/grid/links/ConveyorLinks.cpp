/*
 * Connects a cell to the conveyors that start on it or end in it, and asks the right controller to
 * move. A cell can hold its initial controller, an active one, and a second one for a belt that
 * ends here while another is active. ConveyorControl checks that no loop or underground claims the
 * cell, reports the active controller as tapped, then moves it or lets EndCellConveyorControl
 * choose between the two belts.
 */
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridModel.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/conveyor/ConveyorController.h"

namespace vintral {

void GridCell::SetConveyor() {
    _conveyorBobbinParent = bobbinParent;
    _isConveyorCell = true;
    _initialConveyorController = PoolManager::Instance()->GetConveyorController();
    _activeConveyorController = _initialConveyorController;
    _activeConveyorController->node.SetParent(gridModel->node, false);
    _activeConveyorController->Init(this, conveyorMode.conveyorDirection);
    gridModel->SetConveyorMaterial(conveyorMode.conveyorDirection, _activeConveyorController);
    LevelMechanicManager::Instance()->AddActiveConveyorController(_activeConveyorController);
    if (bobbinParent) bobbinParent->SetLockMode(lockMode);
}

void GridCell::SetEndCellOfTheConveyor(Ref<ConveyorController> conveyorController) {
    // A cell that already has an active controller stores the incoming one apart, so it can carry
    // one belt and be the end of another. Otherwise the incoming one becomes the active
    // controller.
    _isEndCellOfTheConveyor = true;
    (_activeConveyorController ? _activeEndCellOfTheConveyorController : _activeConveyorController) =
        conveyorController;
}

void GridCell::SetEndCellOfTheConveyorController(Ref<ConveyorController> conveyorController) {
    _isEndCellOfTheConveyor = true;
    _activeConveyorController = conveyorController;
}

void GridCell::SetActiveConveyorController() {
    if (_initialConveyorController) _activeConveyorController = _initialConveyorController;
}

void GridCell::SetNullActiveEndCellOfTheConveyorController() {
    // The initial controller is kept, so SetActiveConveyorController can restore the link
    // afterwards.
    _activeConveyorController = nullptr;
    _activeEndCellOfTheConveyorController = nullptr;
}

Ref<GridCell> GridCell::ConveyorBackwardCell() const {
    return _activeConveyorController ? _activeConveyorController->GetBackwardCell() : nullptr;
}

bool GridCell::HasBobbinOnBeltBehind() const {
    const Ref<GridCell> behind = ConveyorBackwardCell();
    return behind && behind->_isConveyorCell && behind->bobbinParent;
}

void GridCell::ConveyorControl(bool isEndCellOfTheConveyorControl) {
    // LoopMove sets _isLoopModeAvailable when a bobbin arrives over the loop, and the belt must
    // not act on the cell then.
    if ((_isLoopCell && _isLoopModeAvailable) || _isUndergroundAvailable) return;
    // Belt cells and end cells have a piece, except while the belts look for their ends again.
    if (!_activeConveyorController) return;
    LevelMechanicManager::Instance()->SetTappedConveyorController(_activeConveyorController);
    if (_isEndCellOfTheConveyor) {
        EndCellConveyorControl(isEndCellOfTheConveyorControl);
    } else {
        _activeConveyorController->MoveControl();
    }
}

void GridCell::EndCellConveyorControl(bool isEndCellOfTheConveyorControl) {
    // CloseForFlipGate marks even an empty cell as occupied, so that state alone must not count as
    // a bobbin in the way.
    const bool isOnlyGated = IsBlockedByFlipGate() && !bobbinParent;
    if (GetIsOccupied() && !isOnlyGated) {
        // An occupied cell goes on only if the caller passed true and no bobbin waits behind it on
        // its own belt.
        if (!isEndCellOfTheConveyorControl || (_isConveyorCell && HasBobbinOnBeltBehind())) return;
    }
    if (!_activeEndCellOfTheConveyorController) {
        // From here on the order is by belt: with one controller it acts as the ending belt. With
        // two, a bobbin behind on this cell's own belt goes first, and the belt that ends here
        // gets its turn when there is none.
        _activeConveyorController->MoveControlForEndCellOfTheConveyor(this, false);
    } else if (HasBobbinOnBeltBehind()) {
        _activeConveyorController->MoveControl();
    } else {
        _activeEndCellOfTheConveyorController->MoveControlForEndCellOfTheConveyor(this, true);
    }
}

}  // namespace vintral
