/*
 * Ties the bobbins of two cells together with one band. Whichever cell is set up first makes the
 * band, and the call on its partner then returns early.
 */
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/markers/Lastic.h"

namespace vintral {
namespace {

constexpr float BandOffset = 0.52f;
constexpr float BandHeight = 0.185f;

}  // namespace

void GridCell::SetStuckBobbin() {
    GridCell& partner = *stuckModeGridCell;
    if (partner._currentLastic) return;
    _isStuck = partner._isStuck = true;
    partner.stuckModeGridCell = this;
    if (!_currentLastic) _currentLastic = PoolManager::Instance()->GetLastic();

    // Cells in the same place fall back to Right.
    const Direction side = SideOf(node.LocalPosition(), partner.node.LocalPosition()).value_or(Direction::Right);
    const bool isSideways = side == Direction::Left || side == Direction::Right;
    // The band sits towards the partner: one above gives (0, 0.185, 0.52), one to the left gives
    // (-0.52, 0.185, 0).
    const float offset = side == Direction::Right || side == Direction::Up ? BandOffset : -BandOffset;
    Mount(_currentLastic, bobbinParent, isSideways ? Vec3(offset, BandHeight, 0) : Vec3(0, BandHeight, offset));
    if (!isSideways) _currentLastic->node.SetLocalEuler({0, 90, 0});
}

}  // namespace vintral
