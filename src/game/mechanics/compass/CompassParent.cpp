/*
 * Runs a compass: it locks the cells around it except the one its arrow points at, and moves on a
 * quarter turn at a time. Finders report neighbours through SetNeighbour, SortTargetCells then
 * lists them in turning order and locks all but the first, and ChangeArrow steps through that
 * list. Clockwise, Neighbours and spriteRenderers share the order up, right, down, left, so one
 * index serves all three. ChangeArrow needs the list and may run only after the sort.
 */
#include "game/mechanics/compass/CompassParent.h"

#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/compass/CompassCellFinder.h"
#include "game/mechanics/compass/CompassSprite.h"

namespace vintral {
namespace {

constexpr std::array Clockwise{Direction::Up, Direction::Right, Direction::Down, Direction::Left};
constexpr float QuarterTurn = 90;
constexpr float TurnSeconds = 0.1f;
constexpr float PulseScale = 1.1f;

}  // namespace

void CompassParent::Init(Direction compassModeStartDirection, Ref<GridCell> currentCell, bool isUnderground) {
    _currentCell = currentCell;
    startDirection = compassModeStartDirection;
    // Angle 0 is up, so Right, at index 1, starts at 90 and Left at 270.
    currentArrowAngle = QuarterTurn * IndexOf(Clockwise, startDirection);
    compassArrow->SetLocalEuler({0, currentArrowAngle, 0});
    if (isUnderground) {
        // Finders and markers stay off while the compass is below ground. One on the surface gives
        // its markers to its cell straight away.
        OpenOrCloseCompassCellFinders(false);
    } else {
        SetNullSpriteRenderer();
    }
    node.SetActive(!isUnderground);
}

void CompassParent::SetNeighbour(Direction side, Ref<GridCell> cell) {
    switch (side) {
        case Direction::Left: leftCell = cell; break;
        case Direction::Right: rightCell = cell; break;
        case Direction::Up: upCell = cell; break;
        case Direction::Down: downCell = cell; break;
    }
}

void CompassParent::SortTargetCells() {
    // Each finder calls this when its window closes, and the fourth find calls it as well; a
    // second pass would append the neighbours again and lock them twice.
    if (std::exchange(notAgainSort, true)) return;
    GridManager& board = *GridManager::Instance();
    const auto neighbours = Neighbours();
    for (int i = 0; i < SideCount; ++i) {
        // Starting at Down, index 2, the sides come out as 2, 3, 0, 1: down, left, up, right.
        const int side = (IndexOf(Clockwise, startDirection) + i) % SideCount;
        const Ref<GridCell>& cell = neighbours[side];
        // Null goes in too, so that position i still means i quarter turns from the start.
        targetCells.push_back(cell);
        // Kept because a sunk cell is later replaced by whatever stands at the same index of the
        // board's list.
        targetGridCellsIndexes.push_back(IndexOf(board.GetAllGridCells(), cell));
        if (!cell) continue;
        spriteRenderers[side]->SetGreen();
        cell->SetCompassSprite(spriteRenderers[side]);
        // Position 0 is where the arrow points at the start, so that cell stays open.
        if (i > 0) cell->IncreaseCompassCount(this);
    }
    _currentCellIndex = 0;
    // Until now this counted finds; from here on it is the length of the cycle in ChangeArrow.
    _targetCellsCount = SideCount;

    board.IsPathAvailableToAnyTargetControl();
    LevelMechanicManager::Instance()->AddActiveCompass(this);
    HasHigherZ();
}

void CompassParent::HasHigherZ() {
    const GridManager::Cells& topRow = GridManager::Instance()->GetTopGrids();
    if (!topRow.empty() && Approximately(_currentCell->node.LocalPosition().z, topRow[0]->node.LocalPosition().z)) {
        // The front marker is the one for Up, the first side that Build adds.
        spriteRenderers.front()->node.SetActive(false);
    }
}

void CompassParent::ChangeArrow() {
    // Stops a turn or pulse still running from an earlier tap, so that it does not compete with
    // the new ones.
    compassArrowTween.Kill();
    compassModelTween.Kill();
    _currentCellIndex = (_currentCellIndex + 1) % _targetCellsCount;
    // May be null where a neighbour is missing. No cell matches then, and all the existing
    // neighbours are locked.
    TargetCellCompassControl(targetCells.at(_currentCellIndex));

    // The angle is not wrapped: going from 270 to 360 keeps the arrow turning clockwise, where 0
    // would send it back.
    currentArrowAngle += QuarterTurn;
    compassArrowTween =
        tween::LocalRotate(compassArrow, {0, currentArrowAngle, 0}, TurnSeconds).Eased(Ease::InOutBack, 1);
    compassModelTween = tween::Scale(compassModel, PulseScale, TurnSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        compassModelTween = tween::Scale(compassModel, 1, TurnSeconds).Eased(Ease::InOutSine);
    });
}

void CompassParent::TargetCellCompassControl(Ref<GridCell> targetCell) {
    for (const Ref<GridCell>& cell : Snapshot(targetCells)) {
        if (!cell) continue;
        if (cell == targetCell) {
            cell->DecreaseCompassCount(this);
            LevelMechanicManager::Instance()->StuckControlForCompassWithSlinkyMechanic(cell);
        } else {
            cell->IncreaseCompassCount(this);
        }
    }
}

bool CompassParent::FailControl() const {
    return std::ranges::any_of(Neighbours(),
                               [](const auto& cell) { return cell && cell->bobbinParent && cell->GetIsLocked(); });
}

void CompassParent::Disabled() {
    for (const auto& sprite : spriteRenderers) sprite->node.SetActive(false);
    // Reads the four side fields, which TargetCellControlForUnderground keeps in step with
    // targetCells.
    for (const Ref<GridCell>& cell : Neighbours()) {
        if (cell) cell->DecreaseCompassCount(this);
    }
    _currentCell->DisabledCompassCell();
    node.SetActive(false);
}

void CompassParent::OpenOrCloseCompassCellFinders(bool isOpen) {
    for (const auto& finder : compassCellFinders) finder->node.SetActive(isOpen);
    for (const auto& sprite : spriteRenderers) sprite->node.SetActive(isOpen);
}

void CompassParent::SetNullSpriteRenderer() {
    for (const auto& sprite : spriteRenderers) sprite->node.SetParent(_currentCell->node);
}

void CompassParent::TargetCellControlForUnderground() {
    const GridManager::Cells& cells = GridManager::Instance()->GetAllGridCells();
    for (int i = 0; i < Count(targetCells); ++i) {
        const Ref<GridCell> sunk = targetCells[i];
        if (!sunk || sunk->node.IsActive()) continue;
        if (!HasIndex(cells, targetGridCellsIndexes[i])) {
            Log::Error("[CompassParent] No cell has risen in place of {}.", sunk->node.name);
            continue;
        }
        const Ref<GridCell> risen = cells[targetGridCellsIndexes[i]];
        targetCells[i] = risen;
        // Turns the list position back into a side: with a start of Left, index 3, position 1
        // gives 4 % 4 = 0, which is Up.
        SetNeighbour(Clockwise[(IndexOf(Clockwise, startDirection) + i) % SideCount], risen);
        if (sunk->GetCompassSprite()) risen->SetCompassSprite(sunk->GetCompassSprite());
        // The marker already says so: a bobbin does not come up open where the compass points away.
        if (i != _currentCellIndex) risen->IncreaseCompassCount(this);
    }
}

}  // namespace vintral
