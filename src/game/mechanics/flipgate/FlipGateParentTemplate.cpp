#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/flipgate/FlipGateCellFinder.h"
#include "game/mechanics/flipgate/FlipGateParent.h"

namespace vintral {
namespace {

constexpr Color Paint = Color::Hex(0x5a3fc0);
constexpr Color Slat = Color::Hex(0xfffaf0);
constexpr Color Brass = Color::Hex(0xf0b232);
constexpr Color Shade = Color::Hex(0x2a1766, 0.28f);
/// Above the gate's node: the lid clears a closed bobbin.
constexpr float HingeHeight = 0.34f;
constexpr float HingeGap = 0.05f;
constexpr int SlatsToACell = 3;

/// A framed row of slats, through which the colours show. It hangs from the hinge towards -y, and is alike on both
/// faces.
MeshRef MakeLid(Vec2 cells) {
    const Vec2 size = cells - Vec2(0.04f, HingeGap + 0.02f);
    const Outline edge = outlines::RoundedRect(size - 0.1f, 0.13f, 3);
    std::vector<Vec3> rim;
    for (const Vec2& point : edge) rim.emplace_back(point.x, 0, point.y);
    MeshBuilder lid = shapes::Tube(rim, 0.058f, 6, true).Paint(Paint);

    const int slats = RoundToInt(cells.x) * SlatsToACell;
    for (int i = 0; i < slats; ++i) {
        const float x = (size.x - 0.1f) * ((i + 1.0f) / (slats + 1) - 0.5f);
        lid.Add(shapes::Box({0.055f, 0.04f, size.y - 0.12f}).Move({x, 0, 0}).Paint(Slat));
    }
    lid.AddPart(shapes::Box({size.x - 0.14f, 0.01f, size.y - 0.14f}));
    return lid.Rotate({90, 0, 0}).Move({0, -HingeGap - size.y / 2, 0}).Build();
}

/// A brass rod on two posts, with a knuckle to each cell.
MeshRef MakeHinge(int cells) {
    const float half = cells / 2.0f - 0.03f;
    MeshBuilder hinge = shapes::Cylinder(0.05f, 2 * half, 8).Rotate({0, 0, -90}).Move({-half, 0, 0});
    for (int i = 0; i < cells; ++i) {
        hinge.Add(shapes::Capsule(0.09f, 0.46f, 8).Rotate({0, 0, 90}).Move({i - (cells - 1) / 2.0f, 0, 0}));
    }
    for (const float x : {-half, half}) {
        hinge.Add(shapes::Sphere(0.105f, 8).Move({x, 0, 0}));
        hinge.Add(shapes::Cylinder(0.055f, 0.45f, 8).Move({x, -0.45f, 0}));
    }
    return hinge.Paint(Brass).Build();
}

}  // namespace

Ref<FlipGateParent> FlipGateParent::Build(Node& parent) {
    return Assemble<FlipGateParent>(parent, "FlipGateParent", [](FlipGateParent& gate, Node& node) {
        gate.pivotPoint = node.AddChild("pivotPoint", {0, HingeHeight, 0});
        gate.flipGateCellFinderLeft = FlipGateCellFinder::Build(gate, true);
        gate.flipGateCellFinderRight = FlipGateCellFinder::Build(gate, false);
        node.SetActive(false);
    });
}

/// The meshes are made to size, and undo the stretch of the nodes above them.
void FlipGateParent::FitModel(int xWidth, int yWidth) {
    const Vec2 cells(xWidth, yWidth);
    const Material lacquer = Material::Plastic(colors::White, 0.6f);
    const MeshRef hinge = CachedMesh(fmt::format("gate hinge {}", xWidth), [&] { return MakeHinge(xWidth); });
    AddMesh(node, "hinge", hinge, lacquer, pivotPoint->LocalPosition()).node.SetLocalScale({1 / cells.x, 1, 1});

    const MeshRef lid = CachedMesh(fmt::format("gate lid {}x{}", xWidth, yWidth), [&] { return MakeLid(cells); });
    MeshRenderer& renderer = AddMesh(*pivotPoint, "lid", lid, lacquer);
    renderer.materials.push_back(Material::Unlit(Shade));
    renderer.node.SetLocalScale(Vec3(1.0f / cells, 1));
}

}  // namespace vintral
