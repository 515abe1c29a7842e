/*
 * Decides whether a cell's pins must stay closed, and opens them, taking one blocker off per pin.
 */
#include "game/board/grid/GridCell.h"
#include "game/mechanics/pin/PinParent.h"

namespace vintral {

bool GridCell::ArePinsHeld() const {
    if (!_bobbinParentsForPipe.empty()) return true;
    if (!_isConveyorCell || !_conveyorBobbinParent) return false;
    const Ref<GridCell> behind = ConveyorBackwardCell();
    // Pins also stay closed while belt bobbins follow one another here.
    return behind && behind->_conveyorBobbinParent;
}

void GridCell::OpenPins() {
    _isPinParentCell = false;
    for (const Ref<PinParent>& pin : Snapshot(_pinParents)) {
        pin->Open();
        DecreaseBlockerCount();
    }
}

}  // namespace vintral
