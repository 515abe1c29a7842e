#include "game/board/fabrics/KnotManager.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

// TODO(mechanics): parking and delivery.

void LevelMechanicManager::IncreaseOrDecreaseTheNumberOfMovingKeys(bool increase) {
    _theNumberOfMovingKeys = std::max(0, _theNumberOfMovingKeys + (increase ? 1 : -1));
    // The keys in flight may have held the out-of-space check back.
    if (_theNumberOfMovingKeys == 0) KnotManager::Instance()->FailedControl();
}

}  // namespace vintral
