/*
 * Rounds to whole numbers, wraps angles and converts rotations between Euler angles, matrices and
 * quaternions. EulerMatrix sets the order of the turns, and ToEuler undoes it by reading single
 * cells of that matrix, so the two must change together.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {
namespace {

struct SinCos {
    float sin;
    float cos;
};

// Float sine and cosine miss 0 slightly at quarter turns, so those are given outright. Wrapping
// first lets -90 match as 270.
SinCos ExactSinCos(float degrees) {
    const float angle = WrapAngle(degrees);
    if (angle == 0) return {0, 1};
    if (angle == 90) return {1, 0};
    if (angle == 180) return {0, -1};
    if (angle == 270) return {-1, 0};
    return {std::sin(Radians(angle)), std::cos(Radians(angle))};
}

/// Rules compare angles with whole numbers, so rounding noise next to one is dropped.
float CleanAngle(float radians) {
    constexpr float Noise = 2e-3f;
    const float degrees = Degrees(radians);
    const float whole = std::round(degrees);
    // 89.9995 becomes 90, and 359.9995 becomes 360, which then wraps to 0.
    return WrapAngle(std::abs(degrees - whole) < Noise ? whole : degrees);
}

int SaturatedInt(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond int's range is undefined, so it is clamped first; NaN would pass
    // through the clamp.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(double value) {
    return SaturatedInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return SaturatedInt(std::floor(value));
}

int CeilToInt(double value) {
    return SaturatedInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value: 1000000 equals 1000000.5, but 0 does not equal
    // 1e-7.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

float WrapAngle(float degrees) {
    if (degrees > 0 && degrees < 360) return degrees;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle plus 360 rounds to 360 itself, which must become 0. NaN ends as 0 too.
    return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    // From 10 to 350 the wrapped turn is 340, so the result is -20.
    return turn > 180 ? turn - 360 : turn;
}

Mat3 EulerMatrix(Vec3 degrees) {
    const auto [sx, cx] = ExactSinCos(degrees.x);
    const auto [sy, cy] = ExactSinCos(degrees.y);
    const auto [sz, cz] = ExactSinCos(degrees.z);
    // The three vectors are columns: where x, y and z end up.
    return {Vec3(cy * cz + sy * sx * sz, cx * sz, cy * sx * sz - sy * cz),
            Vec3(sy * sx * cz - cy * sz, cx * cz, sy * sz + cy * sx * cz), Vec3(sy * cx, -sx, cy * cx)};
}

Quat FromEuler(Vec3 degrees) {
    return glm::quat_cast(EulerMatrix(degrees));
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The size of the pitch's cosine. As it is never negative, pitch stays within 90 degrees of
    // level, and (120, 0, 0) comes back as (60, 180, 180).
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = CleanAngle(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) return {pitch, CleanAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, CleanAngle(std::atan2(m[2].x, m[2].z)), CleanAngle(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or lies along `forward`. For a view straight up or down, the substitute keeps x
    // at (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? Vec3(0, 0, -z.y) : Vec3(0, 1, 0), z));
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
