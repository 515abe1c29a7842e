/*
 * Scrolls a content rectangle along one axis, measured as an offset from its start. Dragging sets
 * the offset from the pointer and softens any pull past an end, while the wheel stays within the
 * range. OnLateUpdate samples the finger's speed during a drag and otherwise lets Coast spend that
 * speed and spring the content back. The moves pass through SetContentAnchoredPosition, which a
 * derived view may bound, so the offset is read back from the content instead of being stored.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

constexpr float WheelStep = 220;
constexpr float FurthestStretch = 420;
/// Fractions, for one step: of the speed that is kept while coasting and past an end, of the stretch that is kept,
/// and of the finger's speed that is taken up.
constexpr float Glide = 0.962f;
constexpr float Brake = 0.6f;
constexpr float Spring = 0.82f;
constexpr float Pickup = 0.4f;
constexpr float SlowestSpeed = 12;
constexpr float Snap = 0.5f;

/// Pulling further gives less and less.
float Stretch(float pull) {
    // A pull of 420 moves the content 140, and no pull reaches 420.
    return pull * FurthestStretch / (std::abs(pull) + 2 * FurthestStretch);
}

}  // namespace

ScrollView::ScrollView(Flow flow) : _flow(flow) {
    node.Add<Graphic>().takesInput = true;
    node.GetOrAdd<Mask>();
}

float ScrollView::Offset() const {
    const Rect view = RectOf(node).LocalRect();
    const Rect inner = content->LocalRect();
    const Vec2 topLeft = Vec2(content->node.LocalPosition()) + Vec2(inner.min.x, inner.max.y);
    // Compares the top left corners, so the result does not depend on the content's pivot or
    // anchors.
    return Forwards(topLeft - Vec2(view.min.x, view.max.y));
}

float ScrollView::Excess() const {
    const Vec2 excess = content->Size() - RectOf(node).Size();
    return _flow == Flow::Column ? excess.y : excess.x;
}

float ScrollView::Range() const {
    return std::max(Excess(), 0.0f);
}

float ScrollView::OffsetAt(Vec2 anchored) const {
    return Offset() + Forwards(anchored - content->Anchored());
}

Vec2 ScrollView::AnchoredAt(float offset) const {
    const float move = offset - Offset();
    return content->Anchored() + (_flow == Flow::Column ? Vec2(0, move) : Vec2(-move, 0));
}

void ScrollView::SetContentAnchoredPosition(Vec2 anchored) {
    content->SetAnchored(anchored);
}

void ScrollView::SetOffset(float offset) {
    SetContentAnchoredPosition(AnchoredAt(offset));
}

float ScrollView::ToPosition(float offset) const {
    // Content that fits has no range and counts as being at its start, which is 1 for a column.
    const float travelled = Range() > 0 ? offset / Range() : 0;
    return _flow == Flow::Column ? 1 - travelled : travelled;
}

bool ScrollView::IsMoving() const {
    if (_isDragging || _velocity != 0) return true;
    const float offset = Offset();
    return offset < 0 || offset > Range();
}

float ScrollView::Position() const {
    return ToPosition(Offset());
}

void ScrollView::SetPosition(float position) {
    // Rows may have been added in this very step.
    if (const Ref<LayoutGroup> layout = content->node.Get<LayoutGroup>(); layout && layout->IsStale()) {
        RebuildLayout(content);
    }
    SetOffset((_flow == Flow::Column ? 1 - position : position) * Range());
    StopMovement();
}

float ScrollView::PointerOffset(const PointerEvent& event) const {
    return Forwards(node.InverseTransformPoint({event.position, 0}));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    _isDragging = true;
    // Ties the offset to the pointer: an offset of 300 gripped at 80 stores 220, and a pointer at
    // 100 then wants 320.
    _grip = Offset() - PointerOffset(event);
    StopMovement();
    onDragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    const float wanted = _grip + PointerOffset(event);
    const float inside = std::clamp(wanted, 0.0f, Range());
    // Only the part past the end is softened: with a range of 1000, a wanted 1420 becomes 1140.
    SetOffset(inside + Stretch(wanted - inside));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // Stays silent when no drag was under way, as after OnDisable has cleared the flag.
    if (std::exchange(_isDragging, false)) onDragEnded.Raise();
}

void ScrollView::OnWheel(float notches) {
    if (!content) return;
    StopMovement();
    SetOffset(std::clamp(Offset() - notches * WheelStep, 0.0f, Range()));
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::Coast() {
    const float offset = Offset() + _velocity * Time::UnscaledDelta();
    const float inside = std::clamp(offset, 0.0f, Range());
    const float stretch = offset - inside;
    if (_velocity == 0 && stretch == 0) return;

    // The speed and stretch factors apply once per step; only the distance above is scaled by
    // time.
    _velocity *= stretch == 0 ? Glide : Brake;
    if (std::abs(_velocity) < SlowestSpeed) _velocity = 0;
    // At zero speed a stretch of 100 becomes 82 in one step. The snap ends this shrinking, so that
    // IsMoving can turn false.
    SetOffset(std::abs(stretch) < Snap ? inside : inside + stretch * Spring);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    if (_isDragging) {
        // Blending evens out jerky input: from rest, a steady 1000 gives 400, then 640. It needs
        // the previous step's _lastOffset, which is replaced further down.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / Time::UnscaledDelta(), Pickup);
    } else {
        Coast();
    }
    const float offset = Offset();
    if (std::abs(offset - std::exchange(_lastOffset, offset)) > 0.01f) onMoved.Raise(Position());
}

}  // namespace engine::ui
