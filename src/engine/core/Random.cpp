/*
 * Turns one 64-bit state into integers, floats and points. Each draw goes through `NextBits`,
 * which advances the state, so the order and number of calls decide what later calls return. The
 * functions in `Random` pass on to one shared generator, which is made on first use or by `Seed`.
 */
#include "engine/core/Random.h"

#include <optional>

#include "engine/core/Calendar.h"
#include "engine/core/Static.h"

namespace engine {

// SplitMix64. Seeded levels depend on these exact numbers.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first, since the distance can exceed an int: from the lowest int to the highest it
    // is 4294967295.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomGenerator::Value() {
    constexpr int Bits = 24;
    // 24 bits fit a float exactly. Dividing by the largest such number, 16777215, lets the result
    // reach 1.
    return static_cast<float>(NextBits() >> (64 - Bits)) / ((1 << Bits) - 1);
}

double RandomGenerator::NextDouble() {
    constexpr int Bits = 53;
    return static_cast<double>(NextBits() >> (64 - Bits)) / static_cast<double>(uint64_t{1} << Bits);
}

namespace Random {
namespace {

Static<std::optional<RandomGenerator>> shared;

// Draws points in the enclosing cube until one lies in the ball, which spreads them evenly but
// uses a varying number of draws.
template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

RandomGenerator& Shared() {
    if (!*shared) Seed(Calendar::DeviceTicks());
    return **shared;
}

void Seed(int64_t seed) {
    shared->emplace(seed);
}

int Range(int min, int max) {
    return Shared().Range(min, max);
}

float Range(float min, float max) {
    return Shared().Range(min, max);
}

float Value() {
    return Shared().Value();
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

}  // namespace Random
}  // namespace engine
