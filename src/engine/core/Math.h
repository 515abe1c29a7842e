#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that an overshooting ease overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves round to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

/// Euler angles turn about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// As FromEuler, and exact for quarter turns.
Mat3 EulerMatrix(Vec3 degrees);
/// The rotation that points +z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

}  // namespace engine
