/*
 * Makes shape widgets from a ShapeStyle, with colours that are either fixed or derived. Shaped
 * leaves the style as given; Skinned adds a Skin, which runs the dye at once and again at each
 * change of colour. A dye overwrites only the fields it names, so borders, shadows and stitches it
 * leaves alone come from the style.
 */
#include "game/kit/Styles.h"

#include "engine/ui/Shape.h"
#include "game/kit/Containers.h"

namespace vintral::kit::styles {

Widget Skinned(NodeArg parent, std::string name, Vec2 size, const ShapeStyle& style, Skin::Dye dye, Color color,
               bool isPaper) {
    const Widget widget = Shaped(parent, std::move(name), size, style);
    widget->Add<Skin>(widget->Get<ui::Shape>(), dye, color, isPaper);
    return widget;
}

Widget Shaped(NodeArg parent, std::string name, Vec2 size, const ShapeStyle& style) {
    const Widget widget = Box(parent, size, std::move(name));
    widget->Add<ui::Shape>(style);
    return widget;
}

void DyeRaised(ShapeStyle& style, Color color) {
    style.fill = color;
    style.top = color.Lighter(0.26f);
    style.lipColor = Shade(color, 0.32f);
}

void DyePaper(ShapeStyle& style, Color color) {
    style.fill = color.Mixed(Stitch, 0.16f);
    style.top = color;
    style.lipColor = color.Mixed(Stitch, 0.85f);
}

Widget Rimmed(NodeArg parent, std::string name, Vec2 size, Color color) {
    // The rim follows the height within limits: 6.5 at a height of 100, but 5 below about 77 and 9
    // above about 138.
    const ShapeStyle style{.radius = ShapeStyle::Round,
                           .border = std::clamp(size.y * 0.065f, 5.0f, 9.0f),
                           .shadowColor = SoftShadow,
                           .shadowOffset = {0, -6},
                           .shadowBlur = 8};
    return Skinned(parent, std::move(name), size, style, DyeRaised, color);
}

}  // namespace vintral::kit::styles
