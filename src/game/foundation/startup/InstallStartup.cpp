/*
 * Builds the loading scene, and registers the installer that puts the startup components into the
 * game scene.
 */
#include "game/foundation/startup/InstallStartup.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/save/SaveTroubleNotice.h"
#include "game/foundation/startup/GameManager.h"
#include "game/foundation/startup/LoadingManager.h"
#include "game/kit/Layers.h"

namespace vintral {

void BuildLoadingScene(Node& /*root*/) {
    LoadingManager::Build(kit::LayerRoot(kit::Layer::Loading));
}

void InstallStartup(Node& root) {
    root.AddChild("GameManager").Add<GameManager>();
    root.AddChild("SaveTroubleNotice").Add<SaveTroubleNotice>();
}

// Initialising this constant is what registers the installer; its value is not read here.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Startup", InstallStartup);

}  // namespace vintral
