#pragma once

#include "engine/scene/Node.h"

namespace engine::ui {

/// Places are on the canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The move since the last step.
    Vec2 delta;
};

/// Implemented by a component that wants presses on the graphics at and below its node. Only the nearest node that
/// has enabled handlers hears of a press.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is released, or when a drag handler above takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the release is over the same node.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// The same for drags and the wheel. A drag begins once the pointer has left the place of the press.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// The node that a press there would go to. False over nothing, and over a graphic that only stops the pointer.
Ref<Node> PressTargetAt(Vec2 canvasPoint);
/// No canvas group at or above the node has locked it.
bool GroupsAllowInteraction(const Node& node);

/// For the host: hands this step's input to the UI.
void DispatchPointer();

}  // namespace engine::ui
