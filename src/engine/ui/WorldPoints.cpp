/*
 * Converts points between the world and the canvas by way of the screen; a main camera must exist.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Vec3 WorldToCanvas(Vec3 worldPoint) {
    return ScreenToCanvas(Camera::Main()->WorldToScreen(worldPoint));
}

Vec3 CanvasToWorld(Vec2 canvasPoint, float depth) {
    return Camera::Main()->ScreenToWorld({CanvasToScreen(canvasPoint), depth});
}

}  // namespace engine::ui
