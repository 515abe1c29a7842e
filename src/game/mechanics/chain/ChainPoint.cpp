/*
 * Hands the fastening point over to the post's parent and resets its scale, and takes a cell whose
 * collider the post meets out of the grid.
 */
#include "game/mechanics/chain/ChainPoint.h"

#include "game/board/grid/GridManager.h"
#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {

void ChainPoint::OnStart() {
    point->SetParent(node.Parent());
    point->SetLocalScale(1);
}

void ChainPoint::OnTriggerEnter(BoxCollider& other) {
    if (const Ref<GridCell> cell = CellOf(other)) GridManager::Instance()->RemoveGridCell(cell, true);
}

}  // namespace vintral
