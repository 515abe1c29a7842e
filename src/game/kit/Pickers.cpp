#include "game/kit/Kit.h"
#include "game/kit/Styles.h"

namespace vintral::kit {
namespace {

using namespace styles;

constexpr float Inset = 56;
constexpr float Gap = 48;
constexpr float HueWidth = 100;
constexpr float FooterHeight = 104;
constexpr float Corner = 32;
constexpr float KnobSize = 64;

/// A white ring with a soft shadow, which shows the colour under it.
Widget Knob(NodeArg parent, std::string name) {
    const ShapeStyle ring{.fill = colors::Clear,
                          .radius = ShapeStyle::Round,
                          .border = 9,
                          .borderColor = colors::White,
                          .shadowColor = SoftShadow,
                          .shadowOffset = {0, -4},
                          .shadowBlur = 8};
    return Shaped(parent, std::move(name), Vec2(KnobSize), ring);
}

/// Saturation grows to the right and brightness upwards, over a plate of the pure hue.
void AddField(ui::ColorPicker& picker, NodeArg card, Vec2 size) {
    const Widget field =
        Plate(card, size, colors::White, Corner).Named("field").Pivot(ui::TopLeft).At(ui::TopLeft, {Inset, -Inset});
    picker.field = field;
    picker.hueTint = field;
    // A shape's gradient runs downwards; turned a quarter, it runs from the left.
    const Vec2 turned(size.y, size.x);
    Shaped(field, "whiteness", turned, {.fill = colors::White.WithAlpha(0), .top = colors::White, .radius = Corner})
        .Turned(90);
    Shaped(field, "blackness", size, {.fill = colors::Black, .top = colors::Black.WithAlpha(0), .radius = Corner});
    picker.fieldKnob = Knob(field, "fieldKnob");
}

/// Six stacked runs from one sixth of the wheel to the next, red at both ends.
void AddHueBar(ui::ColorPicker& picker, NodeArg card, float height) {
    constexpr int Runs = 6;
    // The knob stands on the bar, outside the cut that rounds the runs' ends.
    const Widget bar = Box(card, {HueWidth, height}, "hueBar").Pivot(ui::TopRight).At(ui::TopRight, {-Inset, -Inset});
    const Widget cut = Plate(bar, {}, colors::White, HueWidth / 2).Named("hues").Fill().Clipped();
    const Widget runs = Column(cut, 0).Fill();
    for (int run = 0; run < Runs; ++run) {
        const Color top = ui::FromHsv({float(run) / Runs, 1, 1});
        const Color bottom = ui::FromHsv({float(run + 1) / Runs, 1, 1});
        Shaped(runs, "run", {HueWidth, height / Runs}, {.fill = bottom, .top = top});
    }
    picker.hueBar = bar;
    picker.hueKnob = Knob(bar, "hueKnob");
}

void AddFooter(ui::ColorPicker& picker, NodeArg card) {
    const Widget footer = Row(card, 32).At(ui::Bottom, {0, Inset * 0.8f + FooterHeight / 2});
    const ShapeStyle swatch{
        .radius = ShapeStyle::Round, .lip = 8, .border = 6, .borderColor = colors::White, .gloss = 0.2f};
    picker.swatch = Shaped(footer, "swatch", {220, FooterHeight}, swatch);
    picker.hexText = Label(footer, "#FFFFFF", BodySize).Named("hex");
}

}  // namespace

Widget ColorPicker(NodeArg parent, std::string name, Color color, Vec2 size) {
    const Widget card = Tile(parent, size).Named(std::move(name)).Blocking();
    auto& picker = card->Add<ui::ColorPicker>();
    const float height = size.y - 2 * Inset - FooterHeight - Gap;
    AddField(picker, card, {size.x - 2 * Inset - Gap - HueWidth, height});
    AddHueBar(picker, card, height);
    AddFooter(picker, card);
    picker.SetColorSilently(color);
    return card;
}

}  // namespace vintral::kit
