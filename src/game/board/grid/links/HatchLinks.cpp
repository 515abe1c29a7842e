/*
 * Places a hatch on its cell and tracks which hatches reach this cell. SetIsHatch counts them and
 * picks one as _hatchParent, which HatchControl makes jump once the cell is free and has an open
 * path.
 */
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/hatch/HatchParent.h"

namespace vintral {

void GridCell::SetHatchBobbin() {
    _mainHatchParent = PoolManager::Instance()->GetHatchParent();
    Mount(_mainHatchParent, this);
    if (IsLowered()) _hatchParent = _mainHatchParent;
    _mainHatchParent->Init(hatchMode.bobbinColors, this, IsLowered());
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
            // Another hatch takes over from the target. The last one that differs wins: with the
            // list A, B, C and target A, the link ends at C.
            if (other != targetHatchParent) _hatchParent = other;
        }
    }
}

bool GridCell::HatchControl(bool isPathAvailableCell) {
    if (_hatchCount < 1 || (_isLoopCell && GetIsOccupied()) || bobbinParent || _conveyorBobbinParent) return false;
    // True without a jump still means a hatch claims the cell, which keeps LoopMove from breaking
    // neighbouring boxes.
    if (!isPathAvailableCell || !_hatchParent || !_hatchParent->GetIsActive()) return true;
    if (_hatchParent->GetCurrentCell()->GetIsBrokenBox()) return false;
    _hatchParent->Jump(this);
    return true;
}

}  // namespace vintral
