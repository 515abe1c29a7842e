/*
 * Builds the board's part of the game scene: materials, camera and table, pool, input nodes, then
 * the installers of bobbins, slots, fabrics and mechanics. The camera is set through Aim both here
 * and in PlaceDefaultCamera, so a level without a camera place of its own gets the same view as a
 * new scene.
 */
#include "game/board/Install.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/fabrics/Install.h"
#include "game/board/grid/GridPathChecker.h"
#include "game/board/grid/TouchManager.h"
#include "game/board/grid/TutorialManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/levels/scenery/GroundStencilEnable.h"
#include "game/levels/scenery/LevelDesignData.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/menus/tutorial/Finger.h"
#include "game/menus/tutorial/FingerUi.h"

namespace vintral {
namespace {

/// Just under the ground, so that flat things lying on it never flicker.
constexpr float TableHeight = -0.01f;

// Sets position, angle and size together, so that none of them is left over from an earlier level.
void Aim(Camera& camera) {
    camera.node.SetPosition(LevelDesignData::DefaultCameraPos).SetEuler(LevelDesignData::DefaultCameraEuler);
    camera.orthographicSize = LevelDesignData::DefaultCameraSize;
}

/// Wide enough for any level's camera, and lit from the top of the screen.
MeshRef MakeTable() {
    constexpr float HalfWidth = 40;
    // Equal values at the two ends keep the outer stretches flat; the light rises just between z
    // -14 and 8. Halfway, at z -3, it is 0.94.
    constexpr std::pair<float, float> BrightnessByZ[] = {{-50, 0.84f}, {-14, 0.84f}, {8, 1.04f}, {50, 1.04f}};
    MeshBuilder table;
    for (const auto& [z, brightness] : BrightnessByZ) {
        for (const float x : {-HalfWidth, HalfWidth}) {
            // Vertices go in row by row along z, left before right, to match the 4 rows of 2 given
            // to AddSheet.
            table.AddVertex({.position = {x, 0, z}, .uv = {x, z}, .color = {brightness, brightness, brightness}});
        }
    }
    return table.AddSheet(Count(BrightnessByZ), 2).Build();
}

void AddScenery(Node& root) {
    // Static, so the mesh is built once and reused if the scene is installed again.
    static const MeshRef table = MakeTable();
    Node& camera = root.AddChild("Main Camera");
    camera.tag = "MainCamera";
    Aim(camera.Add<Camera>());
    ColorModeObject::Build(root, "Table", table, ColorMode::Table, {0, TableHeight, 0})
        ->node.Add<GroundStencilEnable>();
}

}  // namespace

void InstallBoard(Node& root) {
    InstallMaterials(root);
    AddScenery(root);
    InstallPool(root);
    root.AddChild("GridPathChecker").Add<GridPathChecker>();
    root.AddChild("TouchManager").Add<TouchManager>();
    Assemble<TutorialManager>(root, "TutorialManager", [](TutorialManager& tutorial, Node& node) {
        tutorial.finger = Finger::Build(node);
        // This finger belongs to the interface's tutorial layer, while the other is a child of the
        // manager's node.
        tutorial.fingerUi = FingerUi::Build(kit::LayerRoot(kit::Layer::Tutorials));
    });
    InstallBobbins(root);
    InstallSlots(root);
    InstallFabrics(root);
    InstallMechanics(root);
}

void PlaceDefaultCamera() {
    // Dereferences the main camera without a test, so one must exist: call this after
    // InstallBoard.
    Aim(*Camera::Main());
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Board", InstallBoard);

}  // namespace vintral
