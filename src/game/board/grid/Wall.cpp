/*
 * Builds a trigger box that removes the cells it meets from the board. A cell's bobbin is hidden,
 * then the cell leaves the board's lists, and the tray fills the gap.
 */
#include "game/board/grid/Wall.h"

#include "engine/physics/BoxCollider.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/BoardTags.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridTray.h"

namespace vintral {

Ref<Wall> Wall::Build(Node& parent) {
    return Assemble<Wall>(parent, "Wall", [](Wall&, Node& node) {
        // Cell finders ask whether a cell is still in play, so walls report before them.
        node.Add<BoxCollider>(BoxCollider::Role::Trigger, Vec3(1, 0.5f, 1)).order = -1;
    });
}

void Wall::OnTriggerEnter(BoxCollider& other) {
    if (other.node.tag != tags::GridCell) return;
    const Ref<GridCell> cell = other.node.Get<GridCell>();
    GridManager& board = *GridManager::Instance();
    if (cell->bobbinParent) cell->bobbinParent->node.SetActive(false);
    board.RemoveGridCell(cell, true);
    Remove(board.GetTopGrids(), cell);
    // The tray fills the place just when the grid still has this cell at those coordinates, so a
    // place that belongs to another cell is left alone.
    if (board.GetGridCell(cell->x, cell->y) == cell) board.node.GetInChildren<GridTray>()->Fill({cell->x, cell->y});
}

}  // namespace vintral
