#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class GridCell;

/// Turns a press on the board into a tap on a bobbin, a slot or an obstacle. The UI does not block it; only its
/// switches do, and it starts switched off.
class TouchManager final : public Singleton<TouchManager> {
public:
    void SetShouldUpdateWork(bool shouldUpdateWork) { _shouldUpdateWork = shouldUpdateWork; }
    /// Off while a booster owns the board.
    void SetBobbinsTouchIsAvailable(bool available) { _gridBobbinsTouchIsAvailable = available; }
    bool GetBobbinsTouchIsAvailable() const { return _gridBobbinsTouchIsAvailable; }
    /// A second switch, for the rainbow yarn's tutorial.
    void SetStopWorking(bool stopWorking) { _stopWorking = stopWorking; }
    /// Holds presses back until the obstacles of a level that has just been built have found their cells.
    void WaitForObstacles();
    bool TakesPresses() const { return _shouldUpdateWork && !_stopWorking && !_isWaitingForObstacles; }

    void HandleTouchInput();
    /// The node that a press at this screen position would hit.
    static Ref<Node> Pick(Vec2 screenPosition);
    /// The cell's bobbin is frozen, locked or chained, so no press moves it.
    static bool IsHeldFast(const GridCell& cell);

private:
    void OnUpdate() override;
    void TapBobbin(const Node& hit) const;

    bool _shouldUpdateWork = false;
    bool _gridBobbinsTouchIsAvailable = true;
    bool _stopWorking = false;
    bool _isWaitingForObstacles = false;
};

}  // namespace vintral
