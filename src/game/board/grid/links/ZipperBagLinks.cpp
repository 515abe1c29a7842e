/*
 * Hangs a zipper bag on a cell's bobbin and answers questions about it. The bag is looked up
 * through the bobbin, so a cell without a bobbin reports no bag.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {

void GridCell::SetZipperBag(bool openTheBag) {
    // On a lowered cell the bobbin is registered later, by RaiseBobbin.
    if (!IsLowered()) BobbinManager::Instance()->AddZipperBagBobbinParent(bobbinParent);
    const Ref<ZipperBagParent> bag = PoolManager::Instance()->GetZipperBagParent();
    Mount(bag, bobbinParent->GetBobbinModel());
    bobbinParent->SetZipperBagParent(bag);
    bag->Init(openTheBag, bobbinParent, this);
}

bool GridCell::GetIsZipperBagCell() const {
    return static_cast<bool>(GetZipperBagParent());
}

Ref<ZipperBagParent> GridCell::GetZipperBagParent() const {
    return bobbinParent ? bobbinParent->GetZipperBagParent() : nullptr;
}

bool GridCell::IsZipperBagClosed() const {
    // A cell without a bag counts as not closed, and the first test keeps the second from using a
    // null bag.
    return GetIsZipperBagCell() && !GetZipperBagParent()->GetIsOpen();
}

}  // namespace vintral
