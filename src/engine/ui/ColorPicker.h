#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

/// Hue, saturation and brightness, each 0..1.
struct Hsv {
    float h = 0, s = 0, v = 0;
};
Hsv ToHsv(Color color);
Color FromHsv(Hsv hsv, float alpha = 1);

/// A colour chosen on a bar of hues and on a square of the chosen hue, saturation across and brightness up. A press
/// on either part sets it, and a drag that starts there goes on moving it. The hue stays where it was put while the
/// colour is grey, and alpha stays as it was set.
class ColorPicker final : public Control, public DragHandler {
public:
    ColorPicker() {
        pressedScale = 1;
        silent = true;
    }

    /// Raised with the new colour whenever the player or SetColor changes it.
    Event<Color> onChanged;
    /// Required: the square, and a child of it that stands at the colour.
    Ref<Node> field;
    Ref<Node> fieldKnob;
    /// Required: the bar, red at the top and again at the bottom, and a child of it that stands at the hue.
    Ref<Node> hueBar;
    Ref<Node> hueKnob;
    /// Optional: shows the pure hue under the square's shading.
    Ref<Graphic> hueTint;
    /// Optional: shows the colour, and its "#RRGGBB".
    Ref<Graphic> swatch;
    Ref<Text> hexText;

    Color GetColor() const { return FromHsv(_hsv, _alpha); }
    Hsv GetHsv() const { return _hsv; }
    /// Raises onChanged when this changes the colour.
    void SetColor(Color color);
    void SetColorSilently(Color color);

private:
    enum class Part { None, Field, Hue };

    void OnCreate() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override { Move(event.position); }
    void OnEndDrag(const PointerEvent&) override { _held = Part::None; }
    /// Where the point lies across a part's rectangle, 0..1 from its bottom left, clamped.
    static Vec2 Across(Node& part, Vec2 canvasPoint);
    void Move(Vec2 canvasPoint);
    void Set(Hsv hsv);
    void Show();

    Hsv _hsv{0, 1, 1};
    float _alpha = 1;
    Part _held = Part::None;
};

}  // namespace engine::ui
