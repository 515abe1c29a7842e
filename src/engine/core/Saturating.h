#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

/// For counts, prices and times that come from a save or the configuration, which may hold any number: a result past
/// the ends of its type's range stops there.
namespace engine {

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSubtract(T a, T b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingMultiply(T a, T b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Toward zero, as a cast; not a number gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0
                             : static_cast<int>(std::clamp<double>(std::trunc(value), Limits::min(), Limits::max()));
}

}  // namespace engine
