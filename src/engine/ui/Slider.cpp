/*
 * Clamps a value to its range and shows it through the anchors of the fill and handle, so both
 * follow when their parent is resized. Presses and drags map the pointer's x to a value and end in
 * SetValue.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) onChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // Progress of 0 out of 0 arrives as NaN.
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    const float fraction = Fraction();
    if (fill) {
        RectOf(fill).SetAnchors(BottomLeft, {fraction, 1});
        fill->SetActive(fraction > 0);
    }
    if (handle) RectOf(handle).SetAnchor({fraction, 0.5f});
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    // Clamps the old value to the new range, and moves the fill and handle even if the value
    // stays.
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    // The handle's anchors run across its parent, so the pointer is measured there too.
    Node& track = handle ? *handle->Parent() : node;
    const Rect span = RectOf(track).LocalRect();
    const float x = track.InverseTransformPoint({event.position, 0}).x;
    SetValue(Lerp(_min, _max, InverseLerp(span.min.x, span.max.x, x)));
}

}  // namespace engine::ui
