#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetHatchBobbin() {
    // TODO(mechanics): _mainHatchParent = the pool's GetHatchParent(); Mount it on the cell.
    if (IsLowered()) _hatchParent = _mainHatchParent;
    // TODO(mechanics): _mainHatchParent->Init(hatchMode.bobbinColors, this, IsLowered()).
    _isOccupied = _isLocked = true;
}

void GridCell::SetIsHatch(bool isHatch, Ref<HatchParent> hatchParent, Ref<HatchParent> targetHatchParent) {
    _hatchCount += isHatch ? 1 : -1;
    if (hatchParent) {
        AddUnique(hatchParents, hatchParent);
        if (!_hatchParent) _hatchParent = hatchParent;
    } else if (_hatchCount < 1) {
        _hatchParent = nullptr;
    } else if (targetHatchParent) {
        for (const Ref<HatchParent>& other : hatchParents) {
            if (other != targetHatchParent) _hatchParent = other;
        }
    }
}

bool GridCell::HatchControl(bool isPathAvailableCell) {
    if (_hatchCount < 1 || (_isLoopCell && GetIsOccupied()) || bobbinParent || _conveyorBobbinParent) return false;
    if (!isPathAvailableCell || !_hatchParent) return true;
    // TODO(mechanics): if the hatch is active: return false when its own cell GetIsBrokenBox(), else Jump(this).
    return true;
}

}  // namespace vintral
