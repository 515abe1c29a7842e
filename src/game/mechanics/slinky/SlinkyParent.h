#pragma once

#include "game/Game.h"

namespace vintral {

class GridCell;
class MovingObstacleParent;

/// The coils of a moving obstacle, which tumble from cell to cell one after another.
class SlinkyParent final : public Component {
public:
    static Ref<SlinkyParent> Build(MovingObstacleParent& obstacle);

    /// Walks onto the cell; each coil turns by `direction` on its way.
    void Move(Ref<GridCell> gridCell, Vec3 direction);
    bool GetIsMoving() const { return _isMoving; }
    void SetIsMoving(bool isMoving);
    /// Wobbles.
    void TapEffect();
    /// Sinks into the floor, once a walk has ended.
    void Disabled();
    void CirclesParentSetNull(Ref<GridCell> gridCell);

private:
    Routine Walk(Ref<GridCell> gridCell, Vec3 flip);
    Routine Wobble();
    Routine Collapse();
    /// Stops the coils and lays them flat.
    void Steady();

    /// From the top down, which is the order in which they leave.
    std::vector<Ref<Node>> circles;
    /// From the bottom up, which is the order in which they land.
    std::vector<float> yValues;
    Ref<MovingObstacleParent> movingObstacleParent;
    bool _isMoving = false;
    bool _isTapEffectContinue = false;
};

}  // namespace vintral
