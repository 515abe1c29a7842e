#pragma once

#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {

class PinParent;

/// Finds the cell that a pin hangs on.
class PinCellFinder final : public TimedCellFinder {
public:
    static Ref<PinCellFinder> Build(PinParent& pin);

    PinCellFinder() : TimedCellFinder({UsualWindow.wait, Window::Endless}) {}

private:
    bool Accepts(GridCell&) const override { return true; }
    void Record(GridCell& cell) override;

    Ref<PinParent> pinParent;
};

}  // namespace vintral
