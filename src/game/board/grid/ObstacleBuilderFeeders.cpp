/*
 * Builds the obstacles that mostly hold a list of bobbins for a cell: pipes, wicker boxes, broken
 * boxes and hatches. They use Cell instead of CellWithBobbin, so the cell need not show a bobbin
 * yet. Colour ids are checked before the cell is changed.
 */
#include "game/board/grid/GridCell.h"
#include "game/board/grid/ObstacleBuilder.h"

namespace vintral {

void ObstacleBuilder::Pipe(const GridLayout::PipeMode& record) const {
    GridCell& fed = Cell(record.currentCellIndex);
    GridCell& pipeCell = Cell(record.pipeModelIndex);
    fed.pipeModeColors = Colors(record.bobbinIds);
    fed.pipeModeGridCell = pipeCell;
    // The order is fixed by the data: the fed cell makes the queue, the pipe's cell takes it
    // together with the fed cell's position, and the result goes back to the fed cell.
    const auto queue = fed.SetPipeBobbins(record.bobbinIds);
    fed.SetPipeParameter(pipeCell.SetPipeModel(fed.node.LocalPosition(), queue));
}

void ObstacleBuilder::WickerBox(const GridLayout::WickerMode& record) const {
    GridCell& cell = Cell(record.currentCellIndex);
    cell.wickerBoxMode.bobbinColors = Colors(record.bobbinIds);
    cell.SetWickerBox();
}

void ObstacleBuilder::BrokenBox(const GridLayout::BrokenBoxModeData& record) const {
    Cell(record.currentCellIndex).SetBrokenBox();
}

void ObstacleBuilder::Hatch(const GridLayout::HatchModeData& record) const {
    GridCell& cell = Cell(record.currentCellIndex);
    Require(!record.bobbinIds.empty(), "no bobbins in the hatch on cell", record.currentCellIndex);
    cell.hatchMode.bobbinColors = Colors(record.bobbinIds);
    cell.SetHatchBobbin();
}

}  // namespace vintral
