#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"

namespace vintral {

void GridCell::SetCompass() {
    // TODO(mechanics): _mainCompassParent = the pool's GetCompassParent(); Mount it on the cell.
    if (IsLowered()) _compassParent = _mainCompassParent;
    // TODO(mechanics): _mainCompassParent->Init(compassMode.startDirection, this, IsLowered()).
    _isOccupied = _isLocked = _isCompassCell = true;
}

void GridCell::IncreaseCompassCount(Ref<CompassParent> compassParent) {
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
    if (_blockerCount < 1) _isLocked = false;
    PaintCompassSprites(false);
}

void GridCell::PaintCompassSprites(bool /*isRed*/) {
    // TODO(mechanics): for (const auto& sprite : _compassSprites) if (sprite) isRed ? SetRed() : SetGreen().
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
