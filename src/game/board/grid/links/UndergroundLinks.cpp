#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

void GridCell::SetUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    _undergroundParent = undergroundParent;
    _isUndergroundAvailable = static_cast<bool>(undergroundParent);
}

bool GridCell::UndergroundControl() {
    LevelMechanicManager::Instance()->PendingUndergroundParentControl();
    // TODO(mechanics): return _undergroundParent && _undergroundParent->Decrease().
    return false;
}

void GridCell::UndergroundOpenControl() {
    // TODO(mechanics): show _hatchParent, if any, and OpenOrCloseHatchCellFinders(true).

    // TODO(mechanics): if (_isBrokenBox) show _brokenBoxParent and OpenOrCloseBrokenBoxCellFinders(true).

    // TODO(mechanics): show _compassParent, if any, and OpenOrCloseCompassCellFinders(true).

    // TODO(mechanics): show _movingObstacleParent, if any.
}

void GridCell::UndergroundMoveUpControl() {
    // TODO(mechanics): on _hatchParent, if any: SetNullSpriteRenderer(),
    // TargetCellAvailableControlForUndergroundMode().
    if (bobbinParent) RaiseBobbin();
    if (_isWickerBox && GetIsPathAvailableToAnyTarget() && OpenWickerBox()) {
        SetIsOccupied(false);
        MarkOpen();
    }
    // TODO(mechanics): if (GetIsZipperBagCell()) GetZipperBagParent()->AvailableCellControl().

    // TODO(mechanics): if (_compassParent) _compassParent->SetNullSpriteRenderer().

    // TODO(mechanics): if (_movingObstacleParent) _movingObstacleParent->OpenForUnderground().

    // TODO(mechanics): if (magnetParent) magnetParent->OpenForUnderground().
}

void GridCell::RaiseBobbin() {
    if (GetIsZipperBagCell()) BobbinManager::Instance()->AddZipperBagBobbinParent(bobbinParent);
    if (bobbinParent->GetIsKeyCell()) bobbinParent->GetBobbinModel()->UndergroundKeyControl();
    if (isAvailable) bobbinParent->HyperactiveBobbinControl();
}

}  // namespace vintral
