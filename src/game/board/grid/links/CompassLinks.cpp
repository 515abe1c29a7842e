/*
 * Places a compass on its own cell and tracks whether a compass covers this one. Covering turns
 * the collected sprites red and locks a cell that holds a bobbin. Uncovering turns them green and
 * lifts the lock, except on the compass's own cell, which stays as it is until
 * DisabledCompassCell.
 */
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/compass/CompassSprite.h"

namespace vintral {

void GridCell::SetCompass() {
    _mainCompassParent = PoolManager::Instance()->GetCompassParent();
    Mount(_mainCompassParent, node);
    if (IsLowered()) _compassParent = _mainCompassParent;
    _mainCompassParent->Init(compassMode.startDirection, this, IsLowered());
    _isOccupied = _isLocked = _isCompassCell = true;
}

void GridCell::IncreaseCompassCount(Ref<CompassParent> compassParent) {
    // Once DecreaseCompassCount has stored a compass, calls from another one are ignored; while
    // none is stored, any compass passes.
    if (_currentCompassParent && _currentCompassParent != compassParent) return;
    _compassCount = 1;
    PaintCompassSprites(true);
    if (!HoldsAnyBobbin()) return;
    _isLocked = true;
    GridManager::Instance()->SetAllAvailableFalse();
}

void GridCell::DecreaseCompassCount(Ref<CompassParent> compassParent) {
    _currentCompassParent = compassParent;
    _compassCount = 0;
    if (_isCompassCell) return;
    // Another mechanic may still hold the cell: with _blockerCount at 1 the lock stays although
    // the compass has moved off.
    if (_blockerCount < 1) _isLocked = false;
    PaintCompassSprites(false);
}

void GridCell::PaintCompassSprites(bool isRed) {
    for (const Ref<CompassSprite>& sprite : _compassSprites) {
        if (sprite) isRed ? sprite->SetRed() : sprite->SetGreen();
    }
}

void GridCell::SetCompassSprite(Ref<CompassSprite> compassSprite) {
    _compassSprite = compassSprite;
    SetCompassSprites(compassSprite);
}

void GridCell::SetCompassSprites(Ref<CompassSprite> compassSprite) {
    if (_compassSprite) _compassSprites.push_back(compassSprite);
}

void GridCell::DisabledCompassCell() {
    _isCompassCell = _isLocked = false;
    SetIsOccupied(false);
}

}  // namespace vintral
