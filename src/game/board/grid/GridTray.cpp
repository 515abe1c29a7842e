/*
 * Builds the meshes of the wooden tray: a rim, plates over the solid cells, rounded inner corners,
 * a floor and a shadow. SetSize and Fill only record the shape in _size and _filled, and Carve
 * rebuilds everything from these two. SetSize has to come before Fill, since it forgets the filled
 * cells. Cell centres lie on whole numbers, one unit apart.
 */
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
    // The texture follows the position, so this has to run after the pieces have been moved into
    // place.
    return mesh.EditVertices([](Vertex& vertex) { vertex.uv = {vertex.position.x, vertex.position.z}; }).Build();
}

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

/// The wood that rounds off the corner of a hollow, for the corner towards +x and +z of a cell at the origin.
MeshBuilder Fillet() {
    // The ring must cover the square corner behind the curve and the bevels of the walls beside
    // it. That square has a side of 0.16 + 0.05 = 0.21, so its far corner is 0.21 * 1.414, about
    // 0.297, from the axis.
    const float reach = (FilletRadius + Bevel) * std::sqrt(2.0f);
    const Outline profile =
        outlines::RoundedProfile({{reach, RimHeight}, {FilletRadius, RimHeight}, {FilletRadius, 0}}, Bevel);
    return shapes::Lathe(profile, 4, 90).Move(OnGround(Vec2(0.5f + Clearance - FilletRadius)));
}

}  // namespace

Ref<GridTray> GridTray::Build(Node& board) {
    return Assemble<GridTray>(board, "Tray", [](GridTray& tray, Node& node) {
        // Both renderers start with an empty mesh, and the shadow with size 0, until SetSize
        // carves the tray.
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
    // The rebuild is put off so that a run of Fill calls shares one Carve. A cell that is already
    // filled asks for none.
    if (AddUnique(_filled, cell) && !IsCallPending(&GridTray::Carve)) CallAfter(0, &GridTray::Carve);
}

bool GridTray::IsSolid(Vec2i cell) const {
    return cell.x < 0 || cell.y < 0 || cell.x >= _size.x || cell.y >= _size.y || Contains(_filled, cell);
}

bool GridTray::IsSolid(Block block) const {
    for (int y = block.first.y; y <= block.last.y; ++y) {
        for (int x = block.first.x; x <= block.last.x; ++x) {
            if (!IsSolid(Vec2i(x, y))) return false;
        }
    }
    return true;
}

// True when the block leaves the grid on both axes, that is, over a corner of the tray. In a 4 by
// 4 grid (-1, -1) to (0, 0) does, while (-1, 1) to (0, 2) leaves it only along x.
bool GridTray::ReachesRoundACorner(Block block) const {
    const auto reachesOut = [&](int axis) { return block.first[axis] < 0 || block.last[axis] >= _size[axis]; };
    return reachesOut(0) && reachesOut(1);
}

/// Overlapping blocks hide each other's bevels, and leave one smooth shape, as long as every solid patch of 1 or 2
/// cells a side lies within one of them.
std::vector<GridTray::Block> GridTray::SolidBlocks() const {
    std::vector<Block> blocks;
    const auto isNeeded = [&](Block patch) {
        // A block over a tray corner has a larger radius than the others, so it cannot stand in
        // for a plain patch inside it, nor the other way round.
        const auto holdsPatch = [&](Block block) {
            return glm::min(block.first, patch.first) == block.first &&
                   glm::max(block.last, patch.last) == block.last &&
                   ReachesRoundACorner(block) == ReachesRoundACorner(patch);
        };
        // Patches wholly outside the grid are left to the rim.
        const bool touchesGrid = patch.last.x >= 0 && patch.last.y >= 0;
        return touchesGrid && IsSolid(patch) && std::ranges::none_of(blocks, holdsPatch);
    };
    // Larger patches go first, so that a smaller one is added only where no earlier block holds
    // it.
    for (const Vec2i& extent : {Vec2i(1, 1), Vec2i(1, 0), Vec2i(0, 1), Vec2i(0, 0)}) {
        for (int y = -1; y < _size.y; ++y) {
            for (int x = -1; x < _size.x; ++x) {
                const Block patch{{x, y}, Vec2i(x, y) + extent};
                if (isNeeded(patch)) blocks.push_back(Widened(patch));
            }
        }
    }
    return blocks;
}

/// The tray's own corners are rounder than a block's, so a block never grows into one.
GridTray::Block GridTray::Widened(Block block) const {
    for (const int axis : {0, 1}) {
        // Grows one cell at a time, first along x, then along y, up to one cell beyond the grid.
        // If row 1 of a 4 by 4 grid is filled, the patch (-1, 1) to (0, 1) becomes one bar up to
        // (4, 1). A patch over a tray corner fails the second test at once and keeps its size.
        for (Block wider = block; ++wider.last[axis] <= _size[axis]; block = wider) {
            if (!IsSolid(wider) || ReachesRoundACorner(wider)) break;
        }
    }
    return block;
}

void GridTray::Carve() {
    // For 4 by 3 cells the middle is (1.5, 1) and the outer size 4.44 by 3.44, as each side adds
    // 0.03 + 0.19.
    const Vec2 middle = Vec2(_size - 1) / 2.0f;
    const Vec2 outer = Vec2(_size) + 2 * (Clearance + RimWidth);
    // Takes half a rim width off each side, so the floor's edge is hidden under the middle of the
    // rim.
    const Vec2 inRim = outer - RimWidth;
    const Outline edge = outlines::RoundedRect(outer, OuterRadius, 6);
    MeshBuilder solid = shapes::Frame(edge, RimWidth, RimHeight, Bevel).Move(OnGround(middle));

    for (const Block& block : SolidBlocks()) AddBlock(solid, block);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            if (!IsSolid(Vec2i(x, y))) AddFillets(solid, {x, y});
        }
    }
    wood->mesh = Finish(solid.DropFacing({0, -1, 0}));
    floor->mesh = Finish(shapes::Flat(outlines::RoundedRect(inRim, OuterRadius - RimWidth / 2, 6))
                             .Move(OnGround(middle) + Vec3(0, FloorHeight, 0)));
    shadow->size = outer + 0.1f;
    shadow->center = OnGround(middle) + Vec3(0, 0, -0.12f);
}

void GridTray::AddFillets(MeshBuilder& solid, Vec2i cell) const {
    for (const Vec2i& corner : {Vec2i(1, 1), Vec2i(1, -1), Vec2i(-1, 1), Vec2i(-1, -1)}) {
        const Vec2i across = cell + corner;
        // Only an inner corner is rounded, where the diagonal cell and both cells beside it are
        // solid.
        if (IsSolid(across) && IsSolid(Vec2i(across.x, cell.y)) && IsSolid(Vec2i(cell.x, across.y))) {
            // Mirrored while still at the origin; scaling after the move would mirror the cell's
            // position too.
            solid.Add(Fillet().Scale(Vec3(corner.x, 1, corner.y)).Move(OnGround(cell)));
        }
    }
}

void GridTray::AddBlock(MeshBuilder& solid, Block block) const {
    // A block that reaches outside ends within the rim.
    const float reach = 0.5f + Clearance + RimWidth;
    // A plate stops 0.03 short of the open cell beside it: a block from cell 2 starts at 1.53. One
    // from cell -1 would start at -1.47 and is held at -0.72, the rim's outer edge.
    const Vec2 low = glm::max(Vec2(block.first) - (0.5f - Clearance), Vec2(-reach));
    const Vec2 high = glm::min(Vec2(block.last) + (0.5f - Clearance), Vec2(_size - 1) + reach);
    // Over a tray corner the plate needs the tray's own radius, or it would stick out past the
    // rounded rim.
    const float radius = ReachesRoundACorner(block) ? OuterRadius : BlockRadius;
    solid.Add(shapes::Plate(high - low, radius, RimHeight, Bevel).Move(OnGround((low + high) / 2.0f)));
}

}  // namespace vintral
