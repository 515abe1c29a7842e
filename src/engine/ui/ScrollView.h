#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// Moves a child under its own rectangle by drag and wheel, with inertia and elastic ends. It clips its children and
/// takes input over its whole area. Disable it to lock the content. A view that bounds how far its content may be
/// pulled derives from it and overrides SetContentAnchoredPosition, through which every move goes.
class ScrollView : public Component, public DragHandler {
public:
    static constexpr bool Copyable = true;

    explicit ScrollView(Flow flow = Flow::Column);

    /// A direct child. One that is shorter than the view rests at the top or the left.
    Ref<RectTransform> content;
    /// With the new Position, in any step in which the content has moved.
    Event<float> onMoved;
    Event<> onDragBegan;
    Event<> onDragEnded;

    /// A column is at 1 at its top and 0 at its bottom; a row is at 0 at its left. Beyond 0..1 while stretched.
    float Position() const;
    void SetPosition(float position);
    void StopMovement() { _velocity = 0; }
    /// Held, coasting or springing back from an end.
    bool IsMoving() const;

    /// How far the content has travelled from its start, and how far it can.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);

protected:
    /// Every move of the content ends here: drags, coasting, springing back, the wheel and the setters.
    virtual void SetContentAnchoredPosition(Vec2 anchored);
    /// The offset that the content would have at that anchored position, and the other way round.
    float OffsetAt(Vec2 anchored) const;
    Vec2 AnchoredAt(float offset) const;
    /// The content's length less the view's, in the direction of the flow; negative when the content is shorter.
    float Excess() const;
    Flow FlowOf() const { return _flow; }

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    float Forwards(Vec2 move) const { return _flow == Flow::Column ? move.y : -move.x; }
    float ToPosition(float offset) const;
    float PointerOffset(const PointerEvent& event) const;
    void Coast();

    Flow _flow;
    bool _isDragging = false;
    float _grip = 0;
    float _velocity = 0;
    float _lastOffset = 0;
};

}  // namespace engine::ui
