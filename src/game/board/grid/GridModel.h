#pragma once

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

class ColorModeObject;
class ConveyorController;

/// The floor tile of a cell. It is hidden when the cell is out of play.
class GridModel final : public Component {
public:
    static Ref<GridModel> Build(Node& parent);
    /// The yaw that points along `direction`.
    static float GetRotation(Direction direction);

    void SetConveyorMaterial(Direction direction, Ref<ConveyorController> conveyorController);
    /// Rolls the belt on by one move.
    void IncreaseConveyorMatTilingX();
    void SetDisabledMeshForUndergroundMode();

    Ref<MeshRenderer> meshRenderer;
    Ref<ColorModeObject> colorModeObject;

private:
    Tween _tween;
};

}  // namespace vintral
