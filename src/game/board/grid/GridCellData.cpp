/*
 * Ties a level record to the cell whose node it is built on; the two switch methods change the
 * bobbin's visibility and the stored flag together, so the record matches what the cell shows.
 */
#include "game/board/grid/GridCellData.h"

#include "engine/json/Record.h"
#include "game/board/grid/GridCell.h"

namespace vintral {

Ref<GridCellData> GridCellData::Build(Node& parent) {
    const Ref<GridCell> cell = GridCell::Build(parent);
    return AssembleOn<GridCellData>(cell->node, [&](GridCellData& record, Node&) { record.gridCell = cell; });
}

void GridCellData::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    members("isActiveBobbin", isActiveBobbin);
}

void GridCellData::ActivateTheBobbin() {
    gridCell->ActivateTheBobbinParent();
    isActiveBobbin = true;
}

void GridCellData::DisableTheBobbin() {
    gridCell->DisableTheBobbinParent();
    isActiveBobbin = false;
}

}  // namespace vintral
