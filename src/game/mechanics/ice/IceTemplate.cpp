/*
 * Builds the meshes and node trees for the ice. The shell is one mesh with the open height as its
 * base and the closed height as its blend shape, and the chunks are eight copies of one smaller
 * cube in four layers of two. The ice starts hidden, with the shell closed and the chunks switched
 * off, which is the state that IceParent expects before it opens. The chunks' parent is hidden
 * before they are built, since a piece joins the instancer when it is enabled.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/mechanics/ice/IceModel.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/mechanics/markers/ParticleControl.h"

namespace vintral {
namespace {

constexpr Color ClearIce = Color::Hex(0xcdf1ff, 0.24f);
constexpr Color DullIce = Color::Hex(0xdcf3ff, 0.2f);
constexpr Color Frost = Color::Hex(0xf4fdff);
constexpr Color DenseEdge{0.82f, 1, 1.08f, 3.4f};
constexpr float Width = 0.9f;
constexpr float OpenHeight = 0.98f;
constexpr float ClosedHeight = 0.46f;
/// The far ones crack first, so that what is left stands in front of the spool.
constexpr Vec2 Quarters[IceParent::LayerCount] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

/// A block with cut edges, standing on y 0. Its faces are clear enough to tell the yarn's colour; its edges are not.
MeshBuilder Block(float width, float height, float cut) {
    const Outline base = outlines::RoundedRect(Vec2(width), cut, 1);
    return shapes::Extrude(base, height, cut * 0.7f, 1).Facet().EditVertices([](Vertex& vertex) {
        const Vec3 facing = glm::abs(vertex.normal);
        // A flat side or top has a normal along one axis, so its largest component is 1. A bevel
        // or cut corner at 45 degrees has about 0.71 and is painted as an edge. This needs the
        // flat normals that Facet gives, so the faceting has to come first.
        if (std::max({facing.x, facing.y, facing.z}) < 0.95f) vertex.color = DenseEdge;
    });
}

MeshBuilder Snowflake(float radius) {
    const float line = radius * 0.14f;
    MeshBuilder arm = shapes::Plane({line, radius}).Move({0, 0, radius / 2});
    for (const float yaw : {-50.0f, 50.0f}) {
        const float twig = radius * 0.4f;
        // The twig is turned about its own foot and only then moved out along the arm. For a
        // radius of 0.22 it is 0.088 long and starts 0.121 from the centre.
        arm.Add(shapes::Plane({line, twig}).Move({0, 0, twig / 2}).Rotate({0, yaw, 0}).Move({0, 0, radius * 0.55f}));
    }
    MeshBuilder flake;
    // Turning a fresh copy keeps the yaws from adding up, which gives six arms at 0, 60 and so on
    // to 300 degrees.
    for (float yaw = 0; yaw < 360; yaw += 60) flake.Add(MeshBuilder(arm).Rotate({0, yaw, 0}));
    return flake;
}

/// The block, and the frost on its top as a second part.
MeshBuilder Shell(float height) {
    // The frost lies 0.004 above the top so that it does not flicker against it. As the second
    // part it takes the second material, so Build must add the frost material after the ice.
    return Block(Width, height, 0.12f).AddPart(Snowflake(0.22f).Move({0, height + 0.004f, 0}));
}

ParticleSettings Shards() {
    return {.shape = ParticleShape::Shard,
            .burst = 9,
            .lifetime = {0.35f, 0.6f},
            .speed = {2, 3.6f},
            .size = {0.14f, 0.3f},
            .spin = 360,
            .radius = 0.2f,
            .palette = {Frost, Color::Hex(0x7fd4f7)}};
}

}  // namespace

Ref<IceModel> IceModel::Build(Node& parent, MeshRef mesh) {
    return Assemble<IceModel>(parent, "piece", [&mesh](IceModel& piece, Node& root) {
        piece.iceMesh = mesh;
        piece.iceMaterial = Material::Ice(ClearIce);
        Node& shards = root.AddChild("shards", {0, 0.4f, 0});
        shards.SetActive(false);
        // The shards wait hidden under the piece until Break detaches, shows and plays them.
        piece.iceParticle = shards.Add<ParticleSystem>(Shards());
        shards.Add<ParticleControl>();
    });
}

Ref<IceParent> IceParent::Build(Node& parent) {
    return Assemble<IceParent>(parent, "Ice", [](IceParent& ice, Node& root) {
        // Both heights come from the same function, so their vertices correspond one to one, as a
        // blend shape needs.
        static const MeshRef shell = Shell(OpenHeight).AddBlendShape(Shell(ClosedHeight)).Build();
        static const MeshRef cube = Block(Width / 2, OpenHeight / 2, 0.075f).Build();
        ice.activeIceMaterial = Material::Ice(ClearIce);
        ice.disabledIceMaterial = Material::Ice(DullIce);
        // The negative offset cancels RestPosition, so with the ice at rest on the spool the shell
        // stands on the spool's own origin.
        ice.skinnedMeshRenderer = AddMesh(root, "shell", shell, ice.disabledIceMaterial, -RestPosition);
        ice.skinnedMeshRenderer->materials.push_back(Material::Unlit(Frost));
        ice.skinnedMeshRenderer->SetBlendShapeWeight(0, spool::Closed);

        ice.iceMeshesParent = root.AddChild("layers", -RestPosition);
        ice.iceMeshesParent->SetActive(false);
        for (const Vec2& quarter : Quarters) {
            IceControl& layer = ice.iceControls.emplace_back();
            for (const float storey : {0.0f, 1.0f}) {
                const Ref<IceModel> piece = IceModel::Build(*ice.iceMeshesParent, cube);
                // The centres lie a quarter of the width from the middle: the first quarter is at
                // x -0.225 and z 0.225, with its upper cube starting at y 0.49.
                piece->node.SetLocalPosition({quarter.x * Width / 4, storey * OpenHeight / 2, quarter.y * Width / 4});
                // Lower cubes stay square. The upper ones turn by -2, 8, -8 and 2 degrees in layer
                // order, so the stack looks less regular.
                piece->node.SetLocalEuler({0, storey * (5 * quarter.x + 3 * quarter.y), 0});
                layer.IceModels.push_back(piece);
            }
        }
        root.SetActive(false);
    });
}

}  // namespace vintral
