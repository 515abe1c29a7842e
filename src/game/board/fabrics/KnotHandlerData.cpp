/*
 * Carries a fabric between its level record and its live rows. On loading, Apply refuses an
 * unusable size, copies the record into this object, edits that copy by level override and colour
 * maps, and outside level test mode then has the handler build the knots. On export the way runs
 * back: AddKnotIds empties the lists and refills them from the handler's rows, while Save briefly
 * lifts the node out of a turned group.
 */
#include "game/board/fabrics/KnotHandlerData.h"

#include "engine/json/Record.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/materials/BobbinUtils.h"
#include "game/levels/format/LevelContext.h"

namespace vintral {
namespace {

// Far beyond any playable level; they only stop a damaged file from using up the memory.
constexpr int MostColumns = 50;
constexpr int MostRows = 2000;
constexpr int MostGarageCount = 500;

BobbinUtils::ColorMap ColorBlindMap() {
    const Ref<GridManager> grid = GridManager::Instance();
    if (!RemoteManager::Instance()->useColorBlindColorsOnly || !grid) return {};
    return grid->GetData()->mapColorBlind;
}

// Each entry is looked up once per call, so one map holding 2 to 5 and 5 to 2 swaps the two
// colours instead of folding them into one.
void MapGarageColors(std::vector<fabric::GarageModeControl>& garages, const BobbinUtils::ColorMap& map) {
    for (fabric::GarageModeControl& garage : garages) {
        for (fabric::KnotControl& control : garage.knotControls) {
            const auto entry = map.find(static_cast<int>(control.bobbinColor));
            if (entry != map.end()) control.bobbinColor = static_cast<BobbinColor>(entry->second);
        }
    }
}

}  // namespace

Ref<KnotHandlerData> KnotHandlerData::Build(Node& parent) {
    return KnotHandler::Build(parent)->GetData();
}

void KnotHandlerData::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    members("gridWidth", gridWidth);
    members("gridHeight", gridHeight);
    members("knotIds", knotIds);
    members("questionIndexes", questionIndexes);
    members("lockAndKeyModes", lockAndKeyModes);
    members("garageModeControls", garageModeControls);
    members("rainbowFabricIndexes", rainbowFabricIndexes);
    members("layeredFabricControlDataList", layeredFabricControlDataList);
}

// Both limits are inclusive: 50 x 2000 passes, 51 columns or 0 rows do not. The product stays
// within 100000 knots, far from overflowing an int.
bool KnotHandlerData::HasUsableSize() const {
    return gridWidth > 0 && gridWidth <= MostColumns && gridHeight > 0 && gridHeight <= MostRows;
}

void KnotHandlerData::Apply(const LevelObjectData& data) {
    const auto& stored = dynamic_cast<const KnotHandlerData&>(data);
    if (!stored.HasUsableSize()) {
        Log::Error("[KnotHandlerData] A fabric cannot be {} x {} knots; skipped.", stored.gridWidth, stored.gridHeight);
        node.SetActive(false);
        node.Destroy();
        return;
    }
    gridWidth = stored.gridWidth;
    gridHeight = stored.gridHeight;
    knotIds = stored.knotIds;
    garageModeControls = stored.garageModeControls;
    questionIndexes = stored.questionIndexes;
    rainbowFabricIndexes = stored.rainbowFabricIndexes;
    layeredFabricControlDataList = stored.layeredFabricControlDataList;
    lockAndKeyModes = stored.lockAndKeyModes;

    const LevelRemoteData levelOverride = CurrentLevelOverride();
    if (levelOverride.removeLockAndKey) lockAndKeyModes.clear();
    if (levelOverride.remoteQuestionKnots) questionIndexes.clear();
    ChangeColors(levelOverride);
    // Follows the colour changes so that an id brought in by an override or a map is checked too.
    DropUnknownColors();

    LevelObjectData::Apply(data);
    node.SetLocalEuler({0, 0, 0});
    if (!IsLevelTestMode()) knotHandler->CreateKnots();
}

// Knots are mapped for colour blindness before the override, garages after it; configured overrides rely on this.
void KnotHandlerData::ChangeColors(const LevelRemoteData& levelOverride) {
    const BobbinUtils::ColorMap colorBlind = ColorBlindMap();
    // Because the knots are mapped first, an override has to name the mapped colour: with a map of
    // 3 to 7, a knot stored as 3 is reached by a change for 7, not for 3.
    BobbinUtils::ApplyMap(knotIds, colorBlind);
    const BobbinUtils::ColorMap changes = levelOverride.ColorChanges();
    for (int& id : knotIds) {
        const auto change = changes.find(id);
        if (change == changes.end()) continue;
        MapGarageColors(garageModeControls, {*change});
        id = change->second;
    }
    MapGarageColors(garageModeControls, colorBlind);
}

void KnotHandlerData::DropUnknownColors() {
    // A bad knot is recoloured, not removed, since its place in the list decides its row and
    // column; taking one out would shift all that follow.
    if (!std::ranges::all_of(knotIds, IsColorId)) {
        Log::Error("[KnotHandlerData] Knots of an unknown colour take colour 0.");
        std::ranges::replace_if(knotIds, std::not_fn(IsColorId), 0);
    }
    for (GarageModeControl& garage : garageModeControls) {
        // Garage entries carry their own colour and count, so they can be erased singly. Counts of
        // 0 and 500 stay, -1 and 501 go; a garage that loses all its entries remains, with an
        // empty list.
        const size_t dropped = std::erase_if(garage.knotControls, [](const fabric::KnotControl& control) {
            return !IsColorId(static_cast<int>(control.bobbinColor)) || control.count < 0 ||
                   control.count > MostGarageCount;
        });
        if (dropped > 0) Log::Error("[KnotHandlerData] A garage entry has an unknown colour or a bad count; skipped.");
    }
}

void KnotHandlerData::AddQuestionDataForRainbowFabric(const std::vector<int>& indexes) {
    questionIndexes.insert(questionIndexes.end(), indexes.begin(), indexes.end());
}

void KnotHandlerData::Save() {
    EulerControl();
    LevelObjectData::Save();
    p -= knotHandler->OwnShift();
    ParentControl();
}

// With a y angle of 0 nothing happens and _activeParent stays null, which tells ParentControl that
// there is nothing to undo. Otherwise parent and angle are noted before the moves overwrite them.
void KnotHandlerData::EulerControl() {
    if (node.Euler().y == 0) return;
    _activeParent = node.Parent();
    _activeEulerY = node.Euler().y;
    node.SetParent(_activeParent->Parent());
    node.SetEuler({0, 0, 0});
}

void KnotHandlerData::ParentControl() {
    if (!_activeParent) return;
    // The exchange clears the noted parent, so a second call does nothing and the next Save starts
    // afresh.
    node.SetParent(std::exchange(_activeParent, nullptr));
    node.SetEuler({0, _activeEulerY, 0});
}

void KnotHandlerData::AddKnotIds() {
    // Works on a copy, so leaving out garage rows does not touch the fabric. Row numbers count the
    // rest: if the second of three rows is in garage mode, the third is stored as row 1.
    RowList rows = knotHandler->GetKnotParents();
    std::erase_if(rows, [](const Ref<KnotsParent>& row) { return row->GetIsGarageMode(); });
    // A fabric that is not built yet has only its record.
    if (rows.empty()) return;

    knotIds.clear();
    lockAndKeyModes.clear();
    garageModeControls.clear();
    questionIndexes.clear();
    rainbowFabricIndexes.clear();
    layeredFabricControlDataList.clear();
    for (int index = 0; index < Count(rows); ++index) {
        KnotsParent& row = *rows[index];
        if (row.isQuestion) questionIndexes.push_back(index);
        if (row.isRainbowFabric) rainbowFabricIndexes.push_back(index);
        if (row.layeredFabricControl.isActive) {
            layeredFabricControlDataList.push_back({true, index, row.layeredFabricControl.layerCount});
        }
        if (row.knotIds.empty()) {
            for (const Ref<Knot>& knot : row.GetKnots()) row.knotIds.push_back(knot->GetKnotId());
        }
        // insert returns where the new ids begin, so the reversal turns this row alone. Rows are
        // listed left to right while the record snakes: row 1 with 4, 4, 6 is stored as 6, 4, 4,
        // and row 0 keeps its order.
        const auto added = knotIds.insert(knotIds.end(), row.knotIds.begin(), row.knotIds.end());
        if (index % 2 == 1) std::reverse(added, knotIds.end());
        SetLockModeIds(row, index);
        SetGarageMode(row, index);
    }
}

void KnotHandlerData::SetLockModeIds(const KnotsParent& row, int rowIndex) {
    const KnotsParent::LockMode& lock = row.lockMode;
    if (lock.gridCellsWithKey.empty() && lock.knotsParentsWithKey.empty()) return;

    LockAndKeyMode& entry = lockAndKeyModes.emplace_back();
    entry.currentLockKnotsParentIndex = rowIndex;
    entry.materialId = static_cast<int>(lock.color);
    for (const Ref<GridCell>& cell : lock.gridCellsWithKey) {
        entry.cellsWithKeyIndexes.push_back(IndexOf(GridManager::Instance()->GetAllGridCells(), cell));
    }
    for (const Ref<KnotsParent>& carrier : lock.knotsParentsWithKey) {
        // The two lists run in parallel: entry i of one names the row, entry i of the other its
        // fabric. Sibling 3 is stored as fabric 2.
        entry.knotsParentWithKeyIndexes.push_back(carrier->currentIndex);
        // The grid is the level's first child; the fabrics follow it.
        entry.knotHandlerIndexes.push_back(carrier->GetKnotHandler()->node.SiblingIndex() - 1);
    }
}

void KnotHandlerData::SetGarageMode(const KnotsParent& row, int rowIndex) {
    if (!row.garageMode.knotControls.empty()) garageModeControls.push_back({rowIndex, row.garageMode.knotControls});
}

void KnotHandlerData::CenterKnotHandler() {
    knotHandler->CenterKnotHandler();
}

}  // namespace vintral
