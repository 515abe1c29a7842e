#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

/// Random numbers that a seed makes the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(int64_t seed) : _state(static_cast<uint64_t>(seed)) {}

    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// `max` is included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    /// From 0 up to, but not including, 1.
    double NextDouble();
    uint64_t NextBits();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

    /// Throws for an empty list.
    template <class List>
    auto Pick(const List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

private:
    uint64_t _state;
};

/// The generator that the whole game shares. Until it is seeded, the device's date is its seed.
namespace Random {

RandomGenerator& Shared();
void Seed(int64_t seed);

/// Integers exclude `max`; floats include it.
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();

template <class List>
void Shuffle(List& list) {
    Shared().Shuffle(list);
}
template <class List>
auto Pick(const List& list) {
    return Shared().Pick(list);
}

}  // namespace Random
}  // namespace engine
