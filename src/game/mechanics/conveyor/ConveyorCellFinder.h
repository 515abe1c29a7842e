#pragma once

#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {

class ConveyorController;

/// Finds the cell in front of a conveyor piece, or the one behind it. It sees only cells with a bobbin, and closes at
/// the first that it takes.
class ConveyorCellFinder final : public TimedCellFinder {
public:
    static Ref<ConveyorCellFinder> Build(ConveyorController& piece, bool isForward);

    ConveyorCellFinder() : TimedCellFinder({0, OpenSeconds}) {}

    /// On: looks again after an underground area has risen, this time at empty cells too.
    void EnabledBoxColliderControl(bool enabled);
    void DisableBoxColliderControl() { EnabledBoxColliderControl(false); }

private:
    static constexpr float OpenSeconds = 2;

    bool Accepts(GridCell& cell) const override;
    void Record(GridCell& cell) override;

    bool isForwardFounder = true;
    Ref<ConveyorController> conveyorController;
    bool _undergroundControlIsActive = false;
};

}  // namespace vintral
