#include "game/board/bobbins/BobbinParent.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/grid/BobbinColor.h"
#include "game/foundation/materials/MaterialManager.h"

namespace vintral {

void BobbinParent::SetIdAndMaterial(int id, bool addActiveBobbin) {
    if (!IsColorId(id)) {
        Log::Error("[BobbinParent] There is no colour {}.", id);
        return;
    }
    bobbinId = id;
    const auto materials = MaterialManager::Instance();
    bobbinModel->SetBobbinParent(this);
    bobbinModel->SetMaterial(materials->GetBobbingMaterial(id), materials->GetBobbingRopeMaterial(id));
    if (addActiveBobbin) BobbinManager::Instance()->AddAllActiveBobbinParents(this);
}

void BobbinParent::SetDisableMode(int id) {
    SetIdAndMaterial(id, true);
    node.SetActive(false);
}

void BobbinParent::SetIsIce(bool isIce, [[maybe_unused]] Ref<GridCell> gridCell) {
    _isIceBobbin = isIce;
    if (!isIce) return;
    // TODO(mechanics): _iceParent = the pool's GetIceParent(), active, under bobbinModel at (0.036, 0.441, 0), its
    // currentGridCell = gridCell.
    bobbinModel->DisableOutlineMaterial();
    BobbinManager::Instance()->AddIceBobbinParent(this);
}

void BobbinParent::BlockerControl() {
    // TODO(mechanics): if (_isIceBobbin) _iceParent->OpenBlendShape(this);
}

void BobbinParent::SetIsColorSwitcher(bool isActive, Ref<BobbinColorSwitcher> bobbinColorSwitcher) {
    _isColorSwitcher = isActive;
    if (!bobbinColorSwitcher) return;
    _bobbinColorSwitcher = bobbinColorSwitcher;
    // TODO(mechanics): put _bobbinColorSwitcher under bobbinModel at (0, 0.35, 0) and activate it.
}

void BobbinParent::ZipperBagChange() {
    // TODO(mechanics): _zipperBagParent->Change();
}

void BobbinParent::DisabledZipperBagParent() {
    // TODO(mechanics): if (_zipperBagParent) _zipperBagParent->Disabled();
    DisabledZipperBag();
}

void BobbinParent::HyperactiveBobbinControl() {
    // TODO(mechanics): if (_isHyperactiveBobbin) bobbinModel->GetHyperactiveParent()->Move();
}

}  // namespace vintral
