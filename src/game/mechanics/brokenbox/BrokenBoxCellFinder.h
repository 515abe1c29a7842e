#pragma once

#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {

class BrokenBoxParent;

/// Finds the cell on one side of a broken box.
class BrokenBoxCellFinder final : public TimedCellFinder {
public:
    explicit BrokenBoxCellFinder(Ref<BrokenBoxParent> box) : brokenBoxParent(box) { AddBox(); }

    /// Looks again, for a second.
    void ControlForUnderGround();
    void DisabledInvoke() { SetOpen(false); }

private:
    void Record(GridCell& cell) override;

    Ref<BrokenBoxParent> brokenBoxParent;
};

}  // namespace vintral
