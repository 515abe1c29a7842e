/*
 * Builds the engine's shapes and checks the finished meshes through their raw vertices and
 * indices. The helpers turn index triples into area vectors and an enclosed volume, so a face that
 * is missing or wound the wrong way shows up in the numbers. Further tests follow triangles
 * through blend shapes and through dropping, where index ranges have to stay in step.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

using namespace engine;

namespace {

Vec3 AreaOf(const Mesh& mesh, size_t first) {
    const auto corner = [&](size_t i) { return mesh.vertices.at(mesh.indices.at(first + i)).position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0)) * 0.5f;
}

/// Right only for a closed surface that faces outwards.
float VolumeOf(const Mesh& mesh) {
    // Each triangle forms a tetrahedron with the origin, whose signed volume is area vector times
    // corner over 3. On a closed surface the parts outside the shape cancel, wherever the origin
    // lies.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        volume += glm::dot(AreaOf(mesh, i), mesh.vertices[mesh.indices[i]].position) / 3;
    }
    return volume;
}

TEST(MeshBuilderTest, ShapesAreClosedAndFaceOutwards) {
    const Outline clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    std::vector<Vec3> ring;
    for (const Vec2& point : outlines::Circle(2, 48)) ring.emplace_back(point.x, 0, point.y);

    // The torus holds 2 * Pi² * 2 * 0.5² = Pi², and the frame (4 * 4 - 2 * 2) * 1 = 12. Mirroring
    // reverses the winding, so Scale has to turn it back or the volume comes out negative.
    const std::vector<std::tuple<const char*, MeshBuilder, float>> cases{
        {"box", shapes::Box({1, 2, 3}), 6},
        {"mirrored box", shapes::Box({1, 2, 3}).Scale({-1, 1, 1}), 6},
        {"rounded box", shapes::RoundedBox(Vec3(2), 0.2f), 7.8f},
        {"sphere", shapes::Sphere(1, 48), 4 * Pi / 3},
        {"stretched sphere", shapes::Sphere(1, 48).Deform([](Vec3 p) { return p * Vec3(1, 3, 1); }), 4 * Pi},
        {"capsule", shapes::Capsule(1, 4, 48), 4 * Pi / 3 + 2 * Pi},
        {"cylinder", shapes::Cylinder(1, 2, 48), 2 * Pi},
        {"cone", shapes::Cone(1, 3, 48).Facet(), Pi},
        {"torus", shapes::Torus(2, 0.5f, 48, 32), Pi * Pi},
        {"closed tube", shapes::Tube(ring, 0.5f, 32, true), Pi * Pi},
        {"concave plate", shapes::Extrude(clockwiseEll, 2), 6},
        {"frame", shapes::Frame(outlines::RoundedRect({4, 4}, 0), 1, 1), 12},
    };
    for (const auto& [name, builder, volume] : cases) {
        SCOPED_TRACE(name);
        const MeshRef mesh = builder.Build();
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.02f);
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            ASSERT_GT(glm::dot(AreaOf(*mesh, i), mesh->vertices[mesh->indices[i]].normal), 0);
        }
    }
}

TEST(MeshBuilderTest, TrianglesThatOnlyABlendShapeOpensAreKept) {
    const MeshRef open = shapes::Cylinder(1, 2).Build();
    // The sides have no area at rest, yet dropping them would leave holes once the blend shape
    // raises them to 2.
    const MeshRef growing = shapes::Cylinder(1, 0).AddBlendShape(shapes::Cylinder(1, 2)).Build();
    EXPECT_EQ(growing->indices, open->indices);
    EXPECT_EQ(growing->boundsMax.y, 2);
    EXPECT_THROW(shapes::Cylinder(1, 1).AddBlendShape(shapes::Sphere(1)), std::logic_error);
}

TEST(MeshBuilderTest, PartsSurviveTheDroppingOfTriangles) {
    const MeshBuilder box = shapes::Box(Vec3(1));
    const MeshRef mesh = MeshBuilder(box).AddPart(box).DropFacing({0, -1, 0}).Build();
    EXPECT_EQ(mesh->TriangleCount(), 20);
    // Each box loses 2 bottom triangles of its 12, so the second part starts at index 10 * 3 = 30
    // instead of 36.
    EXPECT_EQ(mesh->partStarts, (std::vector<uint32_t>{0, 30}));
}

}  // namespace
