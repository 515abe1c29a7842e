/*
 * Builds the visible parts of a cloth out of generated meshes: frame, two pleated curtains,
 * lacing, sign and confetti. ClothParent::Build makes one ClothModel for each of three sizes and
 * leaves them all inactive; SetClothModel later shows one. Frame, curtain and lacing meshes are
 * cached by size, while the sign mesh is the same for all sizes. Positions are relative to the
 * centre of the cloth, with x across the seam and z along it.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldText.h"
#include "game/mechanics/cloth/ClothModel.h"
#include "game/mechanics/cloth/ClothParent.h"
#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {
namespace {

constexpr Color Berry = Color::Hex(0xe0506e);
constexpr Color Cream = Color::Hex(0xfff3e4);
constexpr Color Wood = Color::Hex(0xb9793f);
constexpr Color Cord = Color::Hex(0xffc93c);
constexpr Color Ink = Color::Hex(0x5b3a2e);

constexpr float FrameWidth = 0.12f;
constexpr float FrameHeight = 0.56f;
/// Just above the closed bobbins.
constexpr float CurtainHeight = 0.49f;
constexpr float FoldDepth = 0.05f;
constexpr float FoldsPerUnit = 3.5f;

/// From its rail at x 0 to the middle of the frame, in folds.
MeshBuilder Curtain(float width, float length) {
    // A whole number of folds puts both edges of the curtain at the same low point of the wave. A
    // width of 0.93 gives 3.255, so 3 folds and, at six steps a fold, 19 columns.
    const float folds = std::round(width * FoldsPerUnit);
    const int columns = RoundToInt(folds) * 6 + 1;
    MeshBuilder curtain;
    // One row of vertices for each end of the curtain, which makes the two rows that AddSheet
    // joins.
    for (const float z : {-length / 2, length / 2}) {
        for (int column = 0; column < columns; ++column) {
            const float along = float(column) / float(columns - 1);
            const float phase = 2 * Pi * folds * along;
            // Darkens the valleys and lightens the crests: 0.82 where the cosine is 1 and the
            // sheet is lowest, 1.04 where it is -1.
            const float shade = 0.93f - 0.11f * std::cos(phase);
            curtain.AddVertex({.position = {along * width, -FoldDepth * std::cos(phase), z},
                               .normal = Normalized({-0.6f * std::sin(phase), 1, 0}),
                               .uv = {along * width, z},
                               .color = {shade, shade, shade, 1}});
        }
    }
    return curtain.AddSheet(2, columns);
}

/// The lacing that holds the curtains together.
MeshBuilder Lacing(float length) {
    constexpr float Reach = 0.11f;
    // Spacing is near 0.3 but fitted to the length: 1.74 gives 6 crosses 0.29 apart, the first and
    // last half a step from the ends.
    const int crosses = RoundToInt(length / 0.3f);
    MeshBuilder lacing;
    for (int i = 0; i < crosses; ++i) {
        const float z = length * ((float(i) + 0.5f) / float(crosses) - 0.5f);
        // Two tubes with opposite lean cross at their raised middle and form an X.
        for (const float lean : {-1.0f, 1.0f}) {
            const Vec3 end{Reach, 0, lean * Reach * 0.8f};
            lacing.Add(shapes::Tube({-end, {0, 0.05f, 0}, end}, 0.028f, 5).Move({0, 0, z}));
        }
    }
    return lacing;
}

/// Held clear of the curtains, over the middle of the cloth.
constexpr Vec3 SignOffset{0.125f, 0.3f, 0.1f};

/// A stitched label with a full spool on its left.
MeshRef SignMesh() {
    static const MeshRef mesh = [] {
        const Vec2 size{1.04f, 0.62f};
        MeshBuilder sign = shapes::Plate(size, 0.2f, 0.05f, 0.02f).Paint(Ink);
        // Smaller by 0.07 in both directions, so 0.035 of Ink shows all round as a border.
        sign.Add(shapes::Flat(outlines::RoundedRect(size - Vec2(0.07f), 0.17f)).Move({0, 0.054f, 0}).Paint(Cream));

        MeshBuilder spool;
        for (const float y : {-0.16f, 0.16f}) {
            spool.Add(shapes::Cylinder(0.15f, 0.06f, 10, 0.02f).Move({0, y - 0.03f, 0}).Paint(Wood));
        }
        for (const float y : {-0.09f, -0.03f, 0.03f, 0.09f}) {
            spool.Add(shapes::Torus(0.085f, 0.036f, 10, 4).Move({0, y, 0}).Paint(Color::Hex(0x3d8bf2)));
        }
        // The spool is built standing and then laid down along z. Scaling after the turn flattens
        // its height above the label and leaves its length alone.
        sign.Add(spool.Rotate({90, 0, 0}).Scale({1, 0.6f, 1}).Move({-0.24f, 0.1f, 0}));
        // The offset is baked into the mesh, so the node's origin stays at SignPosition. The
        // amount label has to add the same offset to land on the plate.
        return sign.Move(SignOffset).Build();
    }();
    return mesh;
}

ParticleSettings Scraps(int count, float radius) {
    return {.shape = ParticleShape::Confetti,
            .burst = count,
            .speed = {2, 4},
            .radius = radius,
            .palette = {Berry, Cream, Cord}};
}

}  // namespace

Ref<ClothModel> ClothModel::Build(Node& parent, Vec2 cells) {
    return Assemble<ClothModel>(parent, "ClothModel", [cells](ClothModel& cloth, Node& root) {
        const Vec2 size = cells - Vec2(0.02f);
        // Half a frame width comes off each side, so the curtains end under the middle of the
        // frame. For 2 cells: 1.98 outside, 1.86 here, and 0.93 for one curtain.
        const Vec2 opening = size - Vec2(FrameWidth);
        const auto cached = [&](const char* piece, auto make) {
            // Both dimensions are in the key; without them a 3 x 2 cloth would get the mesh of a 3
            // x 3 one.
            return CachedMesh(fmt::format("cloth {} {}x{}", piece, cells.x, cells.y), [&] { return make().Build(); });
        };
        const MeshRef frame = cached(
            "frame", [&] { return shapes::Frame(outlines::RoundedRect(size, 0.18f), FrameWidth, FrameHeight, 0.04f); });
        const MeshRef folds = cached("curtain", [&] { return Curtain(opening.x / 2, opening.y); });
        const MeshRef lacing = cached("lacing", [&] { return Lacing(opening.y - FrameWidth); });

        cloth.frameUp = AddMesh(root, "frameUp", frame, Material::Wood(Wood)).node;
        const Material gingham = Material::Matte(Berry).With(Pattern::Checks, {3.5f, 3.5f}, Cream);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 rail{side * opening.x / 2, CurtainHeight, 0};
            Node& curtain = AddMesh(root, "curtain", folds, gingham, rail).node;
            // The mesh runs from x 0 towards positive x. The left one fits as it is; the right one
            // is turned round so that it also runs from its rail to the seam.
            cloth.curtains.emplace_back(curtain.SetLocalEuler({0, side < 0 ? 0 : 180, 0}));
        }
        // The height of the fold crests, so the cord lies on the cloth and not in it.
        const Vec3 onSeam{0, CurtainHeight + FoldDepth, 0};
        cloth.ropes.emplace_back(AddMesh(root, "lacing", lacing, Material::Plastic(Cord, 0.2f), onSeam).node);

        Node& sign = AddMesh(root, "sign", SignMesh(), Material::Matte(colors::White), SignPosition).node;
        cloth.bobbinAmountParent = sign.SetLocalEuler(SignTilt).SetLocalScale(SignScale);
        Node& label = sign.AddChild("amountText", SignOffset + Vec3(0.19f, 0.08f, 0)).SetLocalEuler({90, 0, 0});
        cloth.amountText = label.Add<WorldText>("", 0.52f).SetMaxWidth(0.46f);
        cloth.amountText->color = Ink;

        cloth.endParticleSystem = root.AddChild("end", {0, FrameHeight, 0}).Add<ParticleSystem>(Scraps(28, 0.4f));
        // Reaches the cells under the cloth but stops short of those around it: for 2 cells it
        // spans 1.5, from -0.75 to 0.75, with cell centres at -0.5 and 0.5.
        cloth.boxCollider = AddFinderBox(root, cells - Vec2(0.5f));
        cloth.boxCollider->SetEnabled(false);
        root.SetActive(false);
    });
}

Ref<ClothParent> ClothParent::Build(Node& parent) {
    return Assemble<ClothParent>(parent, "ClothParent", [](ClothParent& cloth, Node& root) {
        // The order is that of ClothModelControl, whose value is used as the index into
        // clothModels.
        for (const Vec2& cells : {Vec2(2, 2), Vec2(3, 2), Vec2(3, 3)}) {
            cloth.clothModels.push_back(ClothModel::Build(root, cells));
        }
        cloth.clothParticleSystem = root.AddChild("count", {0, 1.1f, -0.2f}).Add<ParticleSystem>(Scraps(10, 0.2f));
    });
}

}  // namespace vintral
