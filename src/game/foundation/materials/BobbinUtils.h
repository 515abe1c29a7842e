#pragma once

#include <map>
#include <optional>
#include <vector>

/// Renumbers a level's colours so that it uses those that are easiest to tell apart. The id -1 is never mapped.
namespace vintral::BobbinUtils {

using ColorMap = std::map<int, int>;

/// Whether the level uses a colour beyond the distinct ones.
bool TryNormalizeMain(const std::vector<int>& mainBobbinIds);
/// None when the level needs no renumbering.
std::optional<ColorMap> BuildMapFromList(const std::vector<int>& originalBobbinIds);
void ApplyMap(std::vector<int>& ids, const ColorMap& map);
void ExtendMapInPlace(ColorMap& map, const std::vector<int>& newIds);

}  // namespace vintral::BobbinUtils
