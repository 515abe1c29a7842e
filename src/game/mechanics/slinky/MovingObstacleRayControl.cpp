/*
 * Casts a ray to each of the four sides of the obstacle, once a second after the start and again
 * whenever Control is called. The results go straight into the obstacle's private fields: a cell
 * that is hit becomes a target and the neighbour on that side, and an active bobbin on it is
 * counted.
 */
#include "game/mechanics/slinky/MovingObstacleRayControl.h"

#include "engine/physics/Physics.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/BoardTags.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/finders/TimedCellFinder.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"

namespace vintral {
namespace {

using enum MovingObstacleParent::CellDirection;

constexpr float FirstLookDelay = 1;
constexpr uint32_t gridMask = Physics::LayerBit(layers::Cell);
constexpr std::pair<MovingObstacleParent::CellDirection, Vec3> Rays[] = {
    {Left, {-1, 0, 0}}, {Up, {0, 0, 1}}, {Right, {1, 0, 0}}, {Down, {0, 0, -1}}};

}  // namespace

void MovingObstacleRayControl::OnStart() {
    CallAfter(FirstLookDelay, &MovingObstacleRayControl::Control);
}

void MovingObstacleRayControl::Control() {
    MovingObstacleParent& obstacle = *movingObstacleParent;
    // Counting restarts so that repeated looks do not add up. The last bobbin is not cleared here,
    // so it tells about this look only if the count ends above zero.
    obstacle._totalBobbinParentCount = 0;
    for (const auto& [side, direction] : Rays) {
        const std::optional<RayHit> hit = Physics::Raycast({node.Position(), direction}, rayDistance, gridMask);
        const Ref<GridCell> cell = hit ? CellOf(*hit->collider) : nullptr;
        if (!cell) continue;
        obstacle.AddTargetCell(cell);
        obstacle.Neighbour(side) = cell;
        SetLastBobbinParent(*cell);
    }
}

void MovingObstacleRayControl::SetLastBobbinParent(const GridCell& cell) {
    Ref<BobbinParent> bobbin = cell.bobbinParent ? cell.bobbinParent : cell.GetConveyorBobbinParent();
    if (!bobbin) bobbin = cell.GetLoopBobbinParent();
    if (!bobbin || !bobbin->node.IsActive()) return;
    // With several occupied neighbours the later ray wins, in the order Left, Up, Right, Down.
    movingObstacleParent->_lastBobbinParent = bobbin;
    ++movingObstacleParent->_totalBobbinParentCount;
}

}  // namespace vintral
