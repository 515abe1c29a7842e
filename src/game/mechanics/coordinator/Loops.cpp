/*
 * Turns a set of cells into a ring and moves the bobbins on it round by one cell at a time.
 * SetLoopMechanic sorts the cells, links each to its successor and registers the ring.
 * ControlActiveLoopGridCells then steps all rings together, and SetFalseIsMovingLoopMechanic ends
 * the step after a quarter of a second.
 */
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {
namespace {

constexpr float StepSeconds = 0.25f;

}  // namespace

LevelMechanicManager::Cells LevelMechanicManager::SortCellsClockwise(const Cells& loopCells) {
    if (loopCells.empty()) return {};
    Vec3 centre{};
    for (const auto& cell : loopCells) centre += cell->node.LocalPosition();
    centre /= static_cast<float>(loopCells.size());

    Cells sorted = loopCells;
    // The negated angle makes ascending order run clockwise, with x to the right and z upwards.
    // Cells at (x, z) = (0,0), (1,1), (0,1), (1,0) have their centre at (0.5, 0.5) and come out as
    // (0,1), (1,1), (1,0), (0,0).
    SortBy(sorted, [centre](const auto& cell) {
        const Vec3 offset = cell->node.LocalPosition() - centre;
        return -std::atan2(offset.z, offset.x);
    });
    // The start is the cell with the greatest z, and among equals the one with the smallest x, so
    // the input order does not matter.
    const auto topLeft = std::ranges::min_element(sorted, {}, [](const auto& cell) {
        return std::pair(-cell->node.LocalPosition().z, cell->node.LocalPosition().x);
    });
    std::ranges::rotate(sorted, topLeft);
    return sorted;
}

void LevelMechanicManager::SetLoopMechanic(const Cells& loopCells, bool isReverseDirection) {
    const Cells ring = SortCellsClockwise(loopCells);
    const int size = Count(ring);
    // Adding size - 1 is one step back without a negative index: in a ring of 4, cell 0 leads to
    // (0 + 3) % 4 = 3.
    const int step = isReverseDirection ? size - 1 : 1;
    for (int i = 0; i < size; ++i) ring[i]->SetIsLoopCell(true, ring[(i + step) % size]);
    AddActiveLoopGridCell(ring);
}

void LevelMechanicManager::AddActiveLoopGridCell(const Cells& loopCells) {
    _activeLoopGridCells.push_back({loopCells});
    ++_activeLoopGridCellsCount;
    for (const auto& cell : loopCells) {
        // Bobbins already standing on the ring take over the lock mode of their cell.
        if (cell->bobbinParent) cell->bobbinParent->SetLockMode(cell->lockMode);
    }
}

void LevelMechanicManager::ControlActiveLoopGridCells() {
    // A request during a step is dropped, not queued.
    if (_activeLoopGridCellsCount < 1 || _isMovingLoopMechanic) return;
    _isMovingLoopMechanic = true;
    // Every bobbin is handed over before any moves, so that a ring shifts by exactly one cell.
    for (const auto pass : {&GridCell::LoopInit, &GridCell::LoopMove}) {
        for (const auto& loop : _activeLoopGridCells) {
            for (const auto& cell : loop.loopGridCells) (*cell.*pass)();
        }
    }
    CallAfter(StepSeconds, &LevelMechanicManager::SetFalseIsMovingLoopMechanic);
}

void LevelMechanicManager::SetFalseIsMovingLoopMechanic() {
    _isMovingLoopMechanic = false;
    for (const auto& loop : _activeLoopGridCells) {
        for (const auto& cell : loop.loopGridCells) cell->BobbinParentControlForLoopMechanic();
    }
}

}  // namespace vintral
