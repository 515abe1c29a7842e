#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/magnet/MagnetParent.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"
#include "game/mechanics/underground/UndergroundParent.h"

namespace vintral {

void GridCell::SetUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    _undergroundParent = undergroundParent;
    _isUndergroundAvailable = static_cast<bool>(undergroundParent);
}

bool GridCell::UndergroundControl() {
    LevelMechanicManager::Instance()->PendingUndergroundParentControl();
    return _undergroundParent && _undergroundParent->Decrease();
}

void GridCell::UndergroundOpenControl() {
    // TODO(mechanics): show _hatchParent, if any, and OpenOrCloseHatchCellFinders(true).

    // TODO(mechanics): if (_isBrokenBox) show _brokenBoxParent and OpenOrCloseBrokenBoxCellFinders(true).

    if (_compassParent) {
        _compassParent->node.SetActive(true);
        _compassParent->OpenOrCloseCompassCellFinders(true);
    }

    if (_movingObstacleParent) _movingObstacleParent->node.SetActive(true);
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

    if (_compassParent) _compassParent->SetNullSpriteRenderer();
    if (_movingObstacleParent) _movingObstacleParent->OpenForUnderground();
    if (magnetParent) magnetParent->OpenForUnderground();
}

void GridCell::RaiseBobbin() {
    if (GetIsZipperBagCell()) BobbinManager::Instance()->AddZipperBagBobbinParent(bobbinParent);
    if (bobbinParent->GetIsKeyCell()) bobbinParent->GetBobbinModel()->UndergroundKeyControl();
    if (isAvailable) bobbinParent->HyperactiveBobbinControl();
}

}  // namespace vintral
