/*
 * Builds the obstacles that change a bobbin already standing on a cell. The methods share one
 * pattern: fetch the cells through CellWithBobbin, which throws if no bobbin is shown, store the
 * mode in the cell, then call the setter that applies it. The mode is stored first so that it is
 * in place when the setter runs.
 */
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/ObstacleBuilder.h"

namespace vintral {
namespace {

/// The two halves of a pair face each other.
constexpr float FirstHalfYaw = 225;
constexpr float SecondHalfYaw = -45;

}  // namespace

void ObstacleBuilder::HalfBobbin(const GridLayout::HalfBobbinModeData& record) const {
    GridCell& cell = CellWithBobbin(record.currentCellIndex);
    // Both cells are fetched before either is changed, so a bad target leaves the first cell
    // untouched.
    GridCell& target = CellWithBobbin(record.targetCellIndex);
    cell.halfBobbinMode = {{true}, target};
    cell.SetHalfBobbin(FirstHalfYaw);
    target.SetHalfBobbin(SecondHalfYaw);
}

void ObstacleBuilder::MergeBobbin(const GridLayout::MergeBobbinModeData& record) const {
    CellWithBobbin(record.currentCellIndex).SetMergeBobbin();
}

void ObstacleBuilder::PaintedBobbin(const GridLayout::PaintedBobbinModeData& record) const {
    CellWithBobbin(record.currentCellIndex).SetPaintBrushBobbin();
}

void ObstacleBuilder::StuckPair(const GridLayout::StuckMode& record) const {
    GridCell& cell = CellWithBobbin(record.currentCellIndex);
    GridCell& target = CellWithBobbin(record.targetCellIndex);
    // A bobbin cannot be stuck to itself; the check comes before the link is written.
    Require(&cell != &target, "both ends are cell", record.currentCellIndex);
    cell.stuckModeGridCell = target;
    // A half bobbin is turned, and an elastic on it would turn with it.
    if (cell.bobbinParent->GetIsHalfBobbin()) {
        // The roles swap: the target gets a link back and carries the elastic. This is why half
        // bobbins must be built before stuck pairs.
        target.stuckModeGridCell = cell;
        target.SetStuckBobbin();
    } else {
        cell.SetStuckBobbin();
    }
}

void ObstacleBuilder::ColorSwitcher(const GridLayout::ColorSwitcherModeData& record) const {
    GridCell& cell = CellWithBobbin(record.currentCellIndex);
    // The pair must be two different cells. The link is stored in the first one only.
    Require(record.currentTargetSwitcherCellIndex != record.currentCellIndex, "both switchers are on cell",
            record.currentCellIndex);
    cell.colorSwitcherMode = {{true}, CellWithBobbin(record.currentTargetSwitcherCellIndex)};
    cell.SetColorSwitcher();
}

void ObstacleBuilder::DoubleBobbin(const GridLayout::DoubleBobbinModeData& record) const {
    GridCell& cell = CellWithBobbin(record.currentCellIndex);
    // An unknown id throws inside Colors, before the mode is assigned and before the raw id
    // reaches the bobbin. The list holds exactly one colour here, so front() is valid.
    cell.doubleBobbinMode = {{true}, Colors({record.bobbinId}).front()};
    cell.bobbinParent->SetDoubleBobbin(record.bobbinId);
}

void ObstacleBuilder::ZipperBag(const GridLayout::ZipperBagBobbinModeData& record) const {
    GridCell& cell = CellWithBobbin(record.currentCellIndex);
    cell.zipperBagBobbinMode = {{true}, record.openTheBag};
    cell.SetZipperBag(record.openTheBag);
}

void ObstacleBuilder::HyperactiveBobbin(const GridLayout::HyperactiveBobbinModeData& record) const {
    CellWithBobbin(record.currentCellIndex).SetHyperactiveBobbin();
}

void ObstacleBuilder::LayeredBobbin(const GridLayout::LayeredBobbinMode& record) const {
    GridCell& cell = CellWithBobbin(record.currentCellIndex);
    // MaxLayers itself is still accepted.
    Require(record.currentLayerCount <= BobbinParent::MaxLayers, "too many layers:", record.currentLayerCount);
    cell.layeredBobbinMode = {{true}, record.currentLayerCount};
    cell.SetLayeredBobbin();
}

}  // namespace vintral
