#pragma once

#include "game/devtools/footage/CreativeControl.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace vintral {

/// The footage panel of the ropes: their speed and stiffness, how many knots fill a bobbin, and the best mode, in
/// which fabrics move on once for each finished rope.
class CreativeRopeSettings final : public Component {
public:
    using CameraControl = CreativeControl;

    static Ref<CreativeRopeSettings> Build(NodeArg parent);

    void StartControl();
    void BestModeChange(bool isOn);
    void Reset();
    void IncreaseKnotCount();
    void DecreaseKnotCount();
    void RestartLevel();

    /// By the rope table: speed, stretch-shear factor and iterations, bend-twist factor and iterations.
    std::vector<CameraControl> cameraControls;
    Ref<ui::Toggle> bestModeToggle;
    Ref<ui::Text> knotCountText;
    Ref<ui::Button> increaseKnotCountBtn;
    Ref<ui::Button> decreaseKnotCountBtn;
    Ref<ui::Button> resetBtn;
    Ref<ui::Button> restartLevelBtn;

private:
    void OnStart() override;
    void StartControls(int first, int last);
    void ShowKnotCount();
};

}  // namespace vintral
