/*
 * Carries a chain's record between the level file and the live chain. Loading copies the record
 * and has the chain place itself from it; saving reads the posts, the placement and the carriers
 * back. Carriers are stored as indexes, which ChainPoints resolves only a moment after its start.
 */
#include "game/mechanics/chain/ChainPointsData.h"

#include "engine/json/Record.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/chain/ChainPoint.h"
#include "game/mechanics/chain/ChainPoints.h"

namespace vintral {

void ChainPointsData::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    // Each name in the string goes with the argument at the same place, so the two must change
    // together.
    members.All("firstChainPointPosition, firstChainScale, secondChainPointPosition, secondChainScale",
                firstChainPointPosition, firstChainScale, secondChainPointPosition, secondChainScale);
    members.All("chainPointsPosition, chainPointsEuler, cellWithKeyIndex, cellsWithKeyIndexes", chainPointsPosition,
                chainPointsEuler, cellWithKeyIndex, cellsWithKeyIndexes);
    members.All("knotsParentsWithKeyIndexes, indexesKnotHandler, color", knotsParentsWithKeyIndexes, indexesKnotHandler,
                color);
}

void ChainPointsData::Apply(const LevelObjectData& data) {
    // The cast is unchecked: the caller must pass a ChainPointsData.
    const auto& record = static_cast<const ChainPointsData&>(data);
    firstChainPointPosition = record.firstChainPointPosition;
    firstChainScale = record.firstChainScale;
    secondChainPointPosition = record.secondChainPointPosition;
    secondChainScale = record.secondChainScale;
    chainPointsPosition = record.chainPointsPosition;
    chainPointsEuler = record.chainPointsEuler;
    cellWithKeyIndex = record.cellWithKeyIndex;
    cellsWithKeyIndexes = record.cellsWithKeyIndexes;
    knotsParentsWithKeyIndexes = record.knotsParentsWithKeyIndexes;
    indexesKnotHandler = record.indexesKnotHandler;
    color = record.color;
    // The colour id later picks the lock and key materials, so an unknown one switches the chain
    // off here. The chain is still placed below.
    if (!IsLockColorId(static_cast<int>(color))) {
        Log::Error("[ChainPoints] There is no lock colour {}; the chain is skipped.", static_cast<int>(color));
        node.SetActive(false);
    }
    chainPoints->EditorInstantiate();
}

void ChainPointsData::Save() {
    const ChainPoints& chain = *chainPoints;
    firstChainPointPosition = chain.firstChainPoint->node.LocalPosition();
    firstChainScale = chain.firstChainPoint->node.LocalScale();
    secondChainPointPosition = chain.secondChainPoint->node.LocalPosition();
    secondChainScale = chain.secondChainPoint->node.LocalScale();
    // World position but local angles, the same pair that EditorInstantiate sets.
    chainPointsPosition = node.Position();
    chainPointsEuler = node.LocalEuler();

    // Until the chain has found its carriers, the stored indexes are all there is.
    if (!chain.gridCellsWithKey.empty() || !chain.knotsParentsWithKey.empty()) {
        const std::vector<Ref<GridCell>> gridCells = GetGridCells();
        // Set only when the chain fell back on the single index. That cell is in gridCellsWithKey
        // too, so if it stands at 7 in gridCells, both cellWithKeyIndex and the list hold 7, and
        // the next load takes it from the list.
        if (chain.cellWithKey) cellWithKeyIndex = IndexOf(gridCells, chain.cellWithKey);
        cellsWithKeyIndexes.clear();
        for (const auto& cell : chain.gridCellsWithKey) cellsWithKeyIndexes.push_back(IndexOf(gridCells, cell));
        SetKnotParentsWithKey();
    }
    LevelObjectData::Save();
}

void ChainPointsData::SetKnotParentsWithKey() {
    knotsParentsWithKeyIndexes.clear();
    indexesKnotHandler.clear();
    // Both lists grow by one entry per row, which keeps the pairing that SetCellWithKeyParameter
    // reads.
    for (const auto& row : chainPoints->knotsParentsWithKey) {
        knotsParentsWithKeyIndexes.push_back(IndexOf(row->GetKnotHandler()->GetKnotParents(), row));
        indexesKnotHandler.push_back(IndexOf(KnotManager::Instance()->GetKnotHandlers(), row->GetKnotHandler()));
    }
}

std::vector<Ref<GridCell>> ChainPointsData::GetGridCells() {
    return GridCell::GetGridCellsForLevelEditor();
}

}  // namespace vintral
