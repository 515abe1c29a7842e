#pragma once

#include <map>

#include "game/board/grid/GridLayout.h"
#include "levels/Obstacle.h"
#include "levels/play/Sitting.h"

/// What can be told from a level's file without playing it.
namespace levels {

using KnotsByColor = std::map<int, int>;

/// What it takes to fill all the bobbins of a board.
KnotsByColor KnotsWanted(const vintral::GridLayout& grid);
bool HasObstacle(const Level& level, const Obstacle& obstacle);
/// The level with every one of these taken out, and the rest as it was.
Level WithoutObstacle(const Level& level, const Obstacle& obstacle);
/// Fails the job when the id is wrong, a colour is out of balance, or an obstacle comes before its introduction.
void Inspect(const Level& level);

}  // namespace levels
