/*
 * Builds the trapdoor at unit size, for UndergroundModel to scale to its area later. The parts
 * extend right and down from the top left corner, except the right panel, which extends left from
 * its own origin. Lines hang on panels, cords on posts and the pit on the hole, so that moving,
 * scaling or hiding a parent takes its child along.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/underground/StretchBetween.h"
#include "game/mechanics/underground/UndergroundModel.h"

namespace vintral {
namespace {

constexpr Color Plank = Color::Hex(0x8a5636);
constexpr Color Brass = Color::Hex(0xf0b232);
constexpr Color Cord = Color::Hex(0xffc93c);
constexpr float PlankPairsToACell = 2;
constexpr float LidTop = 0.012f;
constexpr float CordHeight = 0.12f;
constexpr float PitDepth = 1.4f;

/// One unit square from its outer top corner; `inwards` is 1 for the left panel and -1 for the right.
MeshRef MakePanel(float inwards) {
    return shapes::Plane({1, 1})
        .Move({inwards / 2, LidTop, -0.5f})
        .EditVertices([](Vertex& vertex) {
            // The absolute value mirrors the planks on the right panel, whose x is negative.
            // Together with the tiling set in Init, a panel 1.5 cells wide gets 1.5 * 2 = 3
            // repeats.
            vertex.uv = {std::abs(vertex.position.x) * PlankPairsToACell, vertex.position.z};
        })
        .Build();
}

/// Open at the top, and darker the deeper it goes.
MeshRef MakePit() {
    // Dropping the top and turning the faces inwards lets the camera see the walls and floor from
    // above. The shade falls from 0.85 at the rim to 0.43 at a depth of 1.4.
    return shapes::Box({1, PitDepth, 1})
        .DropFacing({0, 1, 0})
        .Invert()
        .Move({0.5f, -PitDepth / 2, -0.5f})
        .Shade([](Vec3 position) { return 0.85f + 0.3f * position.y; })
        .Build();
}

Ref<Node> AddPost(Node& model) {
    static const MeshRef post =
        shapes::Cylinder(0.07f, CordHeight, 8).Add(shapes::Sphere(0.115f, 8).Move({0, CordHeight + 0.03f, 0})).Build();
    return AddMesh(model, "corner", post, Material::Metal(Brass)).node;
}

Ref<StretchBetween> AddCord(Ref<Node> from, Ref<Node> to, float yaw) {
    constexpr float TwistsToARepeat = 14;
    // The tube is exactly one unit long in z, because Stretch uses the distance itself as the z
    // scale.
    static const MeshRef mesh = shapes::Tube({{0, CordHeight, 0}, {0, CordHeight, 1}}, 0.06f, 8)
                                    .EditVertices([](Vertex& vertex) { vertex.uv.y *= TwistsToARepeat; })
                                    .Build();
    // As a child of its first post, the cord follows that post when the border is placed.
    MeshRenderer& renderer = AddMesh(*from, "cord", mesh, Material::Yarn(Cord));
    StretchBetween& cord = renderer.node.SetLocalEuler({0, yaw, 0}).Add<StretchBetween>();
    cord.pointA = from;
    cord.pointB = to;
    cord.rend = renderer;
    return cord;
}

}  // namespace

Ref<UndergroundModel> UndergroundModel::Build(Node& parent) {
    return Assemble<UndergroundModel>(parent, "UndergroundModel", [](UndergroundModel& model, Node& node) {
        static const MeshRef left = MakePanel(1);
        static const MeshRef right = MakePanel(-1);
        // The line lies 0.002 above the lid so that the two surfaces do not flicker through each
        // other.
        static const MeshRef line = shapes::Plane({0.11f, 1}).Move({0, LidTop + 0.002f, -0.5f}).Build();
        static const MeshRef hole = shapes::Plane({1, 1}).Move({0.5f, 0, -0.5f}).Build();
        static const MeshRef pit = MakePit();

        const Material planks = Material::Matte(Plank).With(Pattern::Stripes, {1, 1}, Plank.Darker(0.2f));
        model.entryLeft = AddMesh(node, "entryLeft", left, planks);
        model.entryRight = AddMesh(node, "entryRight", right, planks);
        model.lineLeft = AddMesh(model.entryLeft->node, "lineLeft", line, Material::Plastic(Brass)).node;
        model.lineRight = AddMesh(model.entryRight->node, "lineRight", line, Material::Plastic(Brass)).node;

        // These names refer to the vectors in the model, not to copies. The posts must exist
        // before the cords that join them.
        const auto& up = model.cornerUpObjects = {AddPost(node), AddPost(node)};
        const auto& down = model.cornerDownObjects = {AddPost(node), AddPost(node)};
        // A cord runs along its own z, so a yaw of 90 takes it from left to right. The side cords
        // start at the lower posts, because without a turn they run towards positive z.
        model.stretchBetweenObjects = {AddCord(up[0], up[1], 90), AddCord(down[0], down[1], 90),
                                       AddCord(down[0], up[0], 0), AddCord(down[1], up[1], 0)};

        model.boxObject = AddMesh(node, "boxObject", hole, Material::StencilMask()).node;
        // The pit has an empty material until Open picks one.
        model.boxMeshRenderer = AddMesh(*model.boxObject, "pit", pit, {});
        model.boxObject->SetActive(false);
        node.SetActive(false);
    });
}

}  // namespace vintral
