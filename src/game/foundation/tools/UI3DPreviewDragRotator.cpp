/*
 * Spins an object on its own axis every frame, except during a drag, and turns it by horizontal
 * pointer movement.
 */
#include "game/foundation/tools/UI3DPreviewDragRotator.h"

#include "engine/ui/Canvas.h"

namespace vintral {

void UI3DPreviewDragRotator::OnUpdate() {
    if (!targetObject || !autoRotate || _isDragging) return;
    const Quat turn = glm::angleAxis(Radians(autoRotationSpeed * Time::UnscaledDelta()), Normalized(autoRotationAxis));
    targetObject->SetLocalRotation(targetObject->LocalRotation() * turn);
}

void UI3DPreviewDragRotator::OnDrag(const ui::PointerEvent& eventData) {
    if (!targetObject) return;
    // Subtracting the converted origin cancels the canvas offset, leaving the movement's length in
    // pixels.
    const float pixels = ui::CanvasToScreen(eventData.delta).x - ui::CanvasToScreen({}).x;
    const float degrees = dragRotationSpeed * (invertDragDirection ? pixels : -pixels);
    // Multiplying on the left turns about the vertical axis outside the object, however it is
    // tilted.
    targetObject->SetRotation(FromEuler({0, degrees, 0}) * targetObject->Rotation());
}

}  // namespace vintral
