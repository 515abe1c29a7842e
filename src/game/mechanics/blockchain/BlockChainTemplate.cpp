/*
 * Builds the ring and its eight chains out of meshes, hidden until Init shows the ones a bobbin
 * needs. The ring's Build makes a chain for each side around the middle; the chain's Build turns
 * its root towards that side, so that links can be laid out along local z whatever the direction.
 */
#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/mechanics/blockchain/BlockChainModel.h"
#include "game/mechanics/blockchain/BlockChainParent.h"
#include "game/mechanics/blockchain/ChainModel.h"
#include "game/mechanics/locks/Hardware.h"

namespace vintral {
namespace {

using namespace hardware;

constexpr float RingRadius = 0.27f;
/// On the lid of a closed bobbin, and so round the waist of an open one.
constexpr float ChainHeight = spool::ClosedHeight + 0.07f;
/// The chain ends this far short of the neighbour's middle.
constexpr float EndGap = 0.1f;
constexpr float SwayDegrees = 22;

/// A riveted ring with four claws that grip the bobbin.
MeshRef RingMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder ring = shapes::Torus(RingRadius, 0.075f, 16, 6).Move({0, ChainHeight - 0.02f, 0}).Paint(Iron);
        // Runs from the ring outwards and down to height 0. It is laid along x once and then
        // turned to the four diagonals.
        const std::vector<Vec3> claw{{RingRadius, 0.38f, 0}, {0.38f, 0.35f, 0}, {0.41f, 0.24f, 0}, {0.4f, 0, 0}};
        for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
            MeshBuilder rivet = shapes::Sphere(0.045f, 6).Move({RingRadius, ChainHeight + 0.045f, 0}).Paint(Steel);
            ring.Add(shapes::Tube(claw, 0.05f, 5).Paint(Iron).Add(rivet).Rotate({0, yaw, 0}));
        }
        return ring.Build();
    }();
    return mesh;
}

}  // namespace

Ref<BlockChainModel> BlockChainModel::Build(BlockChainParent& ring, glm::ivec2 side) {
    return Assemble<BlockChainModel>(ring.node, "chain", [&](BlockChainModel& chain, Node& root) {
        chain.blockChainParent = ring;
        chain.side = side;
        // `side.y` holds z, and yaw counts from z, so x comes first: side (0, 1) gives 0 degrees
        // and (1, 0) gives 90.
        root.SetLocalEuler({0, Degrees(std::atan2(float(side.x), float(side.y))), 0}).SetActive(false);

        // A straight chain has 1 - 0.1 - 0.27 = 0.63 to fill, a diagonal one 1.41 - 0.37 = 1.04,
        // so the number of links depends on the side.
        const float length = glm::length(Vec2(side)) - EndGap - RingRadius;
        const int links = RoundToInt(length / LinkPitch);
        for (int i = 0; i < links; ++i) {
            // The half puts each link in the middle of its equal share, so rounding the count
            // changes the spacing and leaves no gap at one end.
            const Vec3 place{0, ChainHeight + 0.03f, RingRadius + length * (float(i) + 0.5f) / float(links)};
            const Vec3 roll{0, 0, i % 2 ? 70 : 0};
            Node& node = AddEdgedMesh(root, "link", LinkMesh(), Material::Metal(Steel), place).node;
            ChainModel& link = node.SetLocalEuler(roll).SetLocalScale(1.1f).Add<ChainModel>();
            link.blockChainParent = ring;
            // The link next to the ring stays still.
            link.isMoving = i > 0;
            link.targetRot = roll + Vec3(0, 0, SwayDegrees);
            link.targetRotReverse = roll - Vec3(0, 0, SwayDegrees);
            chain.chains.emplace_back(link);
        }
    });
}

Ref<BlockChainParent> BlockChainParent::Build(Node& parent) {
    return Assemble<BlockChainParent>(parent, "BlockChainParent", [](BlockChainParent& ring, Node& root) {
        ring.mainCircle = AddEdgedMesh(root, "mainCircle", RingMesh(), Material::Metal(colors::White)).node;
        for (const int z : {1, 0, -1}) {
            for (const int x : {-1, 0, 1}) {
                if (x != 0 || z != 0) ring._chains.push_back(BlockChainModel::Build(ring, {x, z}));
            }
        }
        root.SetActive(false);
    });
}

}  // namespace vintral
