#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridModel.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

void GridCell::SetConveyor() {
    _conveyorBobbinParent = bobbinParent;
    _isConveyorCell = true;
    // TODO(mechanics): _initialConveyorController = the pool's GetConveyorController().
    _activeConveyorController = _initialConveyorController;
    // TODO(mechanics): parent it to gridModel at zero; Init(this, conveyorMode.conveyorDirection).
    gridModel->SetConveyorMaterial(conveyorMode.conveyorDirection, _activeConveyorController);
    LevelMechanicManager::Instance()->AddActiveConveyorController(_activeConveyorController);
    if (bobbinParent) bobbinParent->SetLockMode(lockMode);
}

void GridCell::SetEndCellOfTheConveyor(Ref<ConveyorController> conveyorController) {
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
    _activeConveyorController = nullptr;
    _activeEndCellOfTheConveyorController = nullptr;
}

Ref<GridCell> GridCell::ConveyorBackwardCell() const {
    // TODO(mechanics): return the _backwardCell of _activeConveyorController, when there is one.
    return nullptr;
}

bool GridCell::HasBobbinOnBeltBehind() const {
    const Ref<GridCell> behind = ConveyorBackwardCell();
    return behind && behind->_isConveyorCell && behind->bobbinParent;
}

void GridCell::ConveyorControl(bool isEndCellOfTheConveyorControl) {
    if ((_isLoopCell && _isLoopModeAvailable) || _isUndergroundAvailable) return;
    if (!_isEndCellOfTheConveyor && !_isConveyorCell) return;
    LevelMechanicManager::Instance()->SetTappedConveyorController(_activeConveyorController);
    if (_isEndCellOfTheConveyor) {
        EndCellConveyorControl(isEndCellOfTheConveyorControl);
    } else {
        // TODO(mechanics): _activeConveyorController->MoveControl().
    }
}

void GridCell::EndCellConveyorControl(bool isEndCellOfTheConveyorControl) {
    const bool isOnlyGated = IsBlockedByFlipGate() && !bobbinParent;
    if (GetIsOccupied() && !isOnlyGated) {
        if (!isEndCellOfTheConveyorControl || (_isConveyorCell && HasBobbinOnBeltBehind())) return;
    }
    if (!_activeEndCellOfTheConveyorController) {
        // TODO(mechanics): _activeConveyorController->MoveControlForEndCellOfTheConveyor(this, false).
    } else if (HasBobbinOnBeltBehind()) {
        // TODO(mechanics): _activeConveyorController->MoveControl().
    } else {
        // TODO(mechanics): _activeEndCellOfTheConveyorController->MoveControlForEndCellOfTheConveyor(this, true).
    }
}

}  // namespace vintral
