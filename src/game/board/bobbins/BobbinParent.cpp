/*
 * Gives a bobbin its colour and attaches or detaches what obstacles put on it, such as ice, a
 * colour switcher or a zipper bag. State flags are kept apart from the mounted objects, and
 * several methods go by the flag alone.
 */
#include "game/board/bobbins/BobbinParent.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/BobbinColor.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {

void BobbinParent::SetIdAndMaterial(int id, bool addActiveBobbin) {
    // An unknown colour leaves the bobbin as it was: no id, no material, and no entry among the
    // active ones.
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
    // A hidden bobbin is still added to the active ones, so it counts before it comes out.
    SetIdAndMaterial(id, true);
    node.SetActive(false);
}

void BobbinParent::SetIsIce(bool isIce, Ref<GridCell> gridCell) {
    _isIceBobbin = isIce;
    // Turning ice off only clears the flag; `_iceParent` keeps its value, which is why
    // BlockerControl tests the flag.
    if (!isIce) return;
    _iceParent = PoolManager::Instance()->GetIceParent();
    Mount(_iceParent, bobbinModel, IceParent::RestPosition);
    _iceParent->Init(gridCell);
    _iceParent->SetBobbinParent(this);
    bobbinModel->DisableOutlineMaterial();
    BobbinManager::Instance()->AddIceBobbinParent(this);
}

void BobbinParent::BlockerControl() {
    if (_isIceBobbin) _iceParent->OpenBlendShape(this);
}

void BobbinParent::SetIsColorSwitcher(bool isActive, Ref<BobbinColorSwitcher> bobbinColorSwitcher) {
    _isColorSwitcher = isActive;
    // A null switcher changes the flag alone and keeps the one already mounted.
    if (!bobbinColorSwitcher) return;
    _bobbinColorSwitcher = bobbinColorSwitcher;
    Mount(_bobbinColorSwitcher, bobbinModel, {0, spool::SwitcherPerch.lowered, 0});
}

void BobbinParent::ZipperBagChange() {
    // Requires a bag to be set.
    _zipperBagParent->Change();
}

void BobbinParent::DisabledZipperBagParent() {
    // The bag is told first, because the next call drops the pointer to it.
    if (_zipperBagParent) _zipperBagParent->Disabled();
    DisabledZipperBag();
}

void BobbinParent::HyperactiveBobbinControl() {
    if (_isHyperactiveBobbin) bobbinModel->GetHyperactiveParent()->Move();
}

}  // namespace vintral
