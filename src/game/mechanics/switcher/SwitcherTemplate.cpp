/*
 * Builds the colour-swap marker: a round button in the middle and two bent arrows around it, as
 * separate meshes so that the arrows can turn alone. The arrow shape is drawn twice at different
 * sizes to get a dark rim. Both meshes are made once and shared by later markers.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"
#include "game/mechanics/switcher/ColorSwitcherModel.h"

namespace vintral {
namespace {

constexpr Color Edge = Color::Hex(0x3a2d5c);
constexpr float Orbit = 0.265f;

Vec2 Polar(float radius, float degrees) {
    return radius * Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
}

/// An arrow bent round the button, `grow` fatter on every side.
MeshBuilder BentArrow(float grow) {
    // The outline follows the outer edge from tail to neck, goes round the head, and returns along
    // the inner edge: 6 + 3 + 6 = 15 points. With no growth it runs from 12 to 118 degrees with
    // its tip at 158; a grow of 0.018 widens that to 8.4 and 165.2.
    constexpr int Steps = 5;
    const float tail = 12 - grow * 200;
    const float neck = 118 - grow * 200;
    const float shaft = 0.03f + grow;
    const float head = 0.085f + grow * 2;
    Outline outline;
    for (int i = 0; i <= Steps; ++i) outline.push_back(Polar(Orbit + shaft, Lerp(tail, neck, float(i) / Steps)));
    outline.push_back(Polar(Orbit + head, neck));
    outline.push_back(Polar(Orbit, 158 + grow * 400));
    outline.push_back(Polar(Orbit - head, neck));
    for (int i = Steps; i >= 0; --i) outline.push_back(Polar(Orbit - shaft, Lerp(tail, neck, float(i) / Steps)));
    return shapes::Flat(outline);
}

MeshRef ArrowsMesh() {
    MeshBuilder arrow = BentArrow(0.018f).Move({0, 0.02f, 0}).Paint(Edge);
    // The plain arrow lies 0.01 above the fatter dark one, which therefore shows only as a border.
    arrow.Add(BentArrow(0).Move({0, 0.03f, 0}));
    return MeshBuilder(arrow).Add(arrow.Rotate({0, 180, 0})).Build();
}

MeshRef ButtonMesh() {
    // Points are radius and height, from the rim up to the centre of the dome. The white disc
    // below is 0.025 wider than the dome and shows as a ring.
    return shapes::Lathe({{0.165f, 0.02f}, {0.16f, 0.07f}, {0.11f, 0.115f}, {0, 0.135f}}, 14)
        .Add(shapes::Cylinder(0.19f, 0.035f, 14).Paint(colors::White))
        .Build();
}

}  // namespace

Ref<ColorSwitcherModel> ColorSwitcherModel::Build(Node& parent) {
    return Assemble<ColorSwitcherModel>(parent, "model", [](ColorSwitcherModel& model, Node& root) {
        static const MeshRef button = ButtonMesh();
        static const MeshRef arrows = ArrowsMesh();
        // The material is a placeholder until SetColor replaces it.
        model.meshRenderer = root.Add<MeshRenderer>(button, Material());
        model.arrowParent = AddMesh(root, "arrows", arrows, Material::Matte(colors::White)).node;
    });
}

Ref<BobbinColorSwitcher> BobbinColorSwitcher::Build(Node& parent) {
    return Assemble<BobbinColorSwitcher>(parent, "ColorSwitcher", [](BobbinColorSwitcher& marker, Node& root) {
        marker.colorSwitcherModel = ColorSwitcherModel::Build(root);
        root.SetActive(false);
    });
}

}  // namespace vintral
