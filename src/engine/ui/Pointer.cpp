/*
 * Turns the held pointer into press, drag and click calls on handler nodes. DispatchPointer runs
 * Press, Move and Release in that order, and they share one gesture, so one pointer is followed at
 * a time. Targets are kept as refs and checked before each call, as a handler may destroy what
 * comes next.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Fault.h"
#include "engine/core/Input.h"
#include "engine/core/Static.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTest.h"

namespace engine::ui {
namespace {

/// A finger may slip this far and still tap.
constexpr float DragThreshold = 28;

struct Gesture {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isDragging = false;
};

Static<Gesture> gesture;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node& node) {
    std::vector<Ref<Handler>> handlers;
    for (Component* component : node.Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler, component->Life());
    }
    return handlers;
}

template <class Handler>
Ref<Node> NearestWith(const Ref<Graphic>& hit) {
    for (Node* node = hit ? &hit->node : nullptr; node; node = node->Parent()) {
        if (!HandlersOn<Handler>(*node).empty()) return node;
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& target, void (Handler::*method)(Parameter), Argument argument) {
    if (!target) return;
    for (const Ref<Handler>& handler : HandlersOn<Handler>(*target)) {
        if (handler) Guarded([&] { (handler.Get()->*method)(argument); });
    }
}

void Press(Vec2 position) {
    // Press and drag seek their nodes separately from one hit: a button in a list can take the
    // press while the list takes the drag.
    const Ref<Graphic> hit = GraphicAt(position);
    *gesture = {{position, position, {}}, NearestWith<PressHandler>(hit), NearestWith<DragHandler>(hit)};
    Send(gesture->pressed, &PressHandler::OnPointerDown, gesture->event);
}

void Move(Vec2 position) {
    PointerEvent& event = gesture->event;
    event.delta = position - event.position;
    event.position = position;
    if (!gesture->dragged || event.delta == Vec2()) return;

    if (!gesture->isDragging) {
        // Measured from the press, not from the last step: 20 units away does nothing, 30 starts
        // the drag.
        if (glm::distance(position, event.pressPosition) < DragThreshold) return;
        gesture->isDragging = true;
        if (gesture->pressed != gesture->dragged) {
            // Cleared before the call, so that Release sends this node neither a second up nor a
            // click.
            Send(std::exchange(gesture->pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        Send(gesture->dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(gesture->dragged, &DragHandler::OnDrag, event);
}

void Release() {
    const Gesture ended = std::exchange(*gesture, {});
    // Settled before OnPointerUp, whose handler may move or hide the node. With nothing to drag, a
    // slip still clicks if it ends on the same target.
    const bool isClick = ended.pressed && !ended.isDragging && PressTargetAt(ended.event.position) == ended.pressed;
    Send(ended.pressed, &PressHandler::OnPointerUp, ended.event);
    if (isClick) Send(ended.pressed, &PressHandler::OnPointerClick, ended.event);
    if (ended.isDragging) Send(ended.dragged, &DragHandler::OnEndDrag, ended.event);
}

}  // namespace

Ref<Node> PressTargetAt(Vec2 canvasPoint) {
    return NearestWith<PressHandler>(GraphicAt(canvasPoint));
}

bool GroupsAllowInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void DispatchPointer() {
    // A pointer that only hovers sends nothing.
    if (!Input::IsHeld() && !Input::WasReleased() && Input::Wheel() == 0) return;

    const Vec2 position = ScreenToCanvas(Input::Position());
    if (Input::WasPressed()) Press(position);
    // A press and release in the same step pass through all three calls, and Release uses the
    // position stored here.
    Move(position);
    if (Input::WasReleased()) Release();
    if (Input::Wheel() != 0) {
        // The wheel goes to what is under the pointer now, whatever the gesture holds.
        Send(NearestWith<DragHandler>(GraphicAt(position)), &DragHandler::OnWheel, Input::Wheel());
    }
}

}  // namespace engine::ui
