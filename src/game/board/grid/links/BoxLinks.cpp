/*
 * Puts wicker and broken boxes on a cell and breaks the broken boxes beside it. Both kinds come
 * from the pool and are mounted on the cell before Init. A wicker box locks and occupies its cell
 * until OpenWickerBox succeeds, while a broken box hides the bobbin model already there. A cell
 * beside broken boxes keeps a count and a list of them, and BreakNeighborBrokenBoxes walks the
 * list.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/wicker/WickerBoxParent.h"

namespace vintral {

void GridCell::SetWickerBox() {
    _wickerBoxParent = PoolManager::Instance()->GetWickerBoxParent();
    Mount(_wickerBoxParent, this);
    _wickerBoxParent->Init(wickerBoxMode.bobbinColors, this);
    _isOccupied = _isLocked = _isWickerBox = true;
}

bool GridCell::OpenWickerBox() {
    if (!_isWickerBox || !_wickerBoxParent->Open()) return false;
    // _isOccupied stays set, so the caller has to free the cell, as UndergroundMoveUpControl does.
    _isWickerBox = _isLocked = false;
    return true;
}

void GridCell::SetBrokenBox() {
    if (bobbinParent) {
        BobbinModel& model = *bobbinParent->GetBobbinModel();
        model.node.SetActive(false);
        model.SetIsDisableModel(true);
    }
    _brokenBoxParent = PoolManager::Instance()->GetBrokenBoxParent();
    Mount(_brokenBoxParent, this, BrokenBoxParent::RestPosition);
    _brokenBoxParent->Init(this, IsLowered());
    _isBrokenBox = brokenBoxMode.isActive = true;
}

void GridCell::SetNeighborBrokenBox(bool isNeighborBroken, Ref<BrokenBoxParent> brokenBoxParent) {
    if (isNeighborBroken) {
        _isNeighborBrokenBox = true;
        ++_neighborBrokenBoxCount;
        AddUnique(_neighborBrokenBoxParents, brokenBoxParent);
    } else if (--_neighborBrokenBoxCount <= 0) {
        // With two broken neighbours the first release leaves a count of 1 and the flag stays; the
        // second brings it to 0 and clears it.
        _isNeighborBrokenBox = false;
    }
}

void GridCell::BreakNeighborBrokenBoxes() {
    if (!_isNeighborBrokenBox) return;
    for (const auto& box : Snapshot(_neighborBrokenBoxParents)) {
        if (box) box->Disabled();
    }
}

void GridCell::BrokenBoxControlForConveyor(bool isPathAvailableCell) {
    if (isPathAvailableCell && !bobbinParent && !_conveyorBobbinParent) BreakNeighborBrokenBoxes();
}

}  // namespace vintral
