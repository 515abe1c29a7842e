/*
 * Projects a UI element's position into the world at the given distance from the camera and moves
 * an object there in x and z; without a main camera it warns and moves nothing.
 */
#include "game/foundation/helpers/UIWorldUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace vintral::UIWorldUtils {

void AlignWorldObjectUnderScreenSpaceUI(NodeArg uiElement, NodeArg worldObject, float distanceFromCamera,
                                        float offsetDown) {
    if (!Camera::Main()) return Log::Warning("Camera.main yok.");
    const Vec3 point = ui::CanvasToWorld(uiElement.node.Position(), distanceFromCamera);
    worldObject.node.SetPosition({point.x, worldObject.node.Position().y, point.z + offsetDown});
}

}  // namespace vintral::UIWorldUtils
