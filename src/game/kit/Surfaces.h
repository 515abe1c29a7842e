#pragma once

#include "game/kit/Widget.h"

/// What screens are built on. Labels put on these take the right lettering by themselves, and Recolor changes both.
namespace vintral::kit {

/// A knitted gradient that covers its parent and stops taps.
Widget Background(NodeArg parent, Color color = Table);
/// A ui::Image that darkens everything behind it and stops taps. Even at alpha 1 a little shows through.
Widget Dim(NodeArg parent, float alpha = 0.97f);
/// The same but denser, for a screen with no panel between its contents and what is behind.
Widget Backdrop(NodeArg parent, float alpha = 0.97f);

/// Stitched paper in a coloured frame. It stops taps.
Widget Panel(NodeArg parent, Vec2 size, Color frame = Frame);
/// A raised, stitched patch of felt: the stuff of buttons, banners and shop rows.
Widget Felt(NodeArg parent, Vec2 size, Color color = Frame);
/// A raised piece of plain paper, for a row of a list.
Widget Tile(NodeArg parent, Vec2 size, Color color = Paper);
/// A flat, sunken area that sets off a picture or a group.
Widget Well(NodeArg parent, Vec2 size, Color color = Linen);
/// A playing card with a white edge, and the stitched outline of a missing one.
Widget Card(NodeArg parent, Vec2 size, Color color = Neutral);
Widget EmptyCard(NodeArg parent, Vec2 size);
/// A paper speech bubble. Its part "tail" points out of that edge.
Widget Bubble(NodeArg parent, Vec2 size, Vec2 tailEdge = ui::Bottom);

/// Flat colour: a rounded rectangle and a circle.
Widget Plate(NodeArg parent, Vec2 size, Color color, float radius = 32);
Widget Disc(NodeArg parent, float diameter, Color color = colors::White.WithAlpha(0.3f));
/// Light behind a prize: a soft halo, and a slowly turning sunburst.
Widget Halo(NodeArg parent, float diameter, Color color = Reward);
Widget Rays(NodeArg parent, float diameter, Color color = Reward);
/// A line of stitches.
Widget Seam(NodeArg parent, float length, Color color = Stitch);

}  // namespace vintral::kit
