#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/conveyor/ConveyorCellFinder.h"
#include "game/mechanics/conveyor/ConveyorController.h"

namespace vintral {
namespace {

constexpr Color Frame = Color::Hex(0x3a3550);
constexpr Color Steel = Color::Hex(0xb9c0d0);
constexpr Color Signal = Color::Hex(0xffd23c);
constexpr float RailHeight = 0.17f;

/// The belt is the cell's own tile. This is what runs beside it: two rails, a roller, and arrowheads in the corners,
/// where they show between the bobbins.
MeshRef MakeFrame() {
    const Outline arrowhead{{-0.115f, -0.12f}, {0, -0.07f}, {0.115f, -0.12f}, {0, 0.14f}};
    MeshBuilder frame = shapes::Plane({0.98f, 1}).Move({0, 0.02f, 0}).Paint(Frame);
    frame.Add(shapes::Cylinder(0.035f, 0.84f, 6).Rotate({0, 0, -90}).Move({-0.42f, 0.025f, -0.475f}).Paint(Steel));
    for (const float side : {-1.0f, 1.0f}) {
        frame.Add(shapes::Box({0.09f, RailHeight, 1}).Move({side * 0.445f, RailHeight / 2, 0}).Paint(Frame));
        frame.Add(shapes::Extrude(arrowhead, 0.04f).Move({side * 0.39f, RailHeight, 0.4f}).Paint(Signal));
    }
    return frame.DropFacing({0, -1, 0}).Build();
}

}  // namespace

Ref<ConveyorController> ConveyorController::Build(Node& parent) {
    return Assemble<ConveyorController>(parent, "ConveyorController", [](ConveyorController& piece, Node& node) {
        static const MeshRef frame = MakeFrame();
        AddMesh(node, "frame", frame, Material::Plastic(colors::White, 0.3f));
        piece.conveyorCellFinders = {ConveyorCellFinder::Build(piece, true), ConveyorCellFinder::Build(piece, false)};
        node.SetActive(false);
    });
}

}  // namespace vintral
