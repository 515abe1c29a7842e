#include "engine/json/NearestInt.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::json {

template <>
void Read(const Json& source, NearestInt& value, JsonMode mode) {
    using Limits = std::numeric_limits<int>;
    if (!source.IsNumber()) return Read(source, value.value, mode);
    if (const std::optional<int> whole = source.AsInt()) {
        value.value = *whole;
        return;
    }
    // Any other number, whatever its size, reads as the nearest int, halves away from zero, and past either end as
    // that end.
    const double nearest = std::round(source.AsDouble().value_or(0));
    value.value =
        static_cast<int>(std::clamp(nearest, static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
}

template <>
Json Write(const NearestInt& value, JsonLists) {
    return value.value;
}

}  // namespace engine::json
