#pragma once

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

class Painter;

/// Something flat in the 3D scene, in its node's x-y plane and readable from -z: turn the node (90, 0, 0) to lay it
/// on the ground. Drawn after the meshes, by order and then from far to near.
class WorldGraphic : public Component {
public:
    static constexpr bool Copyable = true;

    Color color;
    /// Shows through whatever is in front of it.
    bool onTop = false;
    /// Ignores the node's rotation.
    bool faceCamera = false;
    int sortingOrder = 0;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// For the renderer: draws the enabled ones that the view sees into the bound target.
    static void PaintAll(const View& view, Quat cameraRotation);

protected:
    virtual void Paint(Painter& painter) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

namespace tween {
Tween Fade(Ref<WorldGraphic> target, float alpha, float seconds);
Tween Tint(Ref<WorldGraphic> target, Color to, float seconds);
}  // namespace tween

}  // namespace engine
