/*
 * Ties cells together with two kinds of chain. A main cell counts its linked cells and each of
 * them points back at it, so unlinking them one by one ends the main cell's role. A block chain
 * hangs a ring on the bobbin and locks its cell, while neighbouring cells collect the chain's
 * pieces and disable them in ReleaseBlockChains.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/blockchain/BlockChainModel.h"
#include "game/mechanics/blockchain/BlockChainParent.h"
#include "game/mechanics/linkedchain/LinkedChainModel.h"

namespace vintral {

void GridCell::SetMainChain() {
    _isMainChain = true;
    for (const Ref<GridCell>& linked : chainMode.cellsLinkedToChain) {
        ++_linkedChainCount;
        linked->SetLinkedChain(this);
    }
    LinkedChainModel::Build(*this);
}

void GridCell::SetLinkedChain(Ref<GridCell> gridCell) {
    _mainGridCellChain = gridCell;
    _isLinkedChain = true;
}

void GridCell::SetIsLinkedChain(bool isLinkedChain) {
    _isLinkedChain = isLinkedChain;
    // Each call with false lowers the main cell's count, so make it once per link. With three
    // links the count goes 2, 1, 0, and the third call clears _isMainChain.
    if (!isLinkedChain && _mainGridCellChain) _mainGridCellChain->DecreaseLinkedChainCount();
}

void GridCell::DecreaseLinkedChainCount() {
    if (--_linkedChainCount <= 0) _isMainChain = false;
}

void GridCell::SetBlockChainBobbin() {
    const Ref<BlockChainParent> ring = PoolManager::Instance()->GetBlockChainParent();
    // The ring hangs from the bobbin's model, so the cell must already hold a bobbin.
    Mount(ring, bobbinParent->GetBobbinModel());
    ring->Init(blockChainBobbinMode.targetCells, this);
    _isLocked = true;
    _isBlockChainCell = true;
    ++_blockerCount;
}

void GridCell::SetBlockChainNeighbour(bool isNeighbour, Ref<BlockChainParent> chain, Ref<BlockChainModel> piece) {
    _isChainBlockNeighbour = isNeighbour;
    if (!isNeighbour) return;
    _blockChainParents.push_back(chain);
    _blockChainModels.push_back(piece);
}

bool GridCell::ReleaseBlockChains() {
    if (!_isChainBlockNeighbour) return false;
    for (const auto& piece : Snapshot(_blockChainModels)) piece->Disabled();
    // With false the method returns before its pushes, so these null arguments are not stored.
    SetBlockChainNeighbour(false, nullptr, nullptr);
    return true;
}

}  // namespace vintral
