#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// A mesh in the making. Start from the shapes below, then place, colour and join them:
///
///     static const MeshRef pin = shapes::Cylinder(0.05f, 1)
///                                    .Add(shapes::Sphere(0.2f).Move({0, 1, 0}).Paint(Color::Hex(0xee4b4b)))
///                                    .Build();
class MeshBuilder {
public:
    MeshBuilder& Move(Vec3 offset);
    MeshBuilder& Rotate(Vec3 degrees);
    /// A negative factor mirrors.
    MeshBuilder& Scale(Vec3 factors);
    MeshBuilder& Scale(float factor) { return Scale(Vec3(factor)); }
    MeshBuilder& Transform(const Mat4& matrix);
    /// Moves every vertex and works out the normals anew.
    MeshBuilder& Deform(const std::function<Vec3(Vec3 position)>& move);
    /// Turns the surface inside out, for a pit or a bore.
    MeshBuilder& Invert();
    /// Gives every triangle its own normal, for gems and ice.
    MeshBuilder& Facet();
    /// Drops the triangles that face `direction` to within `degrees`: the sides that the camera never sees.
    MeshBuilder& DropFacing(Vec3 direction, float degrees = 30);

    /// A colour of its own, whatever the material's. A model of many colours stays one draw call this way.
    MeshBuilder& Paint(Color color);
    /// Multiplies the colour; above 1 lightens. The second form bakes shadow into creases.
    MeshBuilder& Shade(float brightness);
    MeshBuilder& Shade(const std::function<float(Vec3 position)>& brightness);
    MeshBuilder& EditVertices(const std::function<void(Vertex&)>& edit);

    MeshBuilder& Add(const MeshBuilder& other);
    /// Adds `other` as a part that wears the renderer's next material.
    MeshBuilder& AddPart(const MeshBuilder& other);
    /// The next blend shape: the same shapes built with other measures, so that the vertices correspond. Add it last.
    MeshBuilder& AddBlendShape(const MeshBuilder& atFullWeight);

    uint32_t AddVertex(const Vertex& vertex);
    /// Clockwise, seen from outside.
    MeshBuilder& AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// Joins the last `rows` x `columns` vertices into a sheet that faces the way of their normals.
    MeshBuilder& AddSheet(int rows, int columns);

    int TriangleCount() const { return _mesh.TriangleCount(); }
    MeshRef Build() const;

private:
    void ReverseWinding(size_t firstIndex = 0);

    Mesh _mesh;
};

/// A list of points in a plane: a lathe's profile, or the closed outline of a plate in (x, z).
using Outline = std::vector<Vec2>;

namespace outlines {

Outline Circle(float radius, int points = 24);
Outline RoundedRect(Vec2 size, float radius, int cornerSteps = 4);
Outline Star(int tips, float outerRadius, float innerRadius);
Outline Heart(float width, int points = 28);
/// Points towards +z.
Outline Arrow(float length, float headWidth, float shaftWidth);
/// Rounds each corner of a closed outline; of an open profile, each but the two ends.
Outline Rounded(const Outline& outline, float radius, int steps = 3);
Outline RoundedProfile(const Outline& profile, float radius, int steps = 2);

}  // namespace outlines

/// Round shapes are mapped with u 0..1 round them and v in units along them; flat ones with (x, z) in units.
namespace shapes {

/// Turns a profile of (radius, y) about the y axis. Run from the bottom up the outside, then inwards over the top.
/// The surface is smooth; give a point twice for a sharp edge. Less than 360 degrees runs from +x towards +z.
MeshBuilder Lathe(const Outline& profile, int segments = 16, float degrees = 360);

// Centred on the origin.
MeshBuilder Box(Vec3 size);
MeshBuilder RoundedBox(Vec3 size, float radius, int steps = 2);
MeshBuilder Sphere(float radius, int segments = 12);
/// Along y; `height` includes the caps.
MeshBuilder Capsule(float radius, float height, int segments = 10);
/// Lying flat.
MeshBuilder Torus(float radius, float thickness, int segments = 16, int sides = 6);
/// Flat at y 0, facing up.
MeshBuilder Plane(Vec2 size);
MeshBuilder Flat(const Outline& outline);

// Standing on y 0.
MeshBuilder Cylinder(float radius, float height, int segments = 16, float bevel = 0);
MeshBuilder Cone(float radius, float height, int segments = 12);
/// An outline without holes, convex or not, raised to `height` with a rounded top edge.
MeshBuilder Extrude(const Outline& outline, float height, float bevel = 0, int bevelSteps = 2);
MeshBuilder Plate(Vec2 size, float cornerRadius, float height, float bevel = 0);
/// A rim `width` wide that follows the outline on its inside: a tray's edge, a slot's border.
MeshBuilder Frame(const Outline& outline, float width, float height, float bevel = 0);

/// A tube through the points. `radiusAt` is given 0..1 along it; a radius of 0 closes an end.
MeshBuilder Tube(const std::vector<Vec3>& path, float radius, int sides = 6, bool closed = false);
MeshBuilder Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radiusAt, int sides = 6);
/// A curve through the points, with `steps` pieces between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps = 4);
/// Flat dashes at y 0 along a closed outline: a line of stitches.
MeshBuilder Stitches(const Outline& outline, float dashLength, float gap, float width);

}  // namespace shapes
}  // namespace engine
