#pragma once

#include <map>

#include "levels/play/Sitting.h"

/// Holding the shipped campaign to its rules. Each of these fails the job when one is broken.
namespace levels {

/// The naive player's share of wins, in per cent, by level id.
using Grades = std::map<int, int>;

Level ShippedLevel(int id);

/// Its file, the popup if it introduces an obstacle, and its stored solution.
void CheckLevel(int id);
/// On a level that introduces an obstacle, one that bars or changes taps: a player who takes no notice of it must not
/// win by the same taps. Of the naive player's wins on the level without it, at least one is no win with it.
void CheckNewObstacle(const Level& level);
/// Where each obstacle is introduced, and that it comes back.
void CheckTeaching();
/// Prints the range and median of each tier.
void CheckDifficulty(const Grades& grades);

}  // namespace levels
