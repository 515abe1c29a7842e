/*
 * Ties eight sliders to the main camera and to stored preferences. The table in RowOf gives each
 * index its range, label and keys, while CurrentValue and Apply read and write the matching camera
 * property. StartControls joins these: a stored value is applied to the camera, and an unset one
 * leaves the camera alone and places the slider to suit. Save and Load copy between the live keys
 * and a second set, with NaN standing for unset throughout.
 */
#include "game/devtools/footage/CreativeCameraSettings.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/board/Install.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"
#include "game/levels/scenery/LevelDesign.h"

namespace vintral {
namespace {

// The order is shared with cameraControls and with the ranges given to StartControls: positions
// and angles come before Size, and ControlCount must stay last.
enum Index { X, Y, Z, XEuler, YEuler, ZEuler, Size, Fov, ControlCount };

// One entry of the camera table: the live setting and the key of its saved copy.
struct Row {
    CreativeSetting setting;
    /// Where the panel's second slot keeps it.
    std::string_view savedKey;
};

/// The ranges of the positions and angles are the panel's own fields.
Row RowOf(const CreativeCameraSettings& panel, int index) {
    switch (index) {
        case X: return {{"CameraX", panel.min, panel.max, "Camera X: {:.2f}"}, "CameraX2"};
        case Y: return {{"CameraY", panel.min, panel.max, "Camera Y: {:.2f}"}, "CameraY2"};
        case Z: return {{"CameraZ", panel.min, panel.max, "Camera Z: {:.2f}"}, "CameraZ2"};
        case XEuler:
            return {{"CameraXEuler", panel.minEuler, panel.maxEuler, "CameraX Euler: {:.2f}"}, "CameraXEuler2"};
        case YEuler:
            return {{"CameraYEuler", panel.minEuler, panel.maxEuler, "CameraY Euler: {:.2f}"}, "CameraYEuler2"};
        case ZEuler:
            return {{"CameraZEuler", panel.minEuler, panel.maxEuler, "CameraZ Euler: {:.2f}"}, "CameraZEuler2"};
        case Size: return {{"CameraSize", 0.1f, 50, "Camera Size: {:.2f}"}, "CameraSize2"};
        // Fov falls to the default here and in the two switches below, so a new index needs its
        // own case in all three.
        default: return {{"CameraFov", 0.1f, 120, "Camera Fov: {:.2f}"}, "CameraFov2"};
    }
}

// 0 stands for orthographic and 1 for perspective, in both slots.
constexpr std::string_view ProjectionKey = "OrthoCameraState";
constexpr std::string_view SavedProjectionKey = "OrthoCameraState2";
/// Where an unset field of view starts: 60 degrees.
constexpr float UnsetFovPosition = 0.499583f;
constexpr float ResetFov = 60;

/// Angles as the camera gives them, 0..360, are shown as the nearest turn to 0.
float Signed(float degrees) {
    // For example 350 becomes -10, while 180 stays as it is.
    return degrees > 180 ? degrees - 360 : degrees;
}

float CurrentValue(Camera& camera, int index) {
    const Vec3 position = camera.node.Position();
    const Vec3 euler = camera.node.Euler();
    switch (index) {
        case X: return position.x;
        case Y: return position.y;
        case Z: return position.z;
        case XEuler: return Signed(euler.x);
        case YEuler: return Signed(euler.y);
        case ZEuler: return Signed(euler.z);
        case Size: return camera.orthographicSize;
        default: return camera.fieldOfView;
    }
}

void Apply(Camera& camera, int index, float value) {
    // The whole position and rotation are read so that changing one axis keeps the others.
    Vec3 position = camera.node.Position();
    Vec3 euler = camera.node.Euler();
    switch (index) {
        case X: position.x = value; break;
        case Y: position.y = value; break;
        case Z: position.z = value; break;
        case XEuler: euler.x = value; break;
        case YEuler: euler.y = value; break;
        case ZEuler: euler.z = value; break;
        // Size and field of view are properties of the camera itself, so these cases return before
        // the node is moved.
        case Size: camera.orthographicSize = value; return;
        default: camera.fieldOfView = value; return;
    }
    camera.node.SetPosition(position).SetEuler(euler);
}

}  // namespace

void CreativeCameraSettings::OnStart() {
    orthoBtn->onClick.Subscribe(this, &CreativeCameraSettings::SetOrthographic);
    perspectiveBtn->onClick.Subscribe(this, &CreativeCameraSettings::SetPerspective);
    resetBtn->onClick.Subscribe(this, &CreativeCameraSettings::SetReset);
    saveBtn->onClick.Subscribe(this, &CreativeCameraSettings::Save);
    loadBtn->onClick.Subscribe(this, &CreativeCameraSettings::Load);
    StartControl();
}

void CreativeCameraSettings::StartControl() {
    Camera::Main()->orthographic = Prefs::GetInt(ProjectionKey) == 0;
    StartControls(0, ControlCount);
}

void CreativeCameraSettings::StartControls(int first, int last) {
    Camera& camera = *Camera::Main();
    for (int index = first; index < last; ++index) {
        const CreativeSetting setting = RowOf(*this, index).setting;
        // NaN is the default because no real setting can equal it; 0 would be a valid position or
        // angle.
        const float stored = setting.Stored(std::nanf(""));
        float position;
        if (!std::isnan(stored)) {
            Apply(camera, index, stored);
            position = setting.PositionOf(stored);
        } else if (index == Fov) {
            // The camera is not asked here. The fixed start is where 60 lies between 0.1 and 120:
            // 59.9 / 119.9, about 0.499583.
            position = UnsetFovPosition;
        } else {
            position = setting.PositionOf(CurrentValue(camera, index));
        }
        // There must be a control for each index, since at() throws otherwise. The callback
        // captures the index by value and looks up the main camera on each call, so it does not
        // hold on to the one found above.
        cameraControls.at(index).Start(position, setting, this,
                                       [index](float value) { Apply(*Camera::Main(), index, value); });
    }
}

void CreativeCameraSettings::SetOrthographic() {
    Camera::Main()->orthographic = true;
    Prefs::SetInt(ProjectionKey, 0);
}

void CreativeCameraSettings::SetPerspective() {
    Camera::Main()->orthographic = false;
    Prefs::SetInt(ProjectionKey, 1);
}

void CreativeCameraSettings::SetReset() {
    // The stored values are cleared first; otherwise StartControls would apply them again over the
    // view that is being reset.
    for (int index = 0; index < ControlCount; ++index) RowOf(*this, index).setting.Store(std::nanf(""));
    SetOrthographic();
    // The level's own design places the camera when there is one; the default placement is for
    // scenes without it.
    if (const auto design = LevelDesign::Instance()) {
        design->SetCamera();
    } else {
        PlaceDefaultCamera();
    }
    // With nothing stored, these six controls take their positions from the camera as it has just
    // been placed.
    StartControls(X, Size);
    // Set before the last two controls start, so that the camera agrees with the slider's fixed
    // start for an unset field of view.
    Camera::Main()->fieldOfView = ResetFov;
    StartControls(Size, ControlCount);
}

/// An unset value stays unset in the copy.
void CreativeCameraSettings::Save() {
    for (int index = 0; index < ControlCount; ++index) {
        const Row row = RowOf(*this, index);
        // Copies what is stored, not what the camera shows at this moment.
        Prefs::SetFloat(row.savedKey, row.setting.Stored(std::nanf("")));
    }
    Prefs::SetInt(SavedProjectionKey, Prefs::GetInt(ProjectionKey));
}

void CreativeCameraSettings::Load() {
    for (int index = 0; index < ControlCount; ++index) {
        const Row row = RowOf(*this, index);
        // A value that was unset when saved clears the live one too, and StartControl then leaves
        // that part of the camera where it is.
        row.setting.Store(Prefs::GetFloat(row.savedKey, std::nanf("")));
    }
    // Has to be written before StartControl, which reads the projection from this key.
    Prefs::SetInt(ProjectionKey, Prefs::GetInt(SavedProjectionKey));
    StartControl();
}

}  // namespace vintral
