/*
 * Builds a rubber band round two spools from one half-mesh used twice, and fades it out when it is
 * released.
 */
#include "game/mechanics/markers/Lastic.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace vintral {
namespace {

constexpr float FadeSeconds = 0.1f;

/// A loop from the middle round the spool at +x, and half of the knot.
MeshRef LoopMesh() {
    static const MeshRef mesh = [] {
        const Vec3 spool{0.5f, 0, 0};
        std::vector<Vec3> loop{{0, 0.04f, -0.1f}};
        // Leaves the 100 degrees that face the middle open. Eleven points lead round the spool,
        // and the ends at z = -0.1 and 0.1 close the gap to the knot.
        for (float angle = -130; angle <= 130; angle += 26) {
            loop.push_back(spool + 0.385f * Vec3(std::cos(Radians(angle)), 0, std::sin(Radians(angle))));
        }
        loop.emplace_back(0, 0.04f, 0.1f);
        const MeshBuilder wrap = shapes::Capsule(0.065f, 0.42f, 8).Rotate({90, 0, 0}).Move({0.055f, 0.09f, 0});
        return shapes::Tube(loop, 0.06f, 6).Add(wrap).Build();
    }();
    return mesh;
}

}  // namespace

Ref<Lastic> Lastic::Build(Node& parent) {
    return Assemble<Lastic>(parent, "Lastic", [](Lastic& band, Node& root) {
        const Material rubber = Material::Plastic(Color::Hex(0x4b3560), 0.4f);
        band.leftMeshRenderer = AddMesh(root, "left", LoopMesh(), rubber);
        // Half a turn maps x to -x and z to -z, so the ends at z = -0.1 and 0.1 swap places and
        // meet those of the right half. The two wraps, at x = 0.055 and -0.055, form the knot.
        band.leftMeshRenderer->node.SetLocalEuler({0, 180, 0});
        band.rightMeshRenderer = AddMesh(root, "right", LoopMesh(), rubber);
        root.SetActive(false);
    });
}

void Lastic::Close() {
    tween::MaterialFade(leftMeshRenderer, 0, FadeSeconds).Eased(Ease::Linear);
    // Both halves fade in the same time, so the end of the right one can hide the whole band.
    tween::MaterialFade(rightMeshRenderer, 0, FadeSeconds).Eased(Ease::Linear).OnComplete([this] {
        node.SetActive(false);
    });
}

}  // namespace vintral
