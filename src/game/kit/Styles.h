#pragma once

#include "engine/render/paint/ShapeStyle.h"
#include "game/kit/Skin.h"

/// For the kit's own files: the materials that its widgets are cut from.
namespace vintral::kit::styles {

inline constexpr Color SoftShadow = Dimming.WithAlpha(0.26f);

/// A shape whose colours `dye` derives from `color`.
Widget Skinned(NodeArg parent, std::string name, Vec2 size, const ShapeStyle& style, Skin::Dye dye, Color color,
               bool isPaper = false);
/// A shape whose colours are fixed.
Widget Shaped(NodeArg parent, std::string name, Vec2 size, const ShapeStyle& style);

/// Light at the top and the colour itself at the bottom, over a darker lip.
void DyeRaised(ShapeStyle& style, Color color);
/// The same for a pale colour, whose shades are warm.
void DyePaper(ShapeStyle& style, Color color);

/// A coloured pill or disc with a white rim.
Widget Rimmed(NodeArg parent, std::string name, Vec2 size, Color color);

}  // namespace vintral::kit::styles
