/*
 * Builds meshes from flat outlines, whose y becomes the mesh's z. A solid is described by a
 * cross-section of insets, heights and normal angles: Walls carries it round the outline, and Cap
 * fills the ends with triangles. Both rely on Tidied having run first, since the outward normals
 * need anticlockwise order and edges of some length. Frame uses walls alone, while Stitches lays
 * down one flat patch per dash.
 */
#include <numeric>

#include "engine/render/MeshBuilder.h"

namespace engine::shapes {
namespace {

/// Corners that turn by more than about 50 degrees are shaded as sharp edges.
constexpr float SmoothCornerCosine = 0.64f;

// Positive when b points anticlockwise from a.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Anticlockwise, and with no point given twice.
Outline Tidied(const Outline& outline) {
    Outline result;
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& next = outline[(i + 1) % outline.size()];
        // The sum is twice the signed area: 2 for an anticlockwise unit square, -2 for a clockwise
        // one.
        area += Cross(outline[i], next);
        // The comparison wraps round, so a closing point that repeats the first is dropped too.
        if (glm::distance(outline[i], next) > 1e-5f) result.push_back(outline[i]);
    }
    if (area < 0) std::reverse(result.begin(), result.end());
    return result;
}

/// A point of a tidied outline.
struct Corner {
    Vec2 point;
    /// The outward normals of the edges that meet here.
    Vec2 before;
    Vec2 after;
    /// Moves both edges outwards by one unit.
    Vec2 mitre;

    // The index wraps, so that Walls can ask for the first corner again to close its ring.
    Corner(const Outline& outline, size_t i) : point(outline[i % outline.size()]) {
        // Turns the edge a quarter clockwise, which is outwards on an anticlockwise outline: (1,
        // 0) gives (0, -1).
        const auto outward = [](Vec2 edge) { return glm::normalize(Vec2(edge.y, -edge.x)); };
        before = outward(point - outline[(i + outline.size() - 1) % outline.size()]);
        after = outward(outline[(i + 1) % outline.size()] - point);
        // Normals (1, 0) and (0, 1) give (1, 1), which moves both edges by one. The floor of 0.3
        // stops very pointed corners from shooting far out, at the price of moving their edges by
        // less than a unit.
        mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.3f);
    }

    bool IsSharp() const { return glm::dot(before, after) < SmoothCornerCosine; }
};

/// A point of the cross-section that is carried round an outline.
struct SectionPoint {
    // How far the outline is drawn inwards at this level; negative values would widen it.
    float inset;
    float y;
    /// Of the normal, in degrees from outwards towards up.
    float angle;
};
using Section = std::vector<SectionPoint>;

/// Adds a quarter circle, whose normal turns upwards or over from `fromAngle`.
void AddBevel(Section& section, float centerInset, float centerY, float radius, float fromAngle, int steps) {
    // Without a radius, one step still adds two points in the same place with normals 90 degrees
    // apart, which makes a hard edge.
    if (radius <= 0) steps = 1;
    for (int step = 0; step <= steps; ++step) {
        const float angle = fromAngle + 90 * float(step) / float(steps);
        section.push_back(
            {centerInset - radius * std::cos(Radians(angle)), centerY + radius * std::sin(Radians(angle)), angle});
    }
}

// Makes one row of vertices for each section point. Sharpness depends on the outline alone, so the
// rows have equally many columns, as the sheet needs.
MeshBuilder Walls(const Outline& outline, const Section& section) {
    MeshBuilder mesh;
    int columns = 0;
    for (const SectionPoint& level : section) {
        columns = 0;
        const auto add = [&](const Corner& corner, Vec2 outward) {
            const Vec2 place = corner.point - corner.mitre * level.inset;
            const Vec2 side = outward * std::cos(Radians(level.angle));
            // Shifts the vertex's last pair sideways with height. On an upright wall the place
            // alone would be the same at each level.
            const float drop = section.back().y - level.y;
            mesh.AddVertex(
                {{place.x, level.y, place.y}, {side.x, std::sin(Radians(level.angle)), side.y}, place + side * drop});
            ++columns;
        };
        // Runs one past the end to repeat the first corner. A sharp corner adds two vertices, one
        // for each edge's normal, so a square has 10 columns.
        for (size_t i = 0; i <= outline.size(); ++i) {
            const Corner corner(outline, i);
            if (corner.IsSharp()) add(corner, corner.before);
            add(corner, corner.IsSharp() ? corner.after : glm::normalize(corner.mitre));
        }
    }
    return mesh.AddSheet(static_cast<int>(section.size()), columns);
}

bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, uint32_t a, uint32_t b, uint32_t c) {
    const auto isLeftOf = [&](uint32_t from, uint32_t to, uint32_t point) {
        return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
    };
    // The corner must not turn right, and no other remaining point may lie in the triangle or on
    // its border. Straight corners pass, so points along an edge can be cut away.
    return isLeftOf(a, b, c) && std::none_of(left.begin(), left.end(), [&](uint32_t p) {
               return p != a && p != b && p != c && isLeftOf(a, b, p) && isLeftOf(b, c, p) && isLeftOf(c, a, p);
           });
}

/// The face inside a tidied outline, cut into triangles ear by ear.
MeshBuilder Cap(const Outline& outline, float inset, float y) {
    MeshBuilder mesh;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Corner corner(outline, i);
        const Vec2 place = corner.point - corner.mitre * inset;
        mesh.AddVertex({{place.x, y, place.y}, {0, 1, 0}, place});
    }
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // Goes round the remaining points, cutting one off at a time. The misses start again after
    // each cut, so a forced cut comes only once a whole round has found no ear.
    for (size_t i = 0, misses = 0; left.size() > 2; ++i) {
        const size_t count = left.size();
        const uint32_t a = left[(i + count - 1) % count], b = left[i % count], c = left[(i + 1) % count];
        // An outline that crosses itself runs out of ears; cutting anyway lets the loop end.
        if (!IsEar(outline, left, a, b, c) && ++misses <= count) continue;
        // With y laid along z, anticlockwise order winds downwards by the right-hand rule.
        // Swapping b and c makes the triangle face up, like its normals.
        mesh.AddTriangle(a, c, b);
        left.erase(left.begin() + static_cast<ptrdiff_t>(i % count));
        misses = 0;
    }
    return mesh;
}

/// A solid with that cross-section, closed at the top and the bottom.
MeshBuilder Solid(const Outline& anyOutline, const Section& section) {
    const Outline outline = Tidied(anyOutline);
    if (outline.size() < 3) return {};
    // The caps take the inset and height of the section's last and first points, so they meet the
    // walls' rims. The lower one is inverted to face down.
    return Walls(outline, section)
        .Add(Cap(outline, section.back().inset, section.back().y))
        .Add(Cap(outline, section.front().inset, section.front().y).Invert());
}

}  // namespace

MeshBuilder Box(Vec3 size) {
    // Plate stands on y = 0, so the box is moved down by half its height to centre it.
    return Plate({size.x, size.z}, 0, size.y).Move({0, -size.y / 2, 0});
}

MeshBuilder RoundedBox(Vec3 size, float radius, int steps) {
    // Staying just under half leaves a sliver between opposite bevels: a unit cube keeps a flat
    // strip of 0.002.
    radius = std::min(radius, 0.499f * std::min({size.x, size.y, size.z}));
    Section section;
    AddBevel(section, radius, radius - size.y / 2, radius, -90, steps);
    AddBevel(section, radius, size.y / 2 - radius, radius, 0, steps);
    return Solid(outlines::RoundedRect({size.x, size.z}, radius, std::max(steps, 2)), section);
}

MeshBuilder Plane(Vec2 size) {
    return Flat(outlines::RoundedRect(size, 0));
}

MeshBuilder Flat(const Outline& outline) {
    return Cap(Tidied(outline), 0, 0);
}

MeshBuilder Extrude(const Outline& outline, float height, float bevel, int bevelSteps) {
    bevel = std::min(bevel, height);
    // With height 1 and bevel 0.2, the wall rises from y 0 to 0.8, then curves in to inset 0.2 at
    // y 1.
    Section section{{0, 0, 0}};
    AddBevel(section, bevel, height - bevel, bevel, 0, bevelSteps);
    return Solid(outline, section);
}

MeshBuilder Plate(Vec2 size, float cornerRadius, float height, float bevel) {
    return Extrude(outlines::RoundedRect(size, cornerRadius), height, bevel);
}

MeshBuilder Frame(const Outline& anyOutline, float width, float height, float bevel) {
    const Outline outline = Tidied(anyOutline);
    if (outline.size() < 3) return {};
    // Half the width is the limit because two bevels share the top.
    bevel = std::min({bevel, height, width / 2});
    // The section climbs the outer wall, crosses the top and descends the inner wall, where the
    // normal has turned to 180 degrees. No caps are added, so the middle and the underside stay
    // open.
    Section section{{0, 0, 0}};
    AddBevel(section, bevel, height - bevel, bevel, 0, 2);
    AddBevel(section, width - bevel, height - bevel, bevel, 90, 2);
    section.push_back({width, 0, 180});
    return Walls(outline, section);
}

MeshBuilder Stitches(const Outline& outline, float dashLength, float gap, float width) {
    std::vector<float> reached{0};
    for (size_t i = 0; i < outline.size(); ++i) {
        reached.push_back(reached.back() + glm::distance(outline[i], outline[(i + 1) % outline.size()]));
    }
    const auto pointAt = [&](float distance) {
        // Leaving out the last entry, the full length, puts distances at or past the end on the
        // last edge. On a unit square, 2.5 falls on edge 2, halfway along.
        const size_t edge = std::upper_bound(reached.begin(), reached.end() - 1, distance) - reached.begin() - 1;
        const float t = InverseLerp(reached[edge], reached[edge + 1], distance);
        return Lerp(outline[edge], outline[(edge + 1) % outline.size()], t);
    };

    MeshBuilder mesh;
    // Rounding to whole dashes stretches or shrinks the gap to fit: a length of 4.1 with dash 0.3
    // and gap 0.2 gives 8 dashes, 0.5125 apart.
    const int count = RoundToInt(reached.back() / (dashLength + gap));
    for (int dash = 0; dash < count; ++dash) {
        const float start = reached.back() * float(dash) / float(count);
        const Vec2 from = pointAt(start);
        const Vec2 to = pointAt(start + dashLength);
        // Half the width, at right angles to the dash. A dash that spans a corner cuts straight
        // across it and, being shorter, comes out narrower.
        const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (width / 2 / dashLength);
        mesh.Add(Flat({from - side, to - side, to + side, from + side}));
    }
    return mesh;
}

}  // namespace engine::shapes
