/*
 * Drives the building of obstacles and holds the checks that the builders share. BuildAll hands
 * each record list to Each, which calls one builder per record; a failed check throws BadRecord,
 * and Each logs it and goes on with the next record. TieLocksToRows is a later pass over the lock
 * records and relies on the keys that BuildAll has stored in the cells.
 */
#include "game/board/grid/ObstacleBuilder.h"

#include "game/board/grid/GridCell.h"

namespace vintral {

// Thrown by Require and caught in Each, so it ends one record and not the whole build.
struct ObstacleBuilder::BadRecord {
    std::string reason;
};

// Only BadRecord is caught; another exception leaves the loop and ends the build.
template <class Record>
void ObstacleBuilder::Each(std::string_view list, const std::vector<Record>& records,
                           void (ObstacleBuilder::*build)(const Record&) const) const {
    for (int i = 0; i < Count(records); ++i) {
        try {
            (this->*build)(records[i]);
        } catch (const BadRecord& bad) {
            Log::Error("[GridManager] Skipping {}[{}]: {}.", list, i, bad.reason);
        }
    }
}

// The order matters: a stuck pair asks whether its bobbin is a half, and a conveyor takes over its cell's lock.
void ObstacleBuilder::BuildAll(const GridLayout& layout) const {
    using Self = ObstacleBuilder;
    Each("pipeModes", layout.pipeModes, &Self::Pipe);
    Each("halfBobbinModeDataList", layout.halfBobbinModeDataList, &Self::HalfBobbin);
    Each("mergeBobbinModeDataList", layout.mergeBobbinModeDataList, &Self::MergeBobbin);
    Each("paintedBobbinModeDataList", layout.paintedBobbinModeDataList, &Self::PaintedBobbin);
    Each("stuckModes", layout.stuckModes, &Self::StuckPair);
    // The lock records are read twice. Single keys must be in place first, because Lock looks for
    // them when it decides whether a cell has a key at all.
    Each("lockAndKeyModes", layout.lockAndKeyModes, &Self::SingleKeyLock);
    Each("lockAndKeyModes", layout.lockAndKeyModes, &Self::Lock);
    Each("wickerModes", layout.wickerModes, &Self::WickerBox);
    Each("chainLinkedModes", layout.chainLinkedModes, &Self::LinkedChain);
    Each("conveyorModeDataList", layout.conveyorModeDataList, &Self::Conveyor);
    Each("colorSwitcherModeDataList", layout.colorSwitcherModeDataList, &Self::ColorSwitcher);
    Each("doubleBobbinModeDataList", layout.doubleBobbinModeDataList, &Self::DoubleBobbin);
    Each("brokenBoxModeDataList", layout.brokenBoxModeDataList, &Self::BrokenBox);
    Each("zipperBagBobbinModeDataList", layout.zipperBagBobbinModeDataList, &Self::ZipperBag);
    Each("hatchModeDataList", layout.hatchModeDataList, &Self::Hatch);
    Each("compassModeDataList", layout.compassModeDataList, &Self::Compass);
    Each("hyperactiveBobbinModeDataList", layout.hyperactiveBobbinModeDataList, &Self::HyperactiveBobbin);
    Each("movingObstacleModeDataList", layout.movingObstacleModeDataList, &Self::MovingObstacle);
    Each("blockChainModeDataList", layout.blockChainModeDataList, &Self::BlockChain);
    Each("layeredBobbinModeDataList", layout.layeredBobbinModeDataList, &Self::LayeredBobbin);
    Each("loopCellDataList", layout.loopCellDataList, &Self::SetLoopCellMechanic);
    Each("magnetModeDataList", layout.magnetModeDataList, &Self::Magnets);
    Each("flipGateModeDataList", layout.flipGateModeDataList, &Self::FlipGate);
}

void ObstacleBuilder::TieLocksToRows(const GridLayout& layout) const {
    Each("lockAndKeyModes", layout.lockAndKeyModes, &ObstacleBuilder::RowKeys);
}

void ObstacleBuilder::Require(bool holds, std::string_view what, int value) {
    // The value ends the message, so a record may be logged as "Skipping stuckModes[2]: there is
    // no cell 42."
    if (!holds) throw BadRecord{fmt::format("{} {}", what, value)};
}

GridCell& ObstacleBuilder::Cell(int index) const {
    Require(HasIndex(_cells, index), "there is no cell", index);
    return *_cells[index];
}

GridCell& ObstacleBuilder::CellWithBobbin(int index) const {
    GridCell& cell = Cell(index);
    Require(cell.HasShownBobbin(), "there is no bobbin on cell", index);
    return cell;
}

// One bad index throws and so rejects the whole list. Order and duplicates are kept.
ObstacleBuilder::Cells ObstacleBuilder::CellsAt(const std::vector<int>& indexes) const {
    Cells cells;
    for (const int index : indexes) cells.push_back(Cell(index));
    return cells;
}

std::vector<BobbinColor> ObstacleBuilder::Colors(const std::vector<int>& ids) {
    std::vector<BobbinColor> colors;
    for (const int id : ids) {
        // Checked before the cast, so that no number without a colour becomes a BobbinColor.
        Require(IsColorId(id), "there is no colour", id);
        colors.push_back(static_cast<BobbinColor>(id));
    }
    return colors;
}

Direction ObstacleBuilder::Checked(Direction direction) {
    // Relies on Left being the first and Down the last direction of the enum; one added outside
    // that range would be refused.
    Require(direction >= Direction::Left && direction <= Direction::Down, "there is no direction",
            static_cast<int>(direction));
    return direction;
}

}  // namespace vintral
