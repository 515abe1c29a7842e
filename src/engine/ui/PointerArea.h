#pragma once

#include "engine/ui/Pointer.h"

namespace engine::ui {

/// Reports presses, drags and swipes on the graphics at and below its node as events.
class PointerArea final : public Component, public PressHandler, public DragHandler {
public:
    static constexpr bool Copyable = true;

    Event<> onPress;
    Event<> onRelease;
    Event<PointerEvent> onDrag;
    /// A mostly sideways drag has ended: -1 for leftwards, 1 for rightwards.
    Event<int> onSwipe;

private:
    void OnPointerDown(const PointerEvent&) override { onPress.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onRelease.Raise(); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace engine::ui
