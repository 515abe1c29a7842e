/*
 * Turns layout records of movers into state on the board's cells. The methods look up the cells a
 * record names, and those with settings to store write them into the cell's mode before calling
 * its setter. Loops and magnets involve several cells, so they are checked as a group first, and
 * loops and magnets are also handed to LevelMechanicManager.
 */
#include "game/board/grid/GridCell.h"
#include "game/board/grid/ObstacleBuilder.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/magnet/MagnetParent.h"

namespace vintral {
namespace {

/// A magnet on `cell` that faces `partner`.
Ref<MagnetParent> MakeMagnet(GridCell& cell, const GridCell& partner) {
    const Vec3 towards = partner.node.LocalPosition() - cell.node.LocalPosition();
    const Ref<MagnetParent> magnet = PoolManager::Instance()->GetMagnetPrefab();
    LevelMechanicManager::Instance()->AddActiveMagnetParent(magnet);
    Mount(magnet, cell);
    // atan2(x, z) measures the turn from +z towards +x, so a partner straight along +x gives 90
    // degrees and one along -z gives 180. Distance does not matter, but both cells need the same
    // parent for their local positions to compare.
    magnet->SetMagnetModelEulerY(WrapAngle(Degrees(std::atan2(towards.x, towards.z))), cell);
    return magnet;
}

}  // namespace

void ObstacleBuilder::Conveyor(const GridLayout::ConveyorModeData& record) const {
    GridCell& cell = Cell(record.currentCellIndex);
    cell.conveyorMode = {{true}, Checked(record.conveyorDirection)};
    cell.SetConveyor();
}

void ObstacleBuilder::Compass(const GridLayout::CompassModeData& record) const {
    GridCell& cell = Cell(record.currentCellIndex);
    cell.compassMode = {{true}, Checked(record.startDirection)};
    cell.SetCompass();
}

void ObstacleBuilder::MovingObstacle(const GridLayout::MovingObstacleMode& record) const {
    Cell(record.currentCellIndex).SetMovingObstacleMode();
}

void ObstacleBuilder::SetLoopCellMechanic(const GridLayout::LoopCellData& record) const {
    const Cells cells = CellsAt(record.cellIndexes);
    Require(Count(cells) > 1, "too few cells:", Count(cells));
    for (const Ref<GridCell>& cell : cells) cell->loopCellMode = {{true}, record.uniqueId, record.isReverseDirection};
    LevelMechanicManager::Instance()->SetLoopMechanic(cells, record.isReverseDirection);
}

void ObstacleBuilder::Magnets(const GridLayout::MagnetModeData& record) const {
    GridCell& first = Cell(record.firstCellIndex);
    GridCell& second = Cell(record.secondCellIndex);
    // Compares addresses, so a record that names one cell twice is refused before a magnet is
    // taken for it.
    Require(&first != &second, "both ends are cell", record.firstCellIndex);
    const Ref<MagnetParent> firstMagnet = MakeMagnet(first, second);
    const Ref<MagnetParent> secondMagnet = MakeMagnet(second, first);
    // Both magnets must exist before either can point to the other.
    firstMagnet->pairedMagnet = secondMagnet;
    secondMagnet->pairedMagnet = firstMagnet;
    // The first end alone is given its partner cell; the second gets null.
    first.SetMagnet(firstMagnet, second, true);
    second.SetMagnet(secondMagnet, nullptr, true);
}

void ObstacleBuilder::FlipGate(const GridLayout::FlipGateModeData& record) const {
    GridCell& cell = Cell(record.currentCellIndex);
    // Both sides are checked before the cell is touched, and each must lie in 1 to MaxSide.
    for (const int width : {record.xWidth, record.yWidth}) {
        Require(width > 0 && width <= GridLayout::MaxSide, "a gate cannot span", width);
    }
    cell.flipGateMode = {{true}, cell, Checked(record.direction), record.xWidth, record.yWidth, record.isLeft};
    cell.SetFlipGate();
}

}  // namespace vintral
