/*
 * Ties a timed cell search to one side of a CompassParent, so that a found cell is filed under
 * that side.
 */
#pragma once

#include "game/board/grid/BobbinColor.h"
#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {

class CompassParent;

/// Finds a compass's neighbour on one side.
class CompassCellFinder final : public TimedCellFinder {
public:
    static Ref<CompassCellFinder> Build(CompassParent& compass, Direction side, Vec3 localPosition);

private:
    void Record(GridCell& cell) override;
    // Lets a compass with fewer than four neighbours start too.
    void OnWindowClosed() override;

    Ref<CompassParent> compassParent;
    Direction targetDirection = Direction::Left;
};

}  // namespace vintral
