#include "game/board/grid/GridTray.h"

#include "engine/render/ContactShadow.h"
#include "engine/render/MeshBuilder.h"
#include "game/foundation/materials/ColorModeObject.h"

namespace vintral {
namespace {

/// Between a cell's edge and the wood.
constexpr float Clearance = 0.03f;
constexpr float RimWidth = 0.19f;
constexpr float RimHeight = 0.19f;
constexpr float Bevel = 0.05f;
constexpr float OuterRadius = 0.42f;
constexpr float BlockRadius = 0.18f;
constexpr float FilletRadius = 0.16f;
constexpr float FloorHeight = 0.008f;

/// One grain through all the pieces, so that they read as a single board.
MeshRef Finish(MeshBuilder& mesh) {
    return mesh.EditVertices([](Vertex& vertex) { vertex.uv = {vertex.position.x, vertex.position.z}; }).Build();
}

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

/// The wood that rounds off the corner of a hollow, for the corner towards +x and +z of a cell at the origin.
MeshBuilder Fillet() {
    const float reach = (FilletRadius + Bevel) * std::sqrt(2.0f);
    const Outline profile =
        outlines::RoundedProfile({{reach, RimHeight}, {FilletRadius, RimHeight}, {FilletRadius, 0}}, Bevel);
    return shapes::Lathe(profile, 4, 90).Move(OnGround(Vec2(0.5f + Clearance - FilletRadius)));
}

}  // namespace

Ref<GridTray> GridTray::Build(Node& board) {
    return Assemble<GridTray>(board, "Tray", [](GridTray& tray, Node& node) {
        const MeshRef unsized = MeshBuilder().Build();
        tray.floor = ColorModeObject::Build(node, "Floor", unsized, ColorMode::TrayFloor)->meshRenderer;
        tray.wood = ColorModeObject::Build(node, "Wood", unsized, ColorMode::Tray)->meshRenderer;
        tray.shadow = node.Add<ContactShadow>(Vec2(0), -0.005f);
        tray.shadow->cornerRadius = OuterRadius;
        tray.shadow->softness = 0.3f;
    });
}

void GridTray::SetSize(Vec2i cells) {
    _size = cells;
    _filled.clear();
    Carve();
}

void GridTray::Fill(Vec2i cell) {
    if (AddUnique(_filled, cell) && !IsCallPending(&GridTray::Carve)) CallAfter(0, &GridTray::Carve);
}

bool GridTray::IsSolid(Vec2i cell) const {
    return cell.x < 0 || cell.y < 0 || cell.x >= _size.x || cell.y >= _size.y || Contains(_filled, cell);
}

bool GridTray::IsSolid(Vec2i first, Vec2i last) const {
    return IsSolid(first) && IsSolid(last) && IsSolid({first.x, last.y}) && IsSolid({last.x, first.y});
}

void GridTray::Carve() {
    const Vec2 middle = Vec2(_size - 1) / 2.0f;
    const Vec2 outer = Vec2(_size) + 2 * (Clearance + RimWidth);
    const Vec2 inRim = outer - RimWidth;
    const Outline edge = outlines::RoundedRect(outer, OuterRadius, 6);
    MeshBuilder solid = shapes::Frame(edge, RimWidth, RimHeight, Bevel).Move(OnGround(middle));

    // Overlapping blocks of 1 and 2 cells a side hide each other's bevels, and leave one smooth shape.
    for (int y = -1; y < _size.y; ++y) {
        for (int x = -1; x < _size.x; ++x) {
            for (const Vec2i& extent : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
                if (IsSolid({x, y}, Vec2i(x, y) + extent)) AddBlock(solid, {x, y}, Vec2i(x, y) + extent);
            }
            if (!IsSolid({x, y})) AddFillets(solid, {x, y});
        }
    }
    wood->mesh = Finish(solid);
    floor->mesh = Finish(shapes::Flat(outlines::RoundedRect(inRim, OuterRadius - RimWidth / 2, 6))
                             .Move(OnGround(middle) + Vec3(0, FloorHeight, 0)));
    shadow->size = outer + 0.1f;
    shadow->center = OnGround(middle) + Vec3(0, 0, -0.12f);
}

void GridTray::AddFillets(MeshBuilder& solid, Vec2i cell) const {
    for (const Vec2i& corner : {Vec2i(1, 1), Vec2i(1, -1), Vec2i(-1, 1), Vec2i(-1, -1)}) {
        const Vec2i across = cell + corner;
        if (IsSolid(across) && IsSolid({across.x, cell.y}) && IsSolid({cell.x, across.y})) {
            solid.Add(Fillet().Scale(Vec3(corner.x, 1, corner.y)).Move(OnGround(cell)));
        }
    }
}

void GridTray::AddBlock(MeshBuilder& solid, Vec2i first, Vec2i last) const {
    const Vec2i firstInside = glm::max(first, Vec2i(0));
    const Vec2i lastInside = glm::min(last, _size - 1);
    if (firstInside.x > lastInside.x || firstInside.y > lastInside.y) return;

    // A block that reaches outside ends within the rim.
    const float reach = 0.5f + Clearance + RimWidth;
    const Vec2 low = glm::max(Vec2(first) - (0.5f - Clearance), Vec2(-reach));
    const Vec2 high = glm::min(Vec2(last) + (0.5f - Clearance), Vec2(_size - 1) + reach);
    const auto reachesOut = [&](int axis) { return first[axis] < 0 || last[axis] >= _size[axis]; };
    const float radius = reachesOut(0) && reachesOut(1) ? OuterRadius : BlockRadius;
    solid.Add(shapes::Plate(high - low, radius, RimHeight, Bevel).Move(OnGround((low + high) / 2.0f)));
}

}  // namespace vintral
