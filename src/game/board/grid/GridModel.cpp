/*
 * Makes the floor tile of a cell and can turn it into a piece of conveyor belt. Build puts the
 * model on the node of its colour object, so mesh, colour handling and yaw share one node. On a
 * belt cell SetConveyorMaterial has to come first, as it assigns the material whose offset
 * IncreaseConveyorMatTilingX then slides.
 */
#include "game/board/grid/GridModel.h"

#include "engine/render/MeshBuilder.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/mechanics/conveyor/ConveyorController.h"

namespace vintral {
namespace {

constexpr float BeltStep = 0.25f;
constexpr float BeltStepSeconds = 0.25f;

MeshRef MakeTile() {
    // A belt's pattern runs along u, and a tile at yaw 0 carries towards +z.
    return shapes::Extrude(outlines::RoundedRect({0.9f, 0.9f}, 0.17f, 3), 0.04f, 0.04f, 1)
        .DropFacing({0, -1, 0})
        .EditVertices([](Vertex& vertex) {
            vertex.uv = {vertex.position.z, vertex.position.x};
        })
        .Build();
}

}  // namespace

Ref<GridModel> GridModel::Build(Node& parent) {
    // Made on the first call and shared by the tiles built after it.
    static const MeshRef tile = MakeTile();
    BuildScope scope;
    const Ref<ColorModeObject> dressed = ColorModeObject::Build(parent, "GridModel", tile, ColorMode::Cell);
    return AssembleOn<GridModel>(dressed->node, [&](GridModel& model, Node&) {
        model.colorModeObject = dressed;
        model.meshRenderer = dressed->meshRenderer;
    });
}

float GridModel::GetRotation(Direction direction) {
    switch (direction) {
        case Direction::Left: return -90;
        case Direction::Right: return 90;
        case Direction::Down: return 180;
        default: return 0;
    }
}

void GridModel::SetConveyorMaterial(Direction direction, Ref<ConveyorController> conveyorController) {
    node.SetLocalEuler({0, GetRotation(direction), 0});
    colorModeObject->SetShouldChangeMaterial(false);
    meshRenderer->materials = {MaterialManager::Instance()->GetConveyorMaterial()};
    conveyorController->node.SetActive(true);
}

void GridModel::IncreaseConveyorMatTilingX() {
    // The target is counted from the offset at this moment, so a slide still running is stopped
    // first and cannot write over the new one. From offset 0 one finished move ends at -0.25, the
    // next at -0.5.
    _tween.Kill();
    const Vec2 target = meshRenderer->GetMaterial().offset - Vec2(BeltStep, 0);
    _tween = tween::MaterialOffset(meshRenderer, target, BeltStepSeconds).Eased(Ease::InOutSine);
}

void GridModel::SetDisabledMeshForUndergroundMode() {
    meshRenderer->SetEnabled(false);
}

}  // namespace vintral
