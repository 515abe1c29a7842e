#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

void GridCell::SetColorSwitcher() {
    GridCell& partner = *colorSwitcherMode.gridCellTargetSwitcher;
    partner.colorSwitcherMode.gridCellTargetSwitcher = this;
    // TODO(mechanics): give both bobbins SetIsColorSwitcher(true, the pool's GetBobbinColorSwitcher()), this one first.
    // TODO(mechanics): Initialize(its bobbin, the other) on each, SetColor() on each, AddBobbinColorSwitcher(the
    // first).
}

void GridCell::SetHalfBobbin(float eulerY) {
    bobbinParent->SetIsHalfBobbin(true, eulerY);
    if (halfBobbinMode.targetCell) halfBobbinMode.targetCell->halfBobbinMode.targetCell = this;
    LevelMechanicManager::Instance()->AddActiveHalfBobbinParentsInBoard(bobbinParent);

    // TODO(mechanics): if (isIceBobbin) bobbinParent->GetIceParent()->SetRotateForHalfBobbin(bobbinParent).
}

void GridCell::SetMergeBobbin() {
    bobbinParent->SetIsMergeBobbin(true);
    mergeBobbinMode.isActive = true;
}

void GridCell::SetPaintBrushBobbin() {
    // TODO(mechanics): the pool's GetPaintbrushParent(): ChangeMaterial(bobbinParent), Mount on the model at y 0.481.
    bobbinParent->SetIsPaintBrush(true);
    // TODO(mechanics): bobbinParent->GetBobbinModel()->SetPaintBrushParent(brush).
    paintedBobbinMode.isActive = true;
}

void GridCell::SetHyperactiveBobbin() {
    hyperactiveBobbinMode.isActive = true;
    bobbinParent->SetCurrentCell(this);
    bobbinParent->SetIsHyperactiveBobbin(true);
    // TODO(mechanics): Mount the pool's GetHyperactiveParent() on the model at z -0.048, yaw -90; Init(bobbinParent).
    // TODO(mechanics): bobbinParent->GetBobbinModel()->SetHyperactiveBobbin(marker).
}

void GridCell::SetLayeredBobbin() {
    bobbinParent->SetLayeredBobbin(layeredBobbinMode.layerCount);
}

}  // namespace vintral
