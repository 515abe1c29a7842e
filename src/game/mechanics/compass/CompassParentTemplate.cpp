/*
 * Assembles a compass from a turned brass case, a needle, and a finder and marker on each of its
 * four sides. The finders and markers sit one cell away from the compass, and the whole node stays
 * inactive until Init.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/compass/CompassCellFinder.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/compass/CompassSprite.h"

namespace vintral {
namespace {

constexpr Color Brass = Color::Hex(0xf0b232);
constexpr Color Dial = Color::Hex(0x2b3566);
constexpr Color Paper = Color::Hex(0xfffaf0);
constexpr Color Pointer = Color::Hex(0x3fe063);
constexpr float DialHeight = 0.36f;

// CompassParent indexes the markers by this order, so it has to match Clockwise and Neighbours
// there. A swap would colour the wrong cells.
constexpr std::pair<Direction, Vec3> Sides[] = {{Direction::Up, {0, 0, 1}},
                                                {Direction::Right, {1, 0, 0}},
                                                {Direction::Down, {0, 0, -1}},
                                                {Direction::Left, {-1, 0, 0}}};

/// A brass case round a dark dial with a wind rose.
MeshRef MakeCase() {
    // Radius and height of the wall, up the outside, over the rim at 0.41 and down the inside to
    // the dial.
    const Outline wall{{0.42f, 0.03f}, {0.47f, 0.12f}, {0.47f, 0.41f}, {0.39f, 0.41f}, {0.39f, DialHeight}};
    MeshBuilder body = shapes::Lathe(outlines::RoundedProfile(wall, 0.035f), 20).Paint(Brass);
    // Slightly wider than the inner wall, 0.4 against 0.39, so no gap shows round the dial.
    body.Add(shapes::Flat(outlines::Circle(0.4f, 20)).Move({0, DialHeight, 0}).Paint(Dial));
    MeshBuilder rose = shapes::Flat(outlines::Star(4, 0.38f, 0.11f)).Paint(Paper);
    rose.Add(shapes::Flat(outlines::Star(4, 0.29f, 0.1f))
                 .Rotate({0, 45, 0})
                 .Move({0, -0.003f, 0})
                 .Paint(Dial.Lighter(0.4f)));
    return body.Add(rose.Move({0, DialHeight + 0.008f, 0})).Build();
}

/// Green like the marker of the neighbour that it opens.
MeshRef MakeNeedle() {
    MeshBuilder needle = shapes::Extrude(outlines::Arrow(0.8f, 0.46f, 0.19f), 0.07f, 0.02f, 1).Move({0, 0, 0.08f});
    // The hub is added after the arrow has been moved forward, so it stays on the pivot.
    needle.Paint(Pointer).Add(shapes::Cylinder(0.065f, 0.1f, 10, 0.025f).Paint(Brass));
    return needle.Build();
}

}  // namespace

Ref<CompassParent> CompassParent::Build(Node& parent) {
    return Assemble<CompassParent>(parent, "CompassParent", [](CompassParent& compass, Node& node) {
        static const MeshRef body = MakeCase();
        static const MeshRef needle = MakeNeedle();
        const Material lacquer = Material::Plastic(colors::White, 0.6f);
        compass.compassModel = AddMesh(node, "compassModel", body, lacquer).node;
        // A child of the model, so the needle joins in the pulse of ChangeArrow while turning on
        // its own.
        compass.compassArrow = AddMesh(*compass.compassModel, "compassArrow", needle, lacquer, {0, 0.41f, 0}).node;
        for (const auto& [side, place] : Sides) {
            compass.compassCellFinders.push_back(CompassCellFinder::Build(compass, side, place));
            compass.spriteRenderers.push_back(CompassSprite::Build(node, place));
        }
        node.SetActive(false);
    });
}

}  // namespace vintral
