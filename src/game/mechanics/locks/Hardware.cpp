/*
 * Makes the shared parts of locks and chains: a link mesh, straight strands of links, meshes with
 * a dark outline and a burst of stars. LinkMesh serves ropes that place the links themselves,
 * while Strand bakes the same link into one builder.
 */
#include "game/mechanics/locks/Hardware.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace vintral::hardware {
namespace {

MeshBuilder Link() {
    std::vector<Vec3> loop;
    for (const float end : {1.0f, -1.0f}) {
        for (const float angle : {10.0f, 63.0f, 117.0f, 170.0f}) {
            // The second pass negates both x and z, so it carries on where the first half ring
            // ended and the loop closes without crossing. The centre line reaches about 0.122
            // along z, more than half of LinkPitch, so neighbouring links interlock.
            loop.push_back(end * Vec3(0.065f * std::cos(Radians(angle)), 0, 0.06f + 0.07f * std::sin(Radians(angle))));
        }
    }
    return shapes::Tube(loop, 0.032f, 5, true);
}

}  // namespace

MeshRef LinkMesh() {
    static const MeshRef mesh = Link().Build();
    return mesh;
}

MeshBuilder Strand(Vec3 from, Vec3 to, float linkScale) {
    // A distance of 1 at scale 0.5 gives 10 links, centred at 0.05, 0.15 and so on. At least one
    // link is made, which also keeps the division below from being by zero.
    const int links = std::max(RoundToInt(glm::distance(from, to) / (LinkPitch * linkScale)), 1);
    const Vec3 heading = ToEuler(LookRotation(to - from));
    MeshBuilder strand;
    for (int i = 0; i < links; ++i) {
        const Vec3 place = Lerp(from, to, (float(i) + 0.5f) / float(links));
        // The quarter roll of odd links must come before the heading, while the link still lies
        // along z.
        strand.Add(Link().Scale(linkScale).Rotate({0, 0, i % 2 ? 90 : 0}).Rotate(heading).Move(place));
    }
    return strand;
}

Material Edge() {
    return Material::Outline(Ink, 0.018f);
}

MeshRenderer& AddEdgedMesh(Node& parent, std::string name, MeshRef mesh, const Material& material, Vec3 position) {
    MeshRenderer& renderer = AddMesh(parent, std::move(name), std::move(mesh), material, position);
    renderer.materials.push_back(Edge());
    return renderer;
}

void Sparkle(Vec3 position, Color color) {
    const ParticleSettings stars{.shape = ParticleShape::Star,
                                 .burst = 14,
                                 .speed = {2, 4},
                                 .size = {0.18f, 0.32f},
                                 .palette = {color, color.Lighter(0.4f), colors::White}};
    Node& node = Node::Create("Sparkle").SetPosition(position);
    node.Add<ParticleSystem>(stars).Play();
    // The node lasts as long as the longest-lived star.
    node.DestroyAfter(stars.lifetime.max);
}

}  // namespace vintral::hardware
