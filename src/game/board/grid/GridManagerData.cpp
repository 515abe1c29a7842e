/*
 * Adapts a loaded grid record and has the board made from it. Apply copies the layout, runs the
 * colour-blind remap and then the level's remote override, and creates the cells after that. Both
 * recolourings cover the cells, the inner bobbins of the double ones and the stocks of pipes,
 * wicker boxes and hatches, because a colour changed in one place alone would no longer match the
 * rest.
 */
#include "game/board/grid/GridManagerData.h"

#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridTray.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/materials/BobbinUtils.h"
#include "game/levels/format/LevelContext.h"

namespace vintral {
namespace {

/// Calls `visit` with each list of colours that waits inside a pipe, a wicker box or a hatch.
template <class Visit>
void ForEachStock(GridLayout& layout, Visit visit) {
    for (auto& pipe : layout.pipeModes) visit(pipe.bobbinIds);
    for (auto& box : layout.wickerModes) visit(box.bobbinIds);
    for (auto& hatch : layout.hatchModeDataList) visit(hatch.bobbinIds);
}

/// Cell by cell, so a colour that no cell has is left alone even inside obstacles.
void ChangeColors(GridLayout& layout, const std::map<int, int>& changes) {
    for (int& id : layout.bobbinIds) {
        // A cell's own colour is looked up once, so changes don't chain for it: with 1 to 2 and 2
        // to 3, a cell of colour 1 ends as 2.
        const auto change = changes.find(id);
        if (change == changes.end()) continue;
        // The old colour must be saved first, since id refers to the cell's entry and is
        // overwritten on the next line.
        const int from = id;
        const int to = id = change->second;
        for (auto& inner : layout.doubleBobbinModeDataList) {
            if (inner.bobbinId != from) continue;
            inner.bobbinId = to;
            // One inner bobbin at most goes with each recoloured cell: two cells of colour 4 take
            // the first two inner bobbins of colour 4 with them, and a third keeps its colour.
            break;
        }
        ForEachStock(layout, [&](std::vector<int>& ids) { std::replace(ids.begin(), ids.end(), from, to); });
    }
}

// Clearing a list before the board is built is enough to keep that obstacle off it. Pipes, wicker
// boxes, hatches, linked chains and the double, half, merge and layered bobbins have no switch
// here and stay.
void RemoveObstacles(GridLayout& layout, const LevelRemoteData& remote) {
    if (remote.removeQuestionBobbins) layout.questionIndexes.clear();
    if (remote.removeConnectedBobbins) layout.stuckModes.clear();
    if (remote.removeFrozenBobbins) layout.iceIndexes.clear();
    if (remote.removeLockAndKey) layout.lockAndKeyModes.clear();
    if (remote.removeConveyorMode) layout.conveyorModeDataList.clear();
    if (remote.removeColorSwitchBobbins) layout.colorSwitcherModeDataList.clear();
    if (remote.removeZipperBag) layout.zipperBagBobbinModeDataList.clear();
    if (remote.removeDyeBobbins) layout.paintedBobbinModeDataList.clear();
    if (remote.removeBrokenBoxBobbins) layout.brokenBoxModeDataList.clear();
    if (remote.removeLoopMode) layout.loopCellDataList.clear();
    if (remote.removeCompass) layout.compassModeDataList.clear();
    if (remote.removeQuickBobbin) layout.hyperactiveBobbinModeDataList.clear();
    if (remote.removeSlinky) layout.movingObstacleModeDataList.clear();
    if (remote.removeBlockChain) layout.blockChainModeDataList.clear();
    if (remote.removeMagnet) layout.magnetModeDataList.clear();
    if (remote.removeFlipGate) layout.flipGateModeDataList.clear();
}

}  // namespace

Ref<GridManagerData> GridManagerData::Build(Node& parent) {
    return Assemble<GridManagerData>(parent, "Grid", [](GridManagerData& record, Node& node) {
        // Apply works through this pointer, so the manager has to exist before a layout is
        // applied.
        record.gridManager = node.Add<GridManager>();
        GridTray::Build(node);
    });
}

void GridManagerData::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    GridLayout::Members(members);
}

void GridManagerData::Apply(const LevelObjectData& data) {
    // Copies the layout part alone, leaving gridManager and the loop group counter as they are.
    // The cast throws std::bad_cast when the data is some other kind of record.
    static_cast<GridLayout&>(*this) = dynamic_cast<const GridLayout&>(data);
    // Runs before the override, whose colour changes are therefore looked up among the colours
    // already remapped here. Swapping the two could give other colours.
    ColorBlindColorsOnlyRemoteControl();
    ApplyOverride(CurrentLevelOverride());
    LevelObjectData::Apply(data);
    if (IsLevelTestMode()) {
        gridManager->CreateGridForEditor();
    } else {
        gridManager->CreateGrid();
    }
}

void GridManagerData::ColorBlindColorsOnlyRemoteControl() {
    if (!RemoteManager::Instance()->useColorBlindColorsOnly) return;
    mapColorBlind = BobbinUtils::BuildMapFromList(bobbinIds).value_or(BobbinUtils::ColorMap());
    BobbinUtils::ApplyMap(bobbinIds, mapColorBlind);
    for (DoubleBobbinModeData& inner : doubleBobbinModeDataList) {
        // A colour the map doesn't hold is kept; the test is needed because at throws for a
        // missing key.
        if (mapColorBlind.contains(inner.bobbinId)) inner.bobbinId = mapColorBlind.at(inner.bobbinId);
    }
    ForEachStock(*this, [&](std::vector<int>& ids) { BobbinUtils::ApplyMap(ids, mapColorBlind); });
}

void GridManagerData::ApplyOverride(const LevelRemoteData& remote) {
    ChangeColors(*this, remote.ColorChanges());
    RemoveObstacles(*this, remote);
}

}  // namespace vintral
