/*
 * Takes mechanics off a cell while a level is being edited. A removal usually has three parts:
 * reset the cell's mode, destroy the objects that showed it, and erase its entry from the
 * GridManagerData record. Entries are found by EditorIndex, so the index must count cells just as
 * the export does. Mechanics that join several cells also clean up the partners, and they clear or
 * copy their links first so that the calls come to an end.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"
#include "game/board/grid/GridModel.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/blockchain/BlockChainParent.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/hatch/HatchParent.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/loop/LoopMechanicArrow.h"
#include "game/mechanics/markers/Lastic.h"
#include "game/mechanics/markers/LayeredBobbinParent.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "game/mechanics/pipe/PipeParent.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"
#include "game/mechanics/slinky/MovingObstacleRayControl.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"
#include "game/mechanics/wicker/WickerBoxParent.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {
namespace {

GridManagerData& Record() {
    return *GridManager::Instance()->GetData();
}

/// Removes the first record of that cell, and says whether there was one.
template <class Entry>
bool EraseEntry(std::vector<Entry>& list, int cellIndex) {
    // Matches on currentCellIndex, so it suits records that belong to one cell. The result tells
    // callers whether the mechanic was recorded at all.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.currentCellIndex == cellIndex; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Destroys at once the first `T` below `node`, and says whether there was one.
template <class T>
bool DestroyUnder(const Node& node) {
    // Inactive nodes are searched too, since a mechanic's object may be hidden or lie in an area
    // that is switched off.
    const Ref<T> found = node.GetInChildren<T>(Inactive::Include);
    if (!found) return false;
    found->node.DestroyNow();
    return true;
}

}  // namespace

std::vector<Ref<GridCell>> GridCell::GetGridCellsForLevelEditor() {
    // The cells of an underground area are inactive until it rises.
    return GridManager::Instance()->node.GetAllInChildren<GridCell>(Inactive::Include);
}

int GridCell::EditorIndex() {
    // The position in the same list that AddBobbinIds walks, which is what makes it match the
    // indexes in the record. It is searched afresh on each call, so it follows changes in the
    // hierarchy.
    return IndexOf(GetGridCellsForLevelEditor(), Ref<GridCell>(this));
}

void GridCell::ResetGridCell(bool callingFromCreateUnderground) {
    DisabledStuckMode();
    DisabledLockMode();
    DisabledWickerBoxMode();
    DisabledConveyorMode();
    DisabledColorSwitcherMode();
    DisabledDoubleBobbinMode();
    DisabledZipperBagMode();
    DisabledIceMode();
    DisabledQuestionMode();
    DisabledHatchMode();
    DisabledHalfBobbinMode();
    DisabledPaintedBobbinMode();
    DisabledMergeBobbinMode();
    DisabledBrokenBoxMode();
    DisabledBobbin();
    // For an underground cell the pipe link is simply dropped: the pipe's object stays and the
    // model of the pipe's cell is not switched back on, as DisabledPipeMode would do. The removals
    // below are skipped as well.
    if (callingFromCreateUnderground) {
        pipeModeGridCell = nullptr;
        pipeModeColors.clear();
        return;
    }
    DisabledPipeMode();
    DisabledLoopMode();
    DisabledCompassMode();
    DisabledHyperactiveBobbinMode();
    DisabledMovingObstacleMode();
    DisabledBlockChainBobbinMode();
    DisabledLayeredBobbinMode();
}

void GridCell::DisabledPipeMode() {
    // The pipe stands on another cell, so its object is destroyed there and that cell's model is
    // shown again. Emptying the link first makes a second call return at once.
    const Ref<GridCell> pipeCell = std::exchange(pipeModeGridCell, nullptr);
    if (!pipeCell) return;
    pipeModeColors.clear();
    DestroyUnder<PipeParent>(pipeCell->node);
    pipeCell->gridModel->node.SetActive(true);
}

void GridCell::DisabledStuckMode() {
    const Ref<GridCell> partner = std::exchange(stuckModeGridCell, nullptr);
    if (!partner) return;
    // The band hangs below one cell of the pair, so the partner is searched when this cell has
    // none. Both links are then cleared, and either cell can start the removal.
    if (!DestroyUnder<Lastic>(node)) DestroyUnder<Lastic>(partner->node);
    partner->stuckModeGridCell = nullptr;
    _isStuck = partner->_isStuck = false;
}

void GridCell::DisabledLockMode() {
    // Keys lie under other cells and fabric rows, and these lists lead to them, so they are walked
    // before the lock is reset below. The reset keeps the lock's colour.
    for (const auto& cell : lockMode->gridCellsWithKey) DestroyUnder<KeyModel>(cell->node);
    for (const auto& row : lockMode->knotsParentsWithKey) DestroyUnder<KeyModel>(row->node);
    DestroyUnder<LockModel>(node);
    *lockMode = {.color = lockMode->color};
    EraseEntry(Record().lockAndKeyModes, EditorIndex());
}

void GridCell::DisabledWickerBoxMode() {
    DestroyUnder<WickerBoxParent>(node);
    wickerBoxMode = {};
    EraseEntry(Record().wickerModes, EditorIndex());
}

void GridCell::DisabledConveyorMode() {
    // Rebuilds the whole record from the cells, and must come before the flag is cleared. An
    // active conveyor is thus sure to have an entry to erase; with the flag cleared first there
    // would be none, and the method would return before restoring the material.
    Record().AddBobbinIds();
    conveyorMode.isActive = false;
    if (!EraseEntry(Record().conveyorModeDataList, EditorIndex())) return;
    gridModel->colorModeObject->SetShouldChangeMaterial(true);
    gridModel->colorModeObject->ChangeMaterial();
}

void GridCell::DisabledColorSwitcherMode() {
    // The mode is emptied before the partner is called, which ends the mutual recursion. With A
    // and B paired, A clears itself and calls B, B clears itself and calls A, and A finds no
    // partner and returns.
    const Ref<GridCell> partner = std::exchange(colorSwitcherMode, {}).gridCellTargetSwitcher;
    if (!partner) return;
    DestroyUnder<BobbinColorSwitcher>(node);
    if (bobbinParent) bobbinParent->SetIsColorSwitcher(false, nullptr);
    EraseEntry(Record().colorSwitcherModeDataList, EditorIndex());
    partner->DisabledColorSwitcherMode();
}

void GridCell::DisabledDoubleBobbinMode() {
    // As with the conveyor, the record is rebuilt while the flag is still set, so that the erase
    // below can tell whether there was a double bobbin.
    Record().AddBobbinIds();
    doubleBobbinMode.isActive = false;
    if (EraseEntry(Record().doubleBobbinModeDataList, EditorIndex()) && bobbinParent) {
        // The second bobbin lies below the first one's model. The search starts at that model so
        // that it does not find the cell's main bobbin.
        DestroyUnder<BobbinParent>(bobbinParent->GetBobbinModel()->node);
    }
}

void GridCell::DisabledZipperBagMode() {
    Record().AddBobbinIds();
    zipperBagBobbinMode = {};
    DestroyUnder<ZipperBagParent>(node);
    EraseEntry(Record().zipperBagBobbinModeDataList, EditorIndex());
}

void GridCell::DisabledIceMode() {
    isIceBobbin = false;
    DestroyUnder<IceParent>(node);
    // Ice is recorded as a plain list of cell indexes, so the value itself is removed.
    Remove(Record().iceIndexes, EditorIndex());
}

void GridCell::DisabledQuestionMode() {
    if (std::exchange(isQuestionBobbin, false)) Remove(Record().questionIndexes, EditorIndex());
}

void GridCell::DisabledHatchMode() {
    if (_mainHatchParent) _mainHatchParent->OpenOrCloseSpriteRenderers(false);
    DestroyUnder<HatchParent>(node);
    hatchMode = {};
    EraseEntry(Record().hatchModeDataList, EditorIndex());
}

void GridCell::DisabledHalfBobbinMode() {
    // The partner is copied first because StripHalfBobbin resets the mode that holds it. That
    // helper does not follow the link, so stripping both halves cannot recurse.
    const Ref<GridCell> target = halfBobbinMode.targetCell;
    StripHalfBobbin();
    if (target) target->StripHalfBobbin();
}

void GridCell::StripHalfBobbin() {
    halfBobbinMode = {};
    if (bobbinParent) {
        bobbinParent->GetBobbinModel()->SetDefaultBobbinMesh();
        bobbinParent->node.SetLocalEuler({});
    }
    EraseEntry(Record().halfBobbinModeDataList, EditorIndex());
}

void GridCell::DisabledPaintedBobbinMode() {
    paintedBobbinMode = {};
    DestroyUnder<PaintbrushParent>(node);
    EraseEntry(Record().paintedBobbinModeDataList, EditorIndex());
}

void GridCell::DisabledMergeBobbinMode() {
    // Returns early for a cell without the mode, so the mesh of a bobbin that another mechanic has
    // changed is not reset.
    if (!std::exchange(mergeBobbinMode.isActive, false)) return;
    if (bobbinParent) bobbinParent->GetBobbinModel()->SetDefaultBobbinMesh();
    EraseEntry(Record().mergeBobbinModeDataList, EditorIndex());
}

void GridCell::DisabledBrokenBoxMode() {
    if (!std::exchange(brokenBoxMode.isActive, false)) return;
    if (bobbinParent) bobbinParent->GetBobbinModel()->node.SetActive(true);
    DestroyUnder<BrokenBoxParent>(node);
    EraseEntry(Record().brokenBoxModeDataList, EditorIndex());
}

void GridCell::DisabledLoopMode() {
    if (!loopCellMode.isActive) return;
    StripLoop();
    auto& loops = Record().loopCellDataList;
    const int index = EditorIndex();
    // A loop's record holds a list of cells, so it is found by membership. Removing one cell
    // dissolves the whole loop: with cells 4, 5 and 6, a call on 5 strips all three and erases the
    // record. Without a record, this cell alone is stripped.
    const auto loop =
        std::find_if(loops.begin(), loops.end(), [&](const auto& known) { return Contains(known.cellIndexes, index); });
    if (loop == loops.end()) return;
    const auto cells = GetGridCellsForLevelEditor();
    // An index outside the current cells throws here.
    for (const int member : loop->cellIndexes) cells.at(member)->StripLoop();
    loops.erase(loop);
}

void GridCell::StripLoop() {
    loopCellMode.isActive = false;
    SetIsLoopCell(false, nullptr);
    DestroyUnder<LoopMechanicArrow>(node);
}

void GridCell::DisabledCompassMode() {
    if (!std::exchange(compassMode.isActive, false)) return;
    if (_mainCompassParent) {
        // The compass is taken off the manager's list before its object is destroyed, so the
        // manager does not keep a reference to a destroyed compass.
        _mainCompassParent->Disabled();
        LevelMechanicManager::Instance()->RemoveCompassParent(_mainCompassParent);
    }
    DestroyUnder<CompassParent>(node);
    EraseEntry(Record().compassModeDataList, EditorIndex());
}

void GridCell::DisabledHyperactiveBobbinMode() {
    if (!std::exchange(hyperactiveBobbinMode.isActive, false)) return;
    DestroyUnder<HyperactiveParent>(node);
    EraseEntry(Record().hyperactiveBobbinModeDataList, EditorIndex());
}

void GridCell::DisabledMovingObstacleMode() {
    if (!std::exchange(movingObstacleMode.isActive, false)) return;
    // Taken off the manager's list first, as with the compass. The obstacle and its ray control
    // are then destroyed separately.
    if (_movingObstacleParent) LevelMechanicManager::Instance()->RemoveMovingObstacleParent(_movingObstacleParent);
    DestroyUnder<MovingObstacleParent>(node);
    DestroyUnder<MovingObstacleRayControl>(node);
    EraseEntry(Record().movingObstacleModeDataList, EditorIndex());
}

void GridCell::DisabledBlockChainBobbinMode() {
    blockChainBobbinMode = {};
    DestroyUnder<BlockChainParent>(node);
    EraseEntry(Record().blockChainModeDataList, EditorIndex());
}

void GridCell::DisabledLayeredBobbinMode() {
    layeredBobbinMode = {};
    DestroyUnder<LayeredBobbinParent>(node);
    // The layers are further bobbins below the cell. Those other than bobbinParent go, and the
    // cell keeps its own.
    for (const Ref<BobbinParent>& bobbin : node.GetAllInChildren<BobbinParent>(Inactive::Include)) {
        if (bobbin && bobbin != bobbinParent) bobbin->node.DestroyNow();
    }
    EraseEntry(Record().layeredBobbinModeDataList, EditorIndex());
}

}  // namespace vintral
