#include "game/devtools/footage/CreativeCameraSettings.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "game/board/Install.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"
#include "game/levels/scenery/LevelDesign.h"

namespace vintral {
namespace {

enum Index { X, Y, Z, XEuler, YEuler, ZEuler, Size, Fov, ControlCount };

struct Row {
    std::string_view key;
    /// Where the panel's second slot keeps it.
    std::string_view savedKey;
    float lo, hi;
    std::string_view label;
};

/// The ranges of the positions and angles are the panel's own fields.
Row RowOf(const CreativeCameraSettings& panel, int index) {
    switch (index) {
        case X: return {"CameraX", "CameraX2", panel.min, panel.max, "Camera X: {:.2f}"};
        case Y: return {"CameraY", "CameraY2", panel.min, panel.max, "Camera Y: {:.2f}"};
        case Z: return {"CameraZ", "CameraZ2", panel.min, panel.max, "Camera Z: {:.2f}"};
        case XEuler: return {"CameraXEuler", "CameraXEuler2", panel.minEuler, panel.maxEuler, "CameraX Euler: {:.2f}"};
        case YEuler: return {"CameraYEuler", "CameraYEuler2", panel.minEuler, panel.maxEuler, "CameraY Euler: {:.2f}"};
        case ZEuler: return {"CameraZEuler", "CameraZEuler2", panel.minEuler, panel.maxEuler, "CameraZ Euler: {:.2f}"};
        case Size: return {"CameraSize", "CameraSize2", 0.1f, 50, "Camera Size: {:.2f}"};
        default: return {"CameraFov", "CameraFov2", 0.1f, 120, "Camera Fov: {:.2f}"};
    }
}

constexpr std::string_view ProjectionKey = "OrthoCameraState";
constexpr std::string_view SavedProjectionKey = "OrthoCameraState2";
/// Where an unset field of view starts: 60 degrees.
constexpr float UnsetFovPosition = 0.499583f;
constexpr float ResetFov = 60;

/// Angles as the camera gives them, 0..360, are shown as the nearest turn to 0.
float Signed(float degrees) {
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
    Vec3 position = camera.node.Position();
    Vec3 euler = camera.node.Euler();
    switch (index) {
        case X: position.x = value; break;
        case Y: position.y = value; break;
        case Z: position.z = value; break;
        case XEuler: euler.x = value; break;
        case YEuler: euler.y = value; break;
        case ZEuler: euler.z = value; break;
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
        const Row row = RowOf(*this, index);
        const float stored = Prefs::GetFloat(row.key, std::nanf(""));
        float position;
        if (!std::isnan(stored)) {
            Apply(camera, index, stored);
            position = CreativeControl::PositionOf(stored, row.lo, row.hi);
        } else if (index == Fov) {
            position = UnsetFovPosition;
        } else {
            position = CreativeControl::PositionOf(CurrentValue(camera, index), row.lo, row.hi);
        }
        const CameraControl& control = cameraControls.at(index);
        control.Start(position, this, [this, index, row, text = control.text](float at) {
            const float value = CreativeControl::ValueAt(at, row.lo, row.hi);
            Apply(*Camera::Main(), index, value);
            text->SetText(fmt::format(fmt::runtime(row.label), value));
            Prefs::SetFloat(row.key, value);
            FlushCreativeValue();
        });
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
    for (int index = 0; index < ControlCount; ++index) Prefs::SetFloat(RowOf(*this, index).key, std::nanf(""));
    SetOrthographic();
    if (const auto design = LevelDesign::Instance()) {
        design->SetCamera();
    } else {
        PlaceDefaultCamera();
    }
    StartControls(X, Size);
    Camera::Main()->fieldOfView = ResetFov;
    StartControls(Size, ControlCount);
}

/// An unset value stays unset in the copy.
void CreativeCameraSettings::Save() {
    for (int index = 0; index < ControlCount; ++index) {
        const Row row = RowOf(*this, index);
        Prefs::SetFloat(row.savedKey, Prefs::GetFloat(row.key, std::nanf("")));
    }
    Prefs::SetInt(SavedProjectionKey, Prefs::GetInt(ProjectionKey));
}

void CreativeCameraSettings::Load() {
    for (int index = 0; index < ControlCount; ++index) {
        const Row row = RowOf(*this, index);
        Prefs::SetFloat(row.key, Prefs::GetFloat(row.savedKey, std::nanf("")));
    }
    Prefs::SetInt(ProjectionKey, Prefs::GetInt(SavedProjectionKey));
    StartControl();
}

}  // namespace vintral
