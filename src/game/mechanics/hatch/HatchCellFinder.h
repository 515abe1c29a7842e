#pragma once

#include "game/board/grid/GridCell.h"
#include "game/mechanics/finders/TimedCellFinder.h"
#include "game/mechanics/hatch/HatchParent.h"

namespace vintral {

/// Finds one of the eight cells round a hatch.
class HatchCellFinder final : public TimedCellFinder {
public:
    explicit HatchCellFinder(Ref<HatchParent> hatch) : hatchParent(hatch) { AddBox(); }

private:
    void Record(GridCell& cell) override { hatchParent->AddTargetCell(cell); }

    Ref<HatchParent> hatchParent;
};

}  // namespace vintral
