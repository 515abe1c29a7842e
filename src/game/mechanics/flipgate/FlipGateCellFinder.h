#pragma once

#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {

class FlipGateParent;

/// Finds the cells on one side of a flip gate's hinge.
class FlipGateCellFinder final : public TimedCellFinder {
public:
    static Ref<FlipGateCellFinder> Build(FlipGateParent& gate, bool isLeft);

private:
    void Record(GridCell& cell) override;

    bool isLeft = false;
    Ref<FlipGateParent> flipGateParent;
};

}  // namespace vintral
