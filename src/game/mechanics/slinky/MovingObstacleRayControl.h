#pragma once

#include "game/Game.h"

namespace vintral {

class GridCell;
class MovingObstacleParent;

/// Tells a moving obstacle which cells lie beside it, and which of them hold bobbins.
class MovingObstacleRayControl final : public Component {
public:
    explicit MovingObstacleRayControl(Ref<MovingObstacleParent> obstacle) : movingObstacleParent(obstacle) {}

    void Control();

private:
    static constexpr float rayDistance = 1;

    void OnStart() override;
    void SetLastBobbinParent(const GridCell& cell);

    Ref<MovingObstacleParent> movingObstacleParent;
};

}  // namespace vintral
