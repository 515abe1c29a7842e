#pragma once

#include "game/kit/Widget.h"

/// Widgets that draw nothing and hold others. A parent that has no rectangle yet is made to cover its own parent.
namespace vintral::kit {

/// Covers its parent.
Widget Group(NodeArg parent, std::string name = "group");
Widget Box(NodeArg parent, Vec2 size, std::string name = "box");

/// These line their children up, and are as large as that takes unless given a size.
Widget Row(NodeArg parent, float spacing = 24);
Widget Column(NodeArg parent, float spacing = 24);
Widget Grid(NodeArg parent, int columns, Vec2 cellSize, Vec2 spacing = {24, 24});

/// A scroll view that covers the parent, less the insets. The result is the column or row inside it.
Widget ScrollColumn(NodeArg parent, ui::Insets insets = {}, float spacing = 32);
Widget ScrollRow(NodeArg parent, ui::Insets insets = {}, float spacing = 32);

/// A long column that covers the parent, less the insets, and keeps nodes only for the rows in sight. The result
/// converts to its ui::RecycledList: give that its `templates`, `templateOf` and `bind`, then `SetCount`.
Widget RecycledColumn(NodeArg parent, ui::Insets insets = {}, float spacing = 24);

/// Empty room in a row or column.
Widget Space(NodeArg parent, float length = 0);

}  // namespace vintral::kit
