/*
 * Maps colour ids to the lowest free distinct colours. BuildMapFromList starts a map,
 * ExtendMapInPlace adds ids while leaving existing entries alone, and ApplyMap rewrites a list
 * with the result.
 */
#include "game/foundation/materials/BobbinUtils.h"

#include <algorithm>
#include <set>

#include "game/board/grid/BobbinColor.h"
#include "game/foundation/materials/Palette.h"

namespace vintral::BobbinUtils {

using Palette::DistinctYarnCount;

bool TryNormalizeMain(const std::vector<int>& mainBobbinIds) {
    return std::any_of(mainBobbinIds.begin(), mainBobbinIds.end(), [](int id) { return id > DistinctYarnCount; });
}

std::optional<ColorMap> BuildMapFromList(const std::vector<int>& originalBobbinIds) {
    if (!TryNormalizeMain(originalBobbinIds)) return std::nullopt;
    ColorMap map;
    ExtendMapInPlace(map, originalBobbinIds);
    return map;
}

void ApplyMap(std::vector<int>& ids, const ColorMap& map) {
    for (int& id : ids) {
        // Ids without an entry stay as they are.
        if (const auto found = map.find(id); id != NoColor && found != map.end()) id = found->second;
    }
}

void ExtendMapInPlace(ColorMap& map, const std::vector<int>& newIds) {
    const auto isTaken = [&](int color) {
        return std::any_of(map.begin(), map.end(), [color](const auto& entry) { return entry.second == color; });
    };
    int next = 0;
    while (next < DistinctYarnCount && isTaken(next)) ++next;
    // The set sorts the ids and drops duplicates, so the result doesn't depend on their order: 4,
    // 9, 4, 2 on an empty map gives 2→0, 4→1, 9→2, given three distinct colours.
    for (const int id : std::set(newIds.begin(), newIds.end())) {
        if (id != NoColor && !map.contains(id)) map[id] = next < DistinctYarnCount ? next++ : id;
    }
}

}  // namespace vintral::BobbinUtils
