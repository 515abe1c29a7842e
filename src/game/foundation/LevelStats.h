#pragma once

#include <string_view>

/// Named numbers about the level in play, for its analytics: "move_count", "time", "seed", "keep_playing_purchased".
/// They are never saved.
namespace vintral::LevelStats {

void Add(std::string_view name, float value);
void Set(std::string_view name, float value);
/// Drops the fraction.
int GetInt(std::string_view name, int defaultValue = 0);
float GetFloat(std::string_view name, float defaultValue = 0);
void Reset(std::string_view name);
void ResetAll();

}  // namespace vintral::LevelStats
