#pragma once

#include "engine/ui/Pointer.h"
#include "game/Game.h"

namespace vintral {

/// Turns a 3D object shown in the UI: by itself, even while the game is paused, and under the player's finger.
class UI3DPreviewDragRotator final : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<Node> targetObject;
    bool autoRotate = true;
    Vec3 autoRotationAxis{0, 1, 0};
    /// Degrees a second.
    float autoRotationSpeed = 20;
    /// Degrees for each pixel of drag.
    float dragRotationSpeed = 0.35f;
    bool invertDragDirection = false;

private:
    void OnUpdate() override;
    void OnPointerDown(const ui::PointerEvent&) override { _isDragging = true; }
    void OnPointerUp(const ui::PointerEvent&) override { _isDragging = false; }
    void OnDrag(const ui::PointerEvent& eventData) override;

    bool _isDragging = false;
};

}  // namespace vintral
