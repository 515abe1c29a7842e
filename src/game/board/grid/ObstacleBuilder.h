/*
 * Declares the builder that turns the records of a GridLayout into obstacles on existing cells.
 * BuildAll comes first and TieLocksToRows after it, once the fabrics can be looked up by index.
 * Each obstacle kind has a private method for one record, which fetches its cells through the
 * checking helpers and then changes them. The methods are const because they alter the cells and
 * not the builder.
 */
#pragma once

#include "game/Game.h"
#include "game/board/grid/GridLayout.h"

namespace vintral {

class GridCell;

/// Puts the obstacles of a grid record onto the board's cells. Each record is checked before anything of it is built;
/// a bad one is logged and skipped.
class ObstacleBuilder {
public:
    using Cells = std::vector<Ref<GridCell>>;

    // A cell's place in this list is the index by which the records name it, so the order must
    // match the layout.
    explicit ObstacleBuilder(Cells cells) : _cells(std::move(cells)) {}

    void BuildAll(const GridLayout& layout) const;
    /// For when the fabrics are in order.
    void TieLocksToRows(const GridLayout& layout) const;

private:
    // Only declared here; the throwing and catching code needs the full type, the callers of the
    // checks do not.
    struct BadRecord;

    // The pointer type fixes the form of a builder: const, returning nothing and taking one
    // record.
    template <class Record>
    void Each(std::string_view list, const std::vector<Record>& records,
              void (ObstacleBuilder::*build)(const Record&) const) const;

    // These throw BadRecord.
    GridCell& Cell(int index) const;
    GridCell& CellWithBobbin(int index) const;
    Cells CellsAt(const std::vector<int>& indexes) const;
    static void Require(bool holds, std::string_view what, int value);
    // Also serves for a single id, as a list of one.
    static std::vector<BobbinColor> Colors(const std::vector<int>& ids);
    static Direction Checked(Direction direction);

    void Pipe(const GridLayout::PipeMode& record) const;
    void HalfBobbin(const GridLayout::HalfBobbinModeData& record) const;
    void MergeBobbin(const GridLayout::MergeBobbinModeData& record) const;
    void PaintedBobbin(const GridLayout::PaintedBobbinModeData& record) const;
    void StuckPair(const GridLayout::StuckMode& record) const;
    void SingleKeyLock(const GridLayout::LockAndKeyMode& record) const;
    void Lock(const GridLayout::LockAndKeyMode& record) const;
    void RowKeys(const GridLayout::LockAndKeyMode& record) const;
    // A helper of the three lock builders, not a builder itself. It also writes the lock colour
    // into the cell.
    GridCell& LockedCell(const GridLayout::LockAndKeyMode& record) const;
    void WickerBox(const GridLayout::WickerMode& record) const;
    void LinkedChain(const GridLayout::ChainLinkedMode& record) const;
    void Conveyor(const GridLayout::ConveyorModeData& record) const;
    void ColorSwitcher(const GridLayout::ColorSwitcherModeData& record) const;
    void DoubleBobbin(const GridLayout::DoubleBobbinModeData& record) const;
    void BrokenBox(const GridLayout::BrokenBoxModeData& record) const;
    void ZipperBag(const GridLayout::ZipperBagBobbinModeData& record) const;
    void Hatch(const GridLayout::HatchModeData& record) const;
    void Compass(const GridLayout::CompassModeData& record) const;
    void HyperactiveBobbin(const GridLayout::HyperactiveBobbinModeData& record) const;
    void MovingObstacle(const GridLayout::MovingObstacleMode& record) const;
    void BlockChain(const GridLayout::BlockChainMode& record) const;
    void LayeredBobbin(const GridLayout::LayeredBobbinMode& record) const;
    void SetLoopCellMechanic(const GridLayout::LoopCellData& record) const;
    void Magnets(const GridLayout::MagnetModeData& record) const;
    void FlipGate(const GridLayout::FlipGateModeData& record) const;

    Cells _cells;
};

}  // namespace vintral
