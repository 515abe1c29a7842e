#include "engine/json/NearestInt.h"

#include <limits>

namespace engine::json {

template <>
void Read(const Json& source, NearestInt& value, JsonMode mode) {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = source.IsNumber() ? source.AsDouble() : std::nullopt;
    // Past either end, a fraction makes no difference to the nearest.
    if (number && (*number < Limits::min() || *number > Limits::max())) {
        value.value = *number < 0 ? Limits::min() : Limits::max();
        return;
    }
    Read(source, value.value, mode);
}

template <>
Json Write(const NearestInt& value, JsonLists) {
    return value.value;
}

}  // namespace engine::json
