#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {
namespace {

constexpr Color Cloth = Color::Hex(0x5a4bb0);
constexpr Color Check = Color::Hex(0xe9e2ff);
constexpr Color Tape = Color::Hex(0x2f2560);
constexpr Color Brass = Color::Hex(0xffd257);
constexpr float Radius = 0.455f;
constexpr float WallHeight = 0.14f;
constexpr float DomeHeight = 0.35f;
/// How far each half is drawn up over the bobbin, in degrees about the zip's two ends.
constexpr float Shut = 90;
constexpr float Unzipped = 34;

Vec3 Outwards(float along, float raised) {
    const float ring = std::sin(Radians(along));
    return {std::cos(Radians(along)), ring * std::sin(Radians(raised)), -ring * std::cos(Radians(raised))};
}

/// A point of the near half, `along` degrees from the zip's right end. Squarer than a ball, to clear the spool's rim.
Vec3 OnDome(float along, float raised, float lift = 0) {
    const Vec3 way = Outwards(along, raised);
    const float size = std::cbrt(std::pow(std::hypot(way.x, way.z), 3.0f) + std::pow(std::abs(way.y), 3.0f));
    return Vec3(0, WallHeight, 0) + way / size * Vec3(Radius, DomeHeight, Radius) + way * lift;
}

/// A strip of the near half between two heights.
MeshBuilder Strip(float from, float to, int rows, float lift = 0) {
    constexpr int Columns = 13;
    MeshBuilder strip;
    for (int row = 0; row < rows; ++row) {
        const float raised = Lerp(from, to, static_cast<float>(row) / static_cast<float>(rows - 1));
        for (int column = 0; column < Columns; ++column) {
            const float along = 180.0f * static_cast<float>(column) / (Columns - 1);
            const Vec3 place = OnDome(along, raised, lift);
            const Vec3 way = Outwards(along, raised);
            strip.AddVertex({place, way, {place.x, way.z * Radius * (1.35f - 0.35f * way.y)}});
        }
    }
    return strip.AddSheet(rows, Columns);
}

MeshBuilder Half(float raised) {
    MeshBuilder half = Strip(0, raised, 5);
    half.Add(Strip(0, raised, 3).Invert().Paint(Cloth));
    half.Add(Strip(raised - 12, raised, 2, 0.012f).Paint(Tape));
    // The other half is this one turned about, so its teeth fall into these gaps.
    for (float along = 14; along < 175; along += 16) {
        const MeshBuilder tooth = shapes::Box({0.05f, 0.035f, 0.085f}).DropFacing({0, -1, 0}).Paint(Brass);
        half.Add(MeshBuilder(tooth)
                     .Rotate({0, 0, along - 90})
                     .Rotate({raised - 90, 0, 0})
                     .Move(OnDome(along, raised - 2, 0.008f)));
    }
    return half;
}

MeshBuilder Bag(float raised) {
    return Half(raised)
        .Add(Half(raised).Rotate({0, 180, 0}))
        .Add(shapes::Lathe({{Radius - 0.03f, 0}, {Radius, WallHeight}}, 24).Paint(Cloth));
}

/// The slider with its tab, which points at the player.
MeshRef PullMesh() {
    return shapes::Plate({0.17f, 0.15f}, 0.04f, 0.06f)
        .Add(shapes::Frame(outlines::RoundedRect({0.15f, 0.26f}, 0.07f, 2), 0.045f, 0.03f).Move({0, 0.055f, -0.12f}))
        .Build();
}

}  // namespace

Ref<ZipperBagParent> ZipperBagParent::Build(Node& parent) {
    return Assemble<ZipperBagParent>(parent, "ZipperBag", [](ZipperBagParent& bag, Node& root) {
        static const MeshRef pouch = Bag(Shut).AddBlendShape(Bag(Unzipped)).Build();
        static const MeshRef pull = PullMesh();
        const Material gingham = Material::Matte(Cloth).With(Pattern::Checks, Vec2(4.5f), Check);
        bag.skinnedMeshRenderer = AddMesh(root, "pouch", pouch, gingham);
        bag.zipperSlider = AddMesh(root, "pull", pull, Material::Metal(Brass)).node;

        for (const float along : {60.0f, 90.0f, 120.0f, 150.0f, 172.0f}) {
            bag.zipperSliderPositions.emplace_back(root.AddChild("point", OnDome(along, Shut, 0.02f)));
        }
        bag.reverseZipperSliderPositions.assign(bag.zipperSliderPositions.rbegin(), bag.zipperSliderPositions.rend());
        bag._firstPoint = bag.zipperSliderPositions.front()->SetLocalEuler({0, -20, -8});
        bag._secondPoint = bag.zipperSliderPositions.back()->SetLocalEuler({0, -10, 15});
        root.SetActive(false);
    });
}

}  // namespace vintral
