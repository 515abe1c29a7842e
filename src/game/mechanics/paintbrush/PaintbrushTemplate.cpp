/*
 * Builds the brush's mesh and its node tree. BrushMesh joins turned shapes into three parts,
 * PaintbrushModel::Build gives them their materials, and PaintbrushParent::Build puts the model, a
 * cloud and a counter under one root. Root and counter start inactive.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/markers/Cloud.h"
#include "game/mechanics/markers/CountBadge.h"
#include "game/mechanics/paintbrush/PaintbrushModel.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"

namespace vintral {
namespace {

constexpr Color Handle = Color::Hex(0xd99a55);
constexpr Color Steel = Color::Hex(0xe6eaf5);
constexpr Color Bristles = Color::Hex(0xfff0cf);
constexpr Color Edge = Color::Hex(0x3a2d5c);

/// Turned round, then pressed flat.
MeshBuilder Turned(const Outline& profile) {
    // Only z is pressed: a radius of 0.1 stays 0.1 across but becomes 0.042 deep.
    return shapes::Lathe(profile, 10).Scale({1, 1, 0.42f});
}

MeshRef BrushMesh() {
    MeshBuilder handle =
        Turned({{0, -0.47f}, {0.06f, -0.45f}, {0.08f, -0.36f}, {0.048f, -0.17f}, {0.07f, -0.1f}, {0.16f, -0.04f}});
    handle.Add(Turned({{0.15f, 0.07f}, {0.175f, 0.22f}}).Paint(Bristles));
    // The paint starts at 0.19, below the bristles' top at 0.22, and is wider there, so it wraps
    // the tips without a gap.
    const MeshBuilder paint = Turned({{0.17f, 0.19f}, {0.195f, 0.22f}, {0.195f, 0.36f}, {0.15f, 0.42f}, {0, 0.43f}});
    const MeshBuilder ferrule = Turned({{0.14f, -0.05f}, {0.175f, -0.04f}, {0.175f, 0.08f}, {0.14f, 0.09f}});
    // The order fixes the part numbers: handle with bristles 0, paint 1, ferrule 2.
    // PaintbrushModel::ChangeMaterial relies on the paint being 1.
    return handle.AddPart(paint).AddPart(ferrule).Build();
}

}  // namespace

Ref<PaintbrushModel> PaintbrushModel::Build(Node& parent) {
    return Assemble<PaintbrushModel>(parent, "model", [](PaintbrushModel& model, Node& root) {
        static const MeshRef mesh = BrushMesh();
        // Its paint is the colour of the spool under it, so it needs an edge.
        const std::vector<Material> materials{Material::Plastic(Handle), Material(), Material::Metal(Steel),
                                              Material::Outline(Edge, 0.022f)};
        // The second material is a default one until ChangeMaterial replaces it.
        model.meshRenderer = root.Add<MeshRenderer>(mesh, materials);
        root.SetLocalPosition({0, -0.03f, -0.02f}).SetLocalEuler({86, 48, 0});
    });
}

Ref<PaintbrushParent> PaintbrushParent::Build(Node& parent) {
    return Assemble<PaintbrushParent>(parent, "Paintbrush", [](PaintbrushParent& brush, Node& root) {
        brush.paintbrushModel = PaintbrushModel::Build(root);
        brush.cloudParticle = AddCloud(root);
        brush.moveCountText = AddCountBadge(root, {}, 0.31f, Edge);
        // Starts at 0 so that OpenMoveCountText can grow the number from nothing.
        Node& label = brush.moveCountText->node.SetLocalScale(0);
        // A bobbin in the slot would cover half of it.
        for (const Ref<WorldGraphic>& part : label.GetAllInChildren<WorldGraphic>()) part->onTop = true;
        label.SetActive(false);
        root.SetActive(false);
    });
}

}  // namespace vintral
