// The daily puzzle's scene: its own board, screens and the services that they call, in place of the game scene's.

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/ads/InstallAds.h"
#include "game/daily/board/grid/DailyTouchManager.h"
#include "game/daily/board/ropes/DailyKnotRopeManager.h"
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "game/daily/builder/DailyPuzzleLevelEditor.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "game/daily/scene/DailyHud.h"
#include "game/daily/scene/DailyPuzzleSceneBootstrap.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/daily/screens/DailyFailureManager.h"
#include "game/daily/screens/DailyOutOfSpace.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/daily/screens/DailyPuzzlePausePopUp.h"
#include "game/economy/InstallEconomy.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/rendering/GpuManager.h"
#include "game/foundation/save/SaveTroubleNotice.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/kit/Layers.h"
#include "game/levels/scenery/LevelDesignData.h"
#include "game/menus/hud/Settings.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/popups/InstallPopups.h"

namespace vintral::DailyPuzzleSystem {
namespace {

// Where the board stands: the picture at the top, the revive row under it, the slot row, then the grid.
constexpr Vec3 BuilderPosition{0, 0, 2.0f};
constexpr float BuilderScale = 1;
// A lower z is further down the board: the builder stands at 2.0, the revive row at -2.9 and the
// slot row at -4.3.
constexpr Vec3 SlotRowPosition{0, 0, -4.3f};
constexpr Vec3 ReviveRowPosition{0, 0, -2.9f};
// Slightly below the height 0 at which the board's nodes are placed, so that the table's plane
// does not coincide with anything lying flat there.
constexpr float TableHeight = -0.01f;

MeshRef MakeTable() {
    // A function static: the mesh is built on the first call, and later builds of the scene share
    // it.
    static const MeshRef table = shapes::Plane({80, 100}).Build();
    return table;
}

void AddScenery(Node& root) {
    Node& camera = root.AddChild("Main Camera");
    camera.tag = "MainCamera";
    Camera& lens = camera.Add<Camera>();
    camera.SetPosition(LevelDesignData::DefaultCameraPos).SetEuler(LevelDesignData::DefaultCameraEuler);
    lens.orthographicSize = LevelDesignData::DefaultCameraSize;
    ColorModeObject::Build(root, "Table", MakeTable(), ColorMode::Table, {0, TableHeight, 0});
}

/// What the screens of this scene call on: configuration, sound, popups, adverts, the shop and its rewards, the
/// knots' instancing and the targets of flying coins.
void AddServices(Node& root) {
    InstallConfiguration(root);
    InstallSound(root);
    InstallPopups(root);
    InstallMaterials(root);
    root.AddChild("GpuManager").Add<GpuManager>();
    root.AddChild("TargetRegistryManager").Add<TargetRegistryManager>();
    InstallEconomy(root);
    InstallAds(root);
    root.AddChild("SaveTroubleNotice").Add<SaveTroubleNotice>();
}

// Gives back the editor, since the bootstrap later builds the level through it. The rows, the
// ropes and the touch manager are built from the root and not from the editor's node, so changing
// `BuilderPosition` or `BuilderScale` leaves the two rows where they are.
Ref<DailyPuzzleLevelEditor> AddBoard(Node& root) {
    Node& builder = root.AddChild("DailyPuzzleLevelEditor", BuilderPosition);
    builder.SetLocalScale(BuilderScale);
    DailyPuzzleLevelEditor& editor = builder.Add<DailyPuzzleLevelEditor>();
    DailySlotManager::Build(root)->node.SetLocalPosition(SlotRowPosition);
    DailyReviveManager::Build(root)->node.SetLocalPosition(ReviveRowPosition);
    DailyKnotRopeManager::Build(root);
    root.AddChild("DailyTouchManager").Add<DailyTouchManager>();
    return editor;
}

// Creates the parts and then wires them by hand, so the order follows who needs whom: services
// first, the board before the bootstrap that receives its editor, and the HUD before the
// completion screen that receives its coin bar.
void BuildDailyPuzzleScene(Node& root) {
    AddServices(root);
    AddScenery(root);
    const Ref<DailyPuzzleLevelEditor> builder = AddBoard(root);

    // One cover serves the pause, failure and completion screens and the bootstrap, so that the
    // splash closed at the start is the same one that opens on the way out.
    const Ref<GameLoading> cover = GameLoading::Build(kit::LayerRoot(kit::Layer::Loading));
    Node& screens = kit::LayerRoot(kit::Layer::Popups);
    const Ref<DailyPuzzlePausePopUp> pause = DailyPuzzlePausePopUp::Build(screens);
    pause->returnSceneName = GameSceneName;
    pause->gameLoading = cover;
    // This connects the HUD's pause button to the popup, as the button only runs
    // `DailyPuzzlePause`. The lambda holds its own reference to the popup, and a press while it is
    // open does nothing.
    DailyPuzzlePause.Join("DailyPuzzlePausePopUp", *pause, [pause] {
        if (!pause->IsOpen()) pause->Open();
    });
    const Ref<DailyHud> hud = DailyHud::Build(kit::LayerRoot(kit::Layer::Hud));
    DailyOutOfSpace::Build(screens);
    const Ref<DailyFailureManager> failure = DailyFailureManager::Build(screens);
    failure->returnSceneName = GameSceneName;
    failure->gameLoading = cover;
    const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Build(screens);
    completed->returnSceneName = GameSceneName;
    completed->gameLoading = cover;
    // The completion screen gets the HUD's own coin bar instead of building a second one for the
    // board.
    completed->coinBarInGame = hud->coinBar;

    DailyPuzzleSceneBootstrap& bootstrap = root.AddChild("DailyPuzzleSceneBootstrap").Add<DailyPuzzleSceneBootstrap>();
    // The bootstrap's `OnStart` reads these fields, so they have to be filled before it runs; a
    // null `levelBuilder` would send the player straight to the fallback scene.
    bootstrap.levelBuilder = builder;
    // The bootstrap keeps a plain pointer and owns nothing, so the database has to outlive the
    // scene.
    bootstrap.levelDatabase = &DailyPuzzleLevelDatabase::Shipped();
    bootstrap.fallbackSceneName = GameSceneName;
    bootstrap.gameLoading = cover;
}

// Initialised for its side effect, which files the builder under the scene's name; the value
// itself is not read. `BuildDailyPuzzleScene` is local to this source, so this entry is how the
// rest of the program reaches it.
[[maybe_unused]] const bool registered = LaterScenes().Add(DailySceneName, BuildDailyPuzzleScene);

}  // namespace
}  // namespace vintral::DailyPuzzleSystem
