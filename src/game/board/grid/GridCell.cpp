/*
 * Keeps a cell's bobbin, its colour id and its occupancy in step. Init shows a bobbin through
 * ActivateTheBobbinWithId, which switches the node on and records the id. DisabledBobbin undoes
 * that but keeps bobbinParent, so ActivateBobbin can show the same bobbin again, in the colour
 * held by bobbinColor. SetIsOccupied(false) goes further and drops the reference.
 */
#include "game/board/grid/GridCell.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridManager.h"
#include "game/levels/format/LevelContext.h"

namespace vintral {

void GridCell::OnCreate() {
    flipGateMode.ownerCell = this;
}

void GridCell::Init(int bobbinId, bool isQuestion, bool isIce) {
    // With NoColor nothing changes: the flags keep their values and the cell is not passed to
    // AddGridCell.
    if (bobbinId == NoColor) return;
    isQuestionBobbin = isQuestion;
    isIceBobbin = isIce;
    ActivateTheBobbinWithId(bobbinId);
    bobbinParent->GetBobbinModel()->SetIsQuestion(isQuestion);
    bobbinParent->SetIsIce(isIce, this);
    if (const auto board = GridManager::Instance()) board->AddGridCell(this);
    if (IsLevelTestMode()) bobbinColor = static_cast<BobbinColor>(bobbinId);
}

void GridCell::SetPosition(int column, int row) {
    x = column;
    y = row;
}

void GridCell::ActivateTheBobbinWithId(int id) {
    isActive = true;
    ActivateTheBobbinParent();
    bobbinParent->SetIdAndMaterial(id, true);
    _bobbinColorId = id;
}

void GridCell::ActivateBobbin() {
    ActivateTheBobbinWithId(static_cast<int>(bobbinColor));
}

void GridCell::DisabledBobbin() {
    DisableTheBobbinParent();
    isActive = false;
    _bobbinColorId = NoColor;
}

void GridCell::ActivateTheBobbinParent() {
    bobbinParent->node.SetActive(true);
    _isOccupied = true;
}

void GridCell::DisableTheBobbinParent() {
    if (bobbinParent) bobbinParent->node.SetActive(false);
    _isOccupied = false;
}

void GridCell::SetBobbinParent(Ref<BobbinParent> bobbin) {
    bobbinParent = bobbin;
    _isOccupied = true;
    isAvailable = false;
}

bool GridCell::HasShownBobbin() const {
    return bobbinParent && bobbinParent->node.ActiveSelf();
}

void GridCell::SetIsOccupied(bool isOccupied) {
    // A flip gate cell with a blocker count of 1 stays occupied after SetIsOccupied(false), yet
    // still loses its bobbin.
    _isOccupied = isOccupied || IsBlockedByFlipGate();
    if (!isOccupied) bobbinParent = nullptr;
}

bool GridCell::GetIsOccupied() {
    if (!_isConveyorCell && !_isEndCellOfTheConveyor) return _isOccupied;
    if ((_isLoopCell && _isLoopModeAvailable) || isMagnetCell || _isSlinkyActive || IsBlockedByFlipGate()) return true;
    if (bobbinParent) return _isOccupied;

    // Asking also updates the cell: a belt bobbin whose node hangs under another parent is
    // forgotten, and the cell then reads as free.
    const bool beltBobbinHasArrived = _conveyorBobbinParent && _conveyorBobbinParent->node.Parent() == &node;
    if (!beltBobbinHasArrived) _conveyorBobbinParent = nullptr;
    _isOccupied = beltBobbinHasArrived;
    return _isOccupied;
}

}  // namespace vintral
