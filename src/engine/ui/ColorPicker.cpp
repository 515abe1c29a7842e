/*
 * Converts between RGB and HSV, and runs a picker that stores HSV and alpha rather than the colour
 * itself. A press decides which part is held; Move turns the pointer's place on that part into new
 * values for Set, and drags go on through Move. Show updates the knobs, tint, swatch and text
 * before onChanged is raised.
 */
#include "engine/ui/ColorPicker.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

/// The hue's six sixths: red, yellow, green, cyan, blue and magenta.
constexpr float Sixths = 6;

int Byte(float channel) {
    return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

Hsv ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float span = high - low;
    Hsv hsv{0, high > 0 ? span / high : 0, high};
    // Leaves early for greys, which would otherwise divide by zero below.
    if (span <= 0) return hsv;
    if (high == color.r) {
        hsv.h = (color.g - color.b) / span;
    } else if (high == color.g) {
        hsv.h = 2 + (color.b - color.r) / span;
    } else {
        hsv.h = 4 + (color.r - color.g) / span;
    }
    hsv.h /= Sixths;
    // Reds that lean to blue come out negative: {1, 0, 0.5} gives -0.5 / 6, which wraps to about
    // 0.917.
    if (hsv.h < 0) hsv.h += 1;
    return hsv;
}

Color FromHsv(Hsv hsv, float alpha) {
    // Hue wraps instead of clamping, so 1 is red again, like 0.
    const float h = (hsv.h - std::floor(hsv.h)) * Sixths;
    const float s = std::clamp(hsv.s, 0.0f, 1.0f);
    const float v = std::clamp(hsv.v, 0.0f, 1.0f);
    const auto channel = [&](float n) {
        // For pure green h is 2, and k is 1 for red, 5 for green and 3 for blue. The clamped terms
        // are 1, 0 and 1, which leaves only green lit.
        const float k = std::fmod(n + h, Sixths);
        return v - v * s * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), alpha};
}

void ColorPicker::SetColor(Color color) {
    const Color before = GetColor();
    SetColorSilently(color);
    // Compared after the round trip through HSV and the clamping, not with the argument.
    if (GetColor() != before) onChanged.Raise(GetColor());
}

void ColorPicker::SetColorSilently(Color color) {
    const Hsv hsv = ToHsv(color);
    // A grey has no hue of its own, and black no saturation: keep those that the picker shows.
    _hsv = {hsv.s > 0 && hsv.v > 0 ? hsv.h : _hsv.h, hsv.v > 0 ? hsv.s : _hsv.s, hsv.v};
    _alpha = std::clamp(color.a, 0.0f, 1.0f);
    Show();
}

void ColorPicker::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press outside both parts, or one that is refused, leaves nothing held, so the drag after
    // it does nothing.
    _held = Part::None;
    if (!AcceptsInput()) return;
    if (field && RectOf(field).Contains(event.position)) {
        _held = Part::Field;
    } else if (hueBar && RectOf(hueBar).Contains(event.position)) {
        _held = Part::Hue;
    }
    Move(event.position);
}

Vec2 ColorPicker::Across(Node& part, Vec2 canvasPoint) {
    const Rect span = RectOf(part).LocalRect();
    // Measured in the part's own space, so its position and scale do not matter.
    const Vec3 local = part.InverseTransformPoint({canvasPoint, 0});
    return {std::clamp(InverseLerp(span.min.x, span.max.x, local.x), 0.0f, 1.0f),
            std::clamp(InverseLerp(span.min.y, span.max.y, local.y), 0.0f, 1.0f)};
}

void ColorPicker::Move(Vec2 canvasPoint) {
    if (!AcceptsInput()) return;
    if (_held == Part::Field) {
        const Vec2 at = Across(*field, canvasPoint);
        Set({_hsv.h, at.x, at.y});
    } else if (_held == Part::Hue) {
        // The top of the bar is hue 0 and the bottom 1. Both are red, but the 1 is stored as it
        // is, so the knob stays at the bottom.
        Set({1 - Across(*hueBar, canvasPoint).y, _hsv.s, _hsv.v});
    }
}

void ColorPicker::Set(Hsv hsv) {
    const Color before = GetColor();
    _hsv = hsv;
    Show();
    // Moving the hue of a grey moves the knob but leaves the colour alone, so nothing is raised.
    if (GetColor() != before) onChanged.Raise(GetColor());
}

void ColorPicker::Show() {
    if (fieldKnob) RectOf(fieldKnob).SetAnchor({_hsv.s, _hsv.v});
    if (hueKnob) RectOf(hueKnob).SetAnchor({0.5f, 1 - _hsv.h});
    if (hueTint) hueTint->color = FromHsv({_hsv.h, 1, 1}, hueTint->color.a);
    const Color color = GetColor();
    if (swatch) swatch->color = color.WithAlpha(1);
    if (hexText) hexText->SetText(fmt::format("#{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b)));
}

}  // namespace engine::ui
