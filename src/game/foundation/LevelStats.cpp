/*
 * Keeps every number as a float under its name, so whole numbers are exact only up to 16777216: a
 * value of 16777217 reads back as 16777216.
 */
#include "game/foundation/LevelStats.h"

#include <limits>
#include <string>

#include "engine/core/OrderedMap.h"
#include "game/Game.h"

namespace vintral::LevelStats {
namespace {

Static<OrderedMap<std::string, float>> stats;

}  // namespace

void Add(std::string_view name, float value) {
    (*stats)[std::string(name)] += value;
}

void Set(std::string_view name, float value) {
    (*stats)[std::string(name)] = value;
}

// The clamp works in double, which holds both int limits exactly. A stored 2147483647 has become
// 2147483648 as a float, and comes back as 2147483647.
int GetInt(std::string_view name, int defaultValue) {
    using Limits = std::numeric_limits<int>;
    const float* value = stats->Find(std::string(name));
    // The largest seeds round up to a float that no int can hold.
    return value ? static_cast<int>(std::clamp<double>(*value, Limits::min(), Limits::max())) : defaultValue;
}

float GetFloat(std::string_view name, float defaultValue) {
    return stats->GetOr(std::string(name), defaultValue);
}

void Reset(std::string_view name) {
    stats->erase(std::string(name));
}

void ResetAll() {
    stats->clear();
}

}  // namespace vintral::LevelStats
