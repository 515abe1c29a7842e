#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// A value in a range, shown by a fill and a handle. Not interactable, it is a progress bar.
class Slider final : public Control, public DragHandler {
public:
    static constexpr bool Copyable = true;

    Slider() { pressedScale = 1; }

    Event<float> onChanged;
    /// Optional. The fill's right anchors and the handle's anchors follow the value across their parent. An empty
    /// fill is hidden.
    Ref<Node> fill;
    Ref<Node> handle;

    float Value() const { return _value; }
    /// The value as 0..1 of the range.
    float Fraction() const { return InverseLerp(_min, _max, _value); }
    /// Clamps, and raises onChanged when this changes it.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// 0..1 at first.
    void SetRange(float min, float max);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerClick(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace engine::ui
