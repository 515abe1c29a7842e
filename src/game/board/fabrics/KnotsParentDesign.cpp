// Edits that a level designer makes to a row.

#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotModel.h"
#include "game/board/grid/GridCell.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/garage/GarageParent.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/markers/LayeredFabricParent.h"

namespace vintral {
namespace {

// Inactive parts are included, so a hidden key or label goes too.
template <class T>
void DestroyAllBelow(Node& node) {
    for (const Ref<T>& part : node.GetAllInChildren<T>(Inactive::Include)) part->node.DestroyNow();
}

}  // namespace

/// Drops the first entry of one of the record's lists that names this row.
void KnotsParent::ForgetInRecord(auto list, auto rowIndex) const {
    // `list` picks the list in the handler's data and `rowIndex` the field in its entries to
    // compare with currentIndex. With entries for rows 2 and 5, row 5 erases the second; without a
    // match the list stays as it is.
    auto& entries = *_knotHandler->GetData().*list;
    const auto entry = std::ranges::find(entries, currentIndex, rowIndex);
    if (entry != entries.end()) entries.erase(entry);
}

void KnotsParent::ChangeKnotsMaterial() {
    const MaterialManager& materials = *MaterialManager::Instance();
    knotIds.clear();
    // A hidden row without colour runs changes only its look: the knots keep their ids and knotIds
    // stays empty.
    if (knotControls.empty() && isQuestion) {
        for (const Ref<Knot>& knot : GetKnots()) knot->GetKnotModel()->SetMaterial(materials.GetQuestionKnotMaterial());
        return;
    }
    SetKnotControlForLevelDesign();
    // Runs are laid end to end over the knots. Runs of 2 in colour 1 and 3 in colour 4 give 1 1 4
    // 4 4; runs of 4 and 3 on five knots are cut to 4 and 1. Knots beyond the last run keep what
    // they had.
    for (const KnotControl& control : knotControls) {
        const int id = static_cast<int>(control.bobbinColor);
        for (int i = 0; i < control.count && Count(knotIds) < Count(_knots); ++i) {
            // The number of ids stored so far is also the index of the next knot, so it carries on
            // from one run to the next.
            Knot& knot = *_knots[knotIds.size()];
            // Hiding affects the material alone; the knot still gets its real id below.
            knot.GetKnotModel()->SetMaterial(isQuestion ? materials.GetQuestionKnotMaterial()
                                                        : materials.GetKnotMaterial(id));
            knot.SetKnotId(id);
            knotIds.push_back(id);
        }
    }
}

void KnotsParent::SetKnotControlForLevelDesign() {
    // GetKnots is tested first for a reason: it fills _knots even when runs exist, and
    // ChangeKnotsMaterial then reads _knots directly.
    if (GetKnots().empty() || !knotControls.empty()) return;
    knotControls.push_back({static_cast<BobbinColor>(_knots.front()->GetKnotId()), KnotsInRow});
}

void KnotsParent::SetQuestionKnot() {
    for (const Ref<Knot>& knot : GetKnots()) knot->SetQuestionKnot(nullptr);
}

void KnotsParent::SetGarageForLevelDesign(const fabric::GarageModeControl& item) {
    node.name = "GarageModeActive";
    garageMode.knotControls = item.knotControls;
    int sum = 0;
    for (const KnotControl& control : item.knotControls) sum += control.count;

    const Ref<GarageParent> garage = PoolManager::Instance()->GetGarageParent();
    Attach(garage->node, {0.354f, -0.031f, 0});
    garage->node.SetLocalScale(0.5f).SetActive(true);
    // Shows whole rows only: 15 knots give 3, and 12 give 2.
    garage->SetTextForLevelEditor(sum / KnotsInRow);
}

void KnotsParent::SetLayeredFabricForLevelDesign(int layerCount) {
    layeredFabricControl = {true, layerCount};
    AddLayerLabel(layerCount);
}

void KnotsParent::DisabledLockMode() {
    // The lists are the only way from here to the nodes that carry the keys, so the keys are
    // destroyed before the lists are cleared.
    for (const auto& cell : lockMode.gridCellsWithKey) DestroyAllBelow<KeyModel>(cell->node);
    for (const auto& row : lockMode.knotsParentsWithKey) DestroyAllBelow<KeyModel>(row->node);
    DestroyAllBelow<LockModel>(node);
    lockMode.gridCellsWithKey.clear();
    lockMode.knotsParentsWithKey.clear();
    ForgetInRecord(&KnotHandlerData::lockAndKeyModes, &fabric::LockAndKeyMode::currentLockKnotsParentIndex);
}

void KnotsParent::DisabledGarageMode() {
    // An empty list means that the row has no garage, and the record is then left untouched.
    if (garageMode.knotControls.empty()) return;
    garageMode.knotControls.clear();
    DestroyAllBelow<GarageParent>(node);
    ForgetInRecord(&KnotHandlerData::garageModeControls, &fabric::GarageModeControl::currentKnotsParentIndex);
}

void KnotsParent::DisabledLayeredFabric() {
    // Needs no such test: without layers there is no label to destroy and no entry to erase.
    layeredFabricControl = {};
    DestroyAllBelow<LayeredFabricParent>(node);
    ForgetInRecord(&KnotHandlerData::layeredFabricControlDataList, &fabric::LayeredFabricControl::index);
}

}  // namespace vintral
