/*
 * Gives the bobbin standing on a cell a special trait, such as switching colours, being half a
 * bobbin or carrying a paintbrush. Each method uses bobbinParent without a check, so the bobbin
 * must be placed first. Extra objects come from the pool, and traits that join two cells make each
 * cell point at the other.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"

namespace vintral {

void GridCell::SetColorSwitcher() {
    GridCell& partner = *colorSwitcherMode.gridCellTargetSwitcher;
    // The partner is pointed back here and gets its own switcher below, so one call on either cell
    // sets up the pair. The target cell and its bobbin must exist.
    partner.colorSwitcherMode.gridCellTargetSwitcher = this;
    const Ref<BobbinColorSwitcher> first = PoolManager::Instance()->GetBobbinColorSwitcher();
    const Ref<BobbinColorSwitcher> second = PoolManager::Instance()->GetBobbinColorSwitcher();
    bobbinParent->SetIsColorSwitcher(true, first);
    partner.bobbinParent->SetIsColorSwitcher(true, second);
    first->Initialize(bobbinParent, second);
    second->Initialize(partner.bobbinParent, first);
    // Colours are set once both switchers have been initialised with each other.
    first->SetColor();
    second->SetColor();
    // Only the first is registered; it was given the second in Initialize.
    LevelMechanicManager::Instance()->AddBobbinColorSwitcher(first);
}

void GridCell::SetHalfBobbin(float eulerY) {
    bobbinParent->SetIsHalfBobbin(true, eulerY);
    if (halfBobbinMode.targetCell) halfBobbinMode.targetCell->halfBobbinMode.targetCell = this;
    LevelMechanicManager::Instance()->AddActiveHalfBobbinParentsInBoard(bobbinParent);

    // The ice is turned after the bobbin has received its angle, so that it can follow the half
    // bobbin.
    if (isIceBobbin) bobbinParent->GetIceParent()->SetRotateForHalfBobbin(bobbinParent);
}

void GridCell::SetMergeBobbin() {
    bobbinParent->SetIsMergeBobbin(true);
    mergeBobbinMode.isActive = true;
}

void GridCell::SetPaintBrushBobbin() {
    const Ref<PaintbrushParent> brush = PoolManager::Instance()->GetPaintbrushParent();
    // The brush gets its material before Mount shows it.
    brush->ChangeMaterial(bobbinParent);
    Mount(brush, bobbinParent->GetBobbinModel(), {0, spool::BrushPerch.lowered, 0});
    bobbinParent->SetIsPaintBrush(true);
    bobbinParent->GetBobbinModel()->SetPaintBrushParent(brush);
    paintedBobbinMode.isActive = true;
}

void GridCell::SetHyperactiveBobbin() {
    hyperactiveBobbinMode.isActive = true;
    bobbinParent->SetCurrentCell(this);
    bobbinParent->SetIsHyperactiveBobbin(true);
    const Ref<HyperactiveParent> marker = PoolManager::Instance()->GetHyperactiveParent();
    Mount(marker, bobbinParent->GetBobbinModel(), {0, 0, -0.048f});
    // Mount sets the parent and the position but no rotation, so the turn is applied separately.
    marker->node.SetLocalEuler({0, -90, 0});
    marker->Init(bobbinParent);
    bobbinParent->GetBobbinModel()->SetHyperactiveBobbin(marker);
}

void GridCell::SetLayeredBobbin() {
    bobbinParent->SetLayeredBobbin(layeredBobbinMode.layerCount);
}

}  // namespace vintral
