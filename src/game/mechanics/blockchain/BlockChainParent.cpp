/*
 * Counts the chains that bind a bobbin and frees its cell when the last one breaks. Init shows a
 * chain per neighbour and raises the count; a chain that breaks calls Decrease, which shakes the
 * bobbin while others hold and otherwise lifts the cell's block and has the grid check its paths
 * again.
 */
#include "game/mechanics/blockchain/BlockChainParent.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/mechanics/blockchain/BlockChainModel.h"
#include "game/mechanics/locks/Hardware.h"

namespace vintral {

void BlockChainParent::Init(const std::vector<Ref<GridCell>>& targetCells, Ref<GridCell> currentCell) {
    _currentCell = currentCell;
    node.SetActive(true);
    for (const auto& target : targetCells) EnableDirection(target);
}

Ref<BlockChainModel> BlockChainParent::ChainTowards(int x, int z) const {
    const auto found = std::ranges::find(_chains, glm::ivec2(x, z), [](const auto& chain) { return chain->side; });
    return found == _chains.end() ? nullptr : *found;
}

void BlockChainParent::EnableDirection(Ref<GridCell> target) {
    // The offset is rounded to whole cells: a neighbour at (0.98, -1.02) gets the chain with side
    // (1, -1), while one two cells away matches none.
    const Vec3 offset = target->node.Position() - _currentCell->node.Position();
    if (const Ref<BlockChainModel> chain = ChainTowards(RoundToInt(offset.x), RoundToInt(offset.z))) {
        ++_currentBlockCount;
        target->SetBlockChainNeighbour(true, this, chain);
        AddActiveBlockChainModel(chain);
        chain->node.SetActive(true);
    }
    for (const auto& chain : _activeBlockChainModels) chain->MoveEffect();
}

void BlockChainParent::Decrease() {
    if (--_currentBlockCount > 0) {
        if (_currentCell->bobbinParent) _currentCell->bobbinParent->GetBobbinModel()->OpenJumpEffect(0.03f);
        return;
    }
    hardware::Sparkle(mainCircle->TransformPoint({0, 0.5f, 0}), hardware::Steel);
    mainCircle->SetActive(false);
    _currentCell->DecreaseBlockerCount();
    // Other blockers may hold the same cell, so it unlocks only once their count is down to zero.
    if (_currentCell->GetBlockerCount() < 1) _currentCell->SetIsLocked(false);
    _currentCell->SetIsBlockChain(false);
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

}  // namespace vintral
