#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetZipperBag(bool /*openTheBag*/) {
    if (!IsLowered()) BobbinManager::Instance()->AddZipperBagBobbinParent(bobbinParent);
    // TODO(mechanics): Mount the pool's GetZipperBagParent() on the model; bobbinParent->SetZipperBagParent(bag).
    // TODO(mechanics): bag->Init(openTheBag, bobbinParent, this).
}

bool GridCell::GetIsZipperBagCell() const {
    return static_cast<bool>(GetZipperBagParent());
}

Ref<ZipperBagParent> GridCell::GetZipperBagParent() const {
    return bobbinParent ? bobbinParent->GetZipperBagParent() : nullptr;
}

bool GridCell::IsZipperBagClosed() const {
    // TODO(mechanics): return GetIsZipperBagCell() && the bag is not open (ZipperBagParent's _isOpen).
    return false;
}

}  // namespace vintral
