/*
 * Builds the chain's nodes and meshes and connects them. Parts are made before whatever points at
 * them: the posts, rope and padlock come first, then the template key that takes its marks from
 * the padlock, then the span that needs both posts. The rope starts inactive; the level record
 * later places the posts, and SetPositions shows the rope between them.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rope.h"
#include "game/mechanics/chain/ChainObi.h"
#include "game/mechanics/chain/ChainPoint.h"
#include "game/mechanics/chain/ChainPoints.h"
#include "game/mechanics/chain/ChainPointsData.h"
#include "game/mechanics/chain/ObjectBetweenTwoPoints.h"
#include "game/mechanics/locks/Hardware.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"

namespace vintral {
namespace {

using namespace hardware;

/// Clear of the closed bobbins under it.
constexpr float ChainHeight = 0.58f;

/// An iron bollard with a brass knob, bolted to a wooden block.
MeshRef PostMesh() {
    // Built on first use and shared by every post.
    static const MeshRef mesh = [] {
        constexpr float Base = 0.16f;
        const Outline profile{{0.28f, Base}, {0.27f, 0.22f}, {0.16f, 0.3f}, {0.13f, 0.5f}, {0.14f, 0.7f}, {0, 0.7f}};
        MeshBuilder post = shapes::Plate({0.88f, 0.88f}, 0.16f, Base, 0.05f).Paint(Color::Hex(0xa9703f));
        post.Add(shapes::Lathe(profile, 12).Paint(Iron));
        // The ring sits at the height of the fastening point, where the chain ends.
        post.Add(shapes::Torus(0.17f, 0.05f, 12, 5).Move({0, ChainHeight, 0}).Paint(Steel));
        // Centred at 0.8 with a radius of 0.17, the knob reaches down to 0.63, into the bollard
        // that ends at 0.7.
        post.Add(shapes::Sphere(0.17f, 10).Move({0, 0.8f, 0}).Paint(Gold));
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Moved out before it is turned, so each turn carries the bolt to another corner of
            // the block.
            post.Add(shapes::Sphere(0.05f, 6).Move({0.3f, Base, 0.3f}).Rotate({0, yaw, 0}).Paint(Steel));
        }
        return post.Build();
    }();
    return mesh;
}

}  // namespace

Ref<ChainPoint> ChainPoint::Build(Node& parent) {
    return Assemble<ChainPoint>(parent, "ChainPoint", [](ChainPoint& post, Node& root) {
        AddMesh(root, "post", PostMesh(), Material::Plastic(colors::White, 0.6f));
        post.point = root.AddChild("point", {0, ChainHeight, 0});
        // Cell finders ask whether a cell is still in play, so posts report before them.
        AddFinderBox(root, {0.5f, 0.5f}).order = -1;
    });
}

Ref<ChainObi> ChainObi::Build(Node& parent) {
    return Assemble<ChainObi>(parent, "ChainObi", [](ChainObi& links, Node& root) {
        // The rope takes these two nodes as its ends, so they have to exist first; SetPositions
        // later moves them to the posts.
        links.startPoint = root.AddChild("startPoint", {-0.1f, ChainHeight, 0});
        links.endPoint = root.AddChild("endPoint", {0.1f, ChainHeight, 0});
        Rope& rope = root.Add<Rope>(links.startPoint, links.endPoint, Material::Metal(Steel));
        rope.materials.push_back(Edge());
        rope.linkMesh = LinkMesh();
        rope.linkSpacing = LinkPitch;
        rope.sag = {0, -0.01f, -0.025f};
        rope.sway = 0;
        rope.floorY = 0.52f;
        links.obiRope = rope;
        root.SetActive(false);
    });
}

Ref<ChainPoints> ChainPoints::Build(Node& parent) {
    return Assemble<ChainPoints>(parent, "ChainPoints", [](ChainPoints& chain, Node& root) {
        chain.data = root.Add<ChainPointsData>();
        chain.data->chainPoints = chain;
        chain.firstChainPoint = ChainPoint::Build(root);
        chain.secondChainPoint = ChainPoint::Build(root);
        chain.chainObi = ChainObi::Build(root);
        chain.lockModel = LockModel::Build(root);
        chain.keyModel = KeyModel::Build(root);
        chain.keyModel->target = chain.lockModel->keyTarget;
        chain.keyModel->targetEnd = chain.lockModel->keyTargetEnd;
        root.AddChild("span").Add<ObjectBetweenTwoPoints>(chain, chain.firstChainPoint->node,
                                                          chain.secondChainPoint->node);
    });
}

Ref<ChainPointsData> ChainPointsData::Build(Node& parent) {
    // The record cannot work alone: Apply and Save reach into the chain, so the whole chain is
    // built around it.
    return ChainPoints::Build(parent)->GetData();
}

}  // namespace vintral
