#pragma once

#include "game/devtools/footage/CreativeControl.h"

namespace engine::ui {
class Button;
}

namespace vintral {

/// The footage panel that moves, turns and zooms the main camera, and switches its projection.
class CreativeCameraSettings final : public Component {
public:
    using CameraControl = CreativeControl;

    static Ref<CreativeCameraSettings> Build(NodeArg parent);

    void StartControl();
    void SetOrthographic();
    void SetPerspective();
    void SetReset();
    /// Keeps the stored view in a second slot, and brings it back.
    void Save();
    void Load();

    /// By the camera table: x, y, z, the three angles, the orthographic size and the field of view.
    std::vector<CameraControl> cameraControls;
    Ref<ui::Button> orthoBtn;
    Ref<ui::Button> perspectiveBtn;
    Ref<ui::Button> resetBtn;
    Ref<ui::Button> saveBtn;
    Ref<ui::Button> loadBtn;

    const float min = -50;
    const float max = 50;
    const float minEuler = -360;
    const float maxEuler = 360;

private:
    void OnStart() override;
    /// Starts the controls of the table from `first` to before `last`.
    void StartControls(int first, int last);
};

}  // namespace vintral
