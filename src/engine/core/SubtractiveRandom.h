#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Knuth's subtractive generator, kept bit for bit as a fixed recipe: the same seed gives the same draws on every
/// device and in every version, which draws that a server or another client must repeat rely on.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    /// From 0 up to, but not including, 1.
    double NextDouble();
    /// From 0 up to, but not including, `max`; 0 for a `max` of 0.
    int Next(int max);

private:
    int32_t InternalSample();

    std::array<int32_t, 56> _state{};
    int _p = 0;
    int _q = 21;
};

}  // namespace engine
