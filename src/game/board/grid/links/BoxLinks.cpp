#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetWickerBox() {
    // TODO(mechanics): _wickerBoxParent = the pool's GetWickerBoxParent(); Mount; Init(wickerBoxMode.bobbinColors,
    // this).
    _isOccupied = _isLocked = _isWickerBox = true;
}

bool GridCell::OpenWickerBox() {
    if (!_isWickerBox) return false;
    // TODO(mechanics): if (!_wickerBoxParent->Open()) return false.
    _isWickerBox = _isLocked = false;
    return true;
}

void GridCell::SetBrokenBox() {
    if (bobbinParent) {
        BobbinModel& model = *bobbinParent->GetBobbinModel();
        model.node.SetActive(false);
        model.SetIsDisableModel(true);
    }
    // TODO(mechanics): _brokenBoxParent = the pool's GetBrokenBoxParent(); Mount at y 0.036; Init(this, IsLowered()).
    _isBrokenBox = brokenBoxMode.isActive = true;
}

void GridCell::SetNeighborBrokenBox(bool isNeighborBroken, Ref<BrokenBoxParent> brokenBoxParent) {
    if (isNeighborBroken) {
        _isNeighborBrokenBox = true;
        ++_neighborBrokenBoxCount;
        AddUnique(_neighborBrokenBoxParents, brokenBoxParent);
    } else if (--_neighborBrokenBoxCount <= 0) {
        _isNeighborBrokenBox = false;
    }
}

void GridCell::BreakNeighborBrokenBoxes() {
    if (!_isNeighborBrokenBox) return;
    // TODO(mechanics): for (const auto& box : Snapshot(_neighborBrokenBoxParents)) if (box) box->Disabled().
}

void GridCell::BrokenBoxControlForConveyor(bool isPathAvailableCell) {
    if (isPathAvailableCell && !bobbinParent && !_conveyorBobbinParent) BreakNeighborBrokenBoxes();
}

}  // namespace vintral
