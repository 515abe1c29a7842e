#pragma once

/// What the node of a collider on the board is tagged with.
namespace vintral::tags {
/// Two levels below its cell.
inline constexpr const char* Bobbin = "Bobbin";
/// One level below its Slot.
inline constexpr const char* Slot = "Slot";
inline constexpr const char* LevelMechanic = "LevelMechanic";
/// The cell's own node, whose box walls and cell finders report.
inline constexpr const char* GridCell = "GridCell";
}  // namespace vintral::tags

namespace vintral::layers {
/// The only layer that a press on the board can hit.
inline constexpr int Tap = 6;
/// The cells' own boxes, for rays that look for a neighbour.
inline constexpr int Cell = 7;
}  // namespace vintral::layers
