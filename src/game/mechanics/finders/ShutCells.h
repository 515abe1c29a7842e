#pragma once

namespace vintral {

class GridCell;

/// Lays one more cloth, chain or pin over the cell.
void ShutCell(GridCell& cell);
/// Takes one off again. True when that was the last, on a cell that is in play.
bool ReleaseShutCell(GridCell& cell);

}  // namespace vintral
