/*
 * Builds round meshes in two ways: Lathe turns a flat profile about the y axis, and Sweep carries
 * a circle along a path. Both add their vertices row by row and end with AddSheet, whose two
 * counts must match the rows and columns added. A profile has to run with the outside on its
 * right, so upwards along an outer wall, since ProfileNormal turns the direction of travel that
 * way.
 */
#include "engine/render/MeshBuilder.h"

namespace engine::shapes {
namespace {

/// Adds the points of an arc of a profile. Angles are in degrees from +radius towards +y.
void AddArc(Outline& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(from, to, float(step) / float(steps)));
        const Vec2 point = center + Vec2(std::cos(angle), std::sin(angle)) * radius;
        // The cosine of 90 degrees comes out near zero but not at it, and ProfileNormal tests for
        // exactly 0 to find the axis.
        profile.emplace_back(std::abs(point.x) < 1e-6f ? 0 : point.x, point.y);
    }
}

/// The longer neighbour counts for more, so a flat face stays flat up to its bevel.
Vec2 ProfileNormal(const Outline& profile, size_t i) {
    const size_t last = profile.size() - 1;
    // A ring holds its first point twice, so the neighbour across the seam is one step further in:
    // with 13 points, point 0 looks back to point 11.
    const bool isRing = last > 2 && glm::distance(profile.front(), profile.back()) < 1e-5f;
    const Vec2 before = i > 0 ? profile[i - 1] : profile[isRing ? last - 1 : 0];
    const Vec2 after = i < last ? profile[i + 1] : profile[isRing ? 1 : last];
    const Vec2 along = after - before;
    const float length = glm::length(along);
    if (length < 1e-7f) return {1, 0};
    const Vec2 normal = Vec2(along.y, -along.x) / length;
    // At the pole of a dome all segments get the same upright normal, so the shading has no
    // creases there. The tip of a steep cone stays below 0.9 and keeps its slant.
    const bool isDome = profile[i].x == 0 && std::abs(normal.y) > 0.9f;
    return isDome ? Vec2(0, glm::sign(normal.y)) : normal;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.95f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
}

MeshBuilder Sweep(const std::vector<Vec3>& path, const std::function<float(float)>& radiusAt, int sides, bool closed) {
    MeshBuilder mesh;
    const int count = static_cast<int>(path.size());
    if (count < 2) return mesh;
    // A closed path gets its first ring again at the end, so that the texture runs on to the full
    // length instead of back to 0.
    const int rings = closed ? count + 1 : count;
    const auto place = [&](int i) { return closed ? (i + count) % count : std::clamp(i, 0, count - 1); };
    const auto radius = [&](int i) { return radiusAt(float(place(i)) / float(rings - 1)); };

    Vec3 tangent{0, 0, 1};
    Vec3 side;
    float distance = 0;
    for (int ring = 0; ring < rings; ++ring) {
        const Vec3 chord = path[place(ring + 1)] - path[place(ring - 1)];
        const float length = glm::length(chord);
        if (length > 1e-6f) tangent = chord / length;
        // Carrying the last ring's side along keeps the tube from twisting.
        side = Normalized(side - tangent * glm::dot(side, tangent));
        // Taken on the first ring, which has no side to carry over.
        if (side == Vec3()) side = AnyPerpendicular(tangent);
        // The change of radius per unit of path tilts the normal: growth by 0.2 over a chord of
        // 0.2 gives 1, and a normal that leans back by 45 degrees.
        const float flare = (radius(ring + 1) - radius(ring - 1)) / std::max(length, 1e-6f);
        if (ring > 0) distance += glm::distance(path[place(ring)], path[place(ring - 1)]);

        for (int i = 0; i <= sides; ++i) {
            const float u = float(i) / float(sides);
            const Vec3 out = side * std::cos(2 * Pi * u) + glm::cross(side, tangent) * std::sin(2 * Pi * u);
            mesh.AddVertex({path[place(ring)] + out * radius(ring), Normalized(out - tangent * flare), {u, distance}});
        }
    }
    return mesh.AddSheet(rings, sides + 1);
}

}  // namespace

MeshBuilder Lathe(const Outline& profile, int segments, float degrees) {
    MeshBuilder mesh;
    float distance = 0;
    for (size_t i = 0; i < profile.size(); ++i) {
        if (i > 0) distance += glm::distance(profile[i], profile[i - 1]);
        const Vec2 normal = ProfileNormal(profile, i);
        // In a full turn the last column lies on the first but has u = 1 instead of 0; sharing the
        // vertices would run the whole texture backwards through the last segment.
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = float(segment) / float(segments);
            const float x = std::cos(Radians(degrees * u));
            const float z = std::sin(Radians(degrees * u));
            const auto turned = [&](Vec2 point) { return Vec3(point.x * x, point.y, point.x * z); };
            mesh.AddVertex({turned(profile[i]), turned(normal), {u, distance}});
        }
    }
    return mesh.AddSheet(static_cast<int>(profile.size()), segments + 1);
}

MeshBuilder Sphere(float radius, int segments) {
    Outline profile;
    AddArc(profile, {}, radius, -90, 90, std::max(segments * 2 / 3, 2));
    return Lathe(profile, segments);
}

MeshBuilder Capsule(float radius, float height, int segments) {
    // A height under two radii leaves no wall and gives a sphere of the full radius.
    const float half = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max(segments / 3, 1);
    Outline profile;
    AddArc(profile, {0, -half}, radius, -90, 0, steps);
    AddArc(profile, {0, half}, radius, 0, 90, steps);
    return Lathe(profile, segments);
}

MeshBuilder Torus(float radius, float thickness, int segments, int sides) {
    Outline profile;
    // From -180 to 180 the ends meet, so ProfileNormal takes the profile for a ring and smooths
    // over the seam. That needs at least 3 sides.
    AddArc(profile, {radius, 0}, thickness, -180, 180, sides);
    return Lathe(profile, segments);
}

MeshBuilder Cylinder(float radius, float height, int segments, float bevel) {
    if (bevel > 0) {
        return Lathe(outlines::RoundedProfile({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, bevel), segments);
    }
    // The doubled corners make hard edges: the first copy of (radius, 0) sees only the base and
    // gets the normal (0, -1), the second only the wall and gets (1, 0).
    return Lathe({{0, 0}, {radius, 0}, {radius, 0}, {radius, height}, {radius, height}, {0, height}}, segments);
}

MeshBuilder Cone(float radius, float height, int segments) {
    return Lathe({{0, 0}, {radius, 0}, {radius, 0}, {0, height}}, segments);
}

MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides, bool closed) {
    const auto radiusAt = [radius](float) { return radius; };
    return Sweep(path, radiusAt, sides, closed);
}

MeshBuilder Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radiusAt, int sides) {
    return Sweep(path, radiusAt, sides, false);
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return points;
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            // A Catmull-Rom piece that leaves b at t = 0 and would reach c at t = 1, where the
            // next piece starts. Only the very last point has to be added by hand: 4 points at 5
            // steps give 3 * 5 + 1 = 16.
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace engine::shapes
