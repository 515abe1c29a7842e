/*
 * Covers the steps by which a cell comes up from underground. UndergroundControl passes a
 * countdown to the underground parent, UndergroundOpenControl shows the mechanics on the cell and
 * opens their cell finders, and UndergroundMoveUpControl lets the mechanics and the bobbin react
 * to being raised.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/hatch/HatchParent.h"
#include "game/mechanics/magnet/MagnetParent.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"
#include "game/mechanics/underground/UndergroundParent.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {

void GridCell::SetUndergroundParent(Ref<UndergroundParent> undergroundParent) {
    _undergroundParent = undergroundParent;
    _isUndergroundAvailable = static_cast<bool>(undergroundParent);
}

bool GridCell::UndergroundControl() {
    // Runs even when this cell has no underground parent; in that case the method returns false
    // afterwards.
    LevelMechanicManager::Instance()->PendingUndergroundParentControl();
    return _undergroundParent && _undergroundParent->Decrease();
}

void GridCell::UndergroundOpenControl() {
    // SetIsHatch also fills _hatchParent, so a cell that a hatch merely reaches takes this branch
    // too.
    if (_hatchParent) {
        _hatchParent->node.SetActive(true);
        _hatchParent->OpenOrCloseHatchCellFinders(true);
    }

    if (_isBrokenBox) {
        _brokenBoxParent->node.SetActive(true);
        _brokenBoxParent->OpenOrCloseBrokenBoxCellFinders(true);
    }

    if (_compassParent) {
        _compassParent->node.SetActive(true);
        _compassParent->OpenOrCloseCompassCellFinders(true);
    }

    if (_movingObstacleParent) _movingObstacleParent->node.SetActive(true);
}

void GridCell::UndergroundMoveUpControl() {
    // The local reference keeps the same hatch for both calls, even if the member changes in
    // between.
    if (const Ref<HatchParent> hatch = _hatchParent) {
        hatch->SetNullSpriteRenderer();
        hatch->TargetCellAvailableControlForUndergroundMode();
    }
    if (bobbinParent) RaiseBobbin();
    // The path is tested first, so the box is not opened while the cell is cut off. OpenWickerBox
    // leaves the cell occupied, hence the release below.
    if (_isWickerBox && GetIsPathAvailableToAnyTarget() && OpenWickerBox()) {
        SetIsOccupied(false);
        MarkOpen();
    }
    if (GetIsZipperBagCell()) GetZipperBagParent()->AvailableCellControl();

    if (_compassParent) _compassParent->SetNullSpriteRenderer();
    if (_movingObstacleParent) _movingObstacleParent->OpenForUnderground();
    if (magnetParent) magnetParent->OpenForUnderground();
}

void GridCell::RaiseBobbin() {
    // SetZipperBag skips this registration on a lowered cell, so it is made here when the bobbin
    // rises.
    if (GetIsZipperBagCell()) BobbinManager::Instance()->AddZipperBagBobbinParent(bobbinParent);
    if (bobbinParent->GetIsKeyCell()) bobbinParent->GetBobbinModel()->UndergroundKeyControl();
    if (isAvailable) bobbinParent->HyperactiveBobbinControl();
}

}  // namespace vintral
